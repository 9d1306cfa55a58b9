// session.cpp -- what the kit reads from the environment, the picture kept for GKS_PNG, the outputs
// that could not be written, and the orderly end of the process (window closed, script exhausted).
#include <cstdio>
#include <cstdlib>

#include "gks_internal.h"

namespace gks {

namespace {

Surface snapshot;
float snapshot_palette[palette_size][3];

constexpr int min_width = 16, max_width = 8192;

// A whole decimal number of pixels in range, or 0.
int parse_width(std::string_view text) {
  if (text.empty() || text.size() > 5) return 0;
  int w = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    w = w * 10 + (c - '0');
  }
  return w >= min_width && w <= max_width ? w : 0;
}

Config read_environment() {
  Config c;
  if (const char* v = std::getenv("GKS_SCRIPT")) c.script_path = v;
  if (const char* v = std::getenv("GKS_TRACE")) c.trace_path = v;
  if (const char* v = std::getenv("GKS_PNG")) c.png_path = v;
  if (const char* v = std::getenv("GKS_WIDTH")) {
    int w = parse_width(v);
    c.width_refused = w == 0;
    if (c.width_refused)
      c.bad_width = v;
    else
      c.width = w;
  }
  return c;
}

Config the_config = read_environment();

}  // namespace

Config& config() { return the_config; }

// Called by GOPKS: the width is checked, the script read and the trace opened before the program
// draws anything.
void start_session() {
  RunState& run = state().run;
  if (run.session_started) return;
  run.session_started = true;
  Config& c = the_config;
  if (c.test_mode) return;
  if (c.width_refused) {
    std::fprintf(stderr, "gks: GKS_WIDTH '%s' is not a whole number of pixels from %d to %d\n",
                 printable(c.bad_width, 40).c_str(), min_width, max_width);
    std::exit(2);
  }
  if (!c.script_path.empty() && !headless_load_script_file(c.script_path.c_str())) std::exit(3);
  if (!c.trace_path.empty()) trace_open(c.trace_path.c_str());
}

void report_lost_output(const std::string& message) {
  std::fprintf(stderr, "gks: %s\n", message.c_str());
  std::fflush(stderr);
  state().run.lost_outputs += message + "\n";
}

void note_input_request() {
  if (the_config.png_path.empty()) return;
  const Surface& s = picture().surface;
  snapshot.width = s.width;
  snapshot.height = s.height;
  snapshot.pixels = s.pixels;
  std::copy(&picture().palette[0][0], &picture().palette[0][0] + palette_size * 3, &snapshot_palette[0][0]);
  state().run.snapshot_taken = true;
}

void write_png_file(const std::string& path) {
  RunState& run = state().run;
  if (run.png_written) return;
  run.png_written = true;
  std::string error;
  bool ok = run.snapshot_taken ? write_png(path, snapshot, snapshot_palette, error)
                               : write_png(path, picture().surface, picture().palette, error);
  if (!ok) report_lost_output("cannot write the picture " + printable(path, shown_path_chars) + ": " + error);
}

void terminate(int status) {
  State& st = state();
  if (st.level >= Level::ws_open) {
    if (!the_config.png_path.empty()) write_png_file(the_config.png_path);
    if (backend()) backend()->close();
    set_backend(nullptr);
  }
  st.level = Level::closed;
  trace_close();
  bool lost = !state().run.lost_outputs.empty();
  error_files_reset();
  std::fflush(stdout);
  std::exit(status == 0 && lost ? 4 : status);
}

}  // namespace gks
