// testing.cpp -- the hooks tests use to run the kit headless on a script held in memory.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "gks_internal.h"
#include "gks_testing.h"

using namespace gks;

// Starts a headless run from clean shared state, which the other hooks then read. The
// configuration is replaced before test mode and width are set, since replacing it later would
// wipe them. A script that fails to load aborts the process.
void gks_test_start(std::string_view script, int width) {
  set_backend(nullptr);
  error_files_reset();
  reset_state();
  picture() = Picture{};
  reset_palette();
  Config& c = config();
  c = Config{};
  c.test_mode = true;
  c.test_width = width;
  state().run.trace_capture = true;
  std::string error;
  if (!headless_load_script_text(script, error)) {
    std::fprintf(stderr, "gks_test_start: script %s\n", error.c_str());
    std::abort();
  }
}

std::string gks_test_trace() { return state().run.captured_trace; }
void gks_test_clear_trace() { state().run.captured_trace.clear(); }
bool gks_test_exhausted() { return headless_exhausted(); }
std::string gks_test_error_log() { return captured_errors; }
std::string gks_test_lost_outputs() { return state().run.lost_outputs; }

// The pointer refers to the live picture's own storage, so don't keep it across another
// gks_test_start.
const std::uint8_t* gks_test_picture(int& width, int& height) {
  const Surface& s = picture().surface;
  width = s.width;
  height = s.height;
  return s.pixels.data();
}

// Device y grows upwards but rows are stored top first: at height 480, y 0 reads row 479. Points
// off the surface give -1.
int gks_test_pixel(float ndc_x, float ndc_y) {
  const Surface& s = picture().surface;
  int x = pixel_round(device_x(s, ndc_x));
  int y = pixel_round(device_y(s, ndc_y));
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return -1;
  return s.pixels[static_cast<std::size_t>(s.height - 1 - y) * s.width + x];
}
