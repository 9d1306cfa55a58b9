// session.cpp -- what the kit reads from the environment, the picture kept for GKS_PNG, and the
// orderly end of the process (window closed, script exhausted).
#include <cstdio>
#include <cstdlib>

#include "gks_internal.h"

namespace gks {

namespace {

Surface snapshot;
float snapshot_palette[palette_size][3];

Config read_environment() {
  Config c;
  if (const char* v = std::getenv("GKS_SCRIPT")) c.script_path = v;
  if (const char* v = std::getenv("GKS_TRACE")) c.trace_path = v;
  if (const char* v = std::getenv("GKS_PNG")) c.png_path = v;
  if (const char* v = std::getenv("GKS_WIDTH")) {
    int w = std::atoi(v);
    if (w >= 16 && w <= 8192) c.width = w;
  }
  return c;
}

Config the_config = read_environment();

}  // namespace

Config& config() { return the_config; }

// Called by GOPKS: the trace and the script are set up before the program draws anything.
void start_session() {
  RunState& run = state().run;
  if (run.session_started) return;
  run.session_started = true;
  Config& c = the_config;
  if (c.test_mode) return;
  if (!c.trace_path.empty()) trace_open(c.trace_path.c_str());
  if (!c.script_path.empty() && !headless_load_script_file(c.script_path.c_str())) std::exit(3);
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
  bool ok = run.snapshot_taken ? write_png(path, snapshot, snapshot_palette)
                               : write_png(path, picture().surface, picture().palette);
  if (!ok) std::fprintf(stderr, "gks: cannot write %s\n", path.c_str());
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
  error_files_reset();
  std::fflush(stdout);
  std::exit(status);
}

}  // namespace gks
