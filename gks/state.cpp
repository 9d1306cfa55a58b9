// state.cpp -- GKS control, normalization transformations and the state checks every operation
// makes. A faulty call is reported and has no effect.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gks_internal.h"

namespace gks {

namespace {
State the_state;
Backend* the_backend = nullptr;

// The strict comparisons rule out zero extents, which world_to_ndc and ndc_to_world divide by;
// isfinite keeps out infinities and NaN.
bool valid_rect(float xmin, float xmax, float ymin, float ymax) {
  return std::isfinite(xmin) && std::isfinite(xmax) && std::isfinite(ymin) && std::isfinite(ymax) &&
         xmin < xmax && ymin < ymax;
}
bool within_unit(float xmin, float xmax, float ymin, float ymax) {
  return xmin >= 0 && xmax <= 1 && ymin >= 0 && ymax <= 1;
}
}  // namespace

State& state() { return the_state; }
Backend* backend() { return the_backend; }
void set_backend(Backend* b) { the_backend = b; }

void reset_state() {
  the_state = State{};
  for (int i = 0; i < max_transformations; ++i) {
    // Window and viewport both start as the unit square, so each transformation begins as the
    // identity. Lower numbers start with higher priority.
    the_state.tr[i] = {{0, 1, 0, 1}, {0, 1, 0, 1}};
    the_state.priority[i] = i;
  }
}

void restart_state_lists() {
  // The run record is moved out first because reset_state overwrites the whole State. What belongs
  // to the process, such as session_started and lost_outputs, thus outlives closing and reopening.
  // The level is reset too, so GOPKS sets it after this call.
  RunState run = std::move(the_state.run);
  int unit = the_state.error_unit;
  reset_state();
  the_state.run = std::move(run);
  the_state.error_unit = unit;
}

bool check_level(Level needed, const char* op) {
  // Relies on the Level values being declared in ascending order, from closed to ws_active.
  if (the_state.level >= needed) return true;
  switch (needed) {
    case Level::closed: return true;
    case Level::open: report_error(8, op); break;
    case Level::ws_open: report_error(7, op); break;
    case Level::ws_active: report_error(5, op); break;
  }
  return false;
}

bool check_workstation(int wkid, const char* op) {
  if (wkid != the_state.wkid) {
    // An id of 0 stands for no open workstation, which works because GOPWK refuses ids below 1. A
    // wkid of 0 passes this test while none is open, so callers need their level check as well.
    report_error(the_state.wkid == 0 ? 25 : 20, op);
    return false;
  }
  return true;
}

bool check_colour(int ci, const char* op) {
  if (ci < 0) {
    report_error(92, op);
    return false;
  }
  if (ci >= palette_size) {
    report_error(93, op);
    return false;
  }
  return true;
}

// A linear map without clipping: points outside the window land outside the viewport. With window
// 0..10 and viewport 0.2..0.6, x = 5 gives 0.2 + 5 * 0.04 = 0.4. tnr must already be in range.
Point world_to_ndc(int tnr, Point p) {
  const Transformation& t = the_state.tr[tnr];
  float sx = (t.viewport.xmax - t.viewport.xmin) / (t.window.xmax - t.window.xmin);
  float sy = (t.viewport.ymax - t.viewport.ymin) / (t.window.ymax - t.window.ymin);
  return {t.viewport.xmin + (p.x - t.window.xmin) * sx, t.viewport.ymin + (p.y - t.window.ymin) * sy};
}

Point ndc_to_world(int tnr, Point p) {
  const Transformation& t = the_state.tr[tnr];
  float sx = (t.window.xmax - t.window.xmin) / (t.viewport.xmax - t.viewport.xmin);
  float sy = (t.window.ymax - t.window.ymin) / (t.viewport.ymax - t.viewport.ymin);
  return {t.window.xmin + (p.x - t.viewport.xmin) * sx, t.window.ymin + (p.y - t.viewport.ymin) * sy};
}

int locator_transformation(Point ndc) {
  // The first viewport in priority order that holds the point wins, edges included. Transformation
  // 0 keeps its unit-square viewport, since GSVP refuses it, so the fallback below serves only
  // points outside the unit square.
  for (int tnr : the_state.priority) {
    const Rect& v = the_state.tr[tnr].viewport;
    if (ndc.x >= v.xmin && ndc.x <= v.xmax && ndc.y >= v.ymin && ndc.y <= v.ymax) return tnr;
  }
  return 0;
}

}  // namespace gks

using namespace gks;

void GOPKS(int errfil, int /*bufsiz*/) {
  // Runs before the level check, but acts only on the first call of the process.
  start_session();
  State& st = state();
  if (st.level != Level::closed) {
    report_error(1, "GOPKS");
    return;
  }
  restart_state_lists();
  // Set after the restart, which carries the previous unit over.
  state().error_unit = errfil;
  state().level = Level::open;
}

void GCLKS() {
  // The level must be exactly open: with a workstation still open or active the call is refused.
  if (state().level != Level::open) {
    report_error(2, "GCLKS");
    return;
  }
  restart_state_lists();
  // The run's outputs are complete: a lost one gives the run its own exit status.
  trace_close();
  // lost_outputs is part of the run record, so it has survived the restart above. In test mode the
  // call returns instead of ending the process.
  if (!state().run.lost_outputs.empty() && !config().test_mode) terminate(4);
}

void GOPWK(int wkid, int /*conid*/, int /*wtype*/) {
  State& st = state();
  if (!check_level(Level::open, "GOPWK")) return;
  // Only one workstation can be open at a time, whatever its id.
  if (st.level >= Level::ws_open) {
    report_error(24, "GOPWK");
    return;
  }
  if (wkid <= 0) {
    report_error(20, "GOPWK");
    return;
  }
  Config& cfg = config();
  Backend* b = (cfg.test_mode || !cfg.script_path.empty()) ? &headless_backend() : &desktop_backend();
  int width = cfg.test_mode ? cfg.test_width : cfg.width;
  // Sizing comes before the backend is opened, because the width is clamped and the height derived
  // here; the backend has to be given the surface's own numbers.
  set_surface_size(picture().surface, width, st.wk_window);
  if (!b->open(picture().surface.width, picture().surface.height)) {
    std::fprintf(stderr, "gks: no display can be opened (set GKS_SCRIPT to run without a window)\n");
    std::fflush(stderr);
    std::exit(255);
  }
  // Backend, id and level change together, and only once the display is open.
  set_backend(b);
  st.wkid = wkid;
  st.level = Level::ws_open;
}

void GCLWK(int wkid) {
  State& st = state();
  if (!check_level(Level::ws_open, "GCLWK") || !check_workstation(wkid, "GCLWK")) return;
  if (st.level == Level::ws_active) {
    report_error(29, "GCLWK");
    return;
  }
  // write_png_file acts once per run, so closing a workstation opened later does not replace the
  // picture.
  if (!config().png_path.empty()) write_png_file(config().png_path);
  if (backend()) backend()->close();
  set_backend(nullptr);
  st.wkid = 0;
  st.level = Level::open;
}

void GACWK(int wkid) {
  State& st = state();
  if (!check_level(Level::ws_open, "GACWK") || !check_workstation(wkid, "GACWK")) return;
  if (st.level == Level::ws_active) {
    report_error(29, "GACWK");
    return;
  }
  st.level = Level::ws_active;
}

void GDAWK(int wkid) {
  State& st = state();
  // The id is checked first, so with no workstation open a nonzero wkid is reported as 25, not 30.
  if (!check_workstation(wkid, "GDAWK")) return;
  if (st.level != Level::ws_active) {
    report_error(30, "GDAWK");
    return;
  }
  st.level = Level::ws_open;
}

void GCLRWK(int wkid, int /*cofl*/) {
  if (!check_level(Level::ws_open, "GCLRWK") || !check_workstation(wkid, "GCLRWK")) return;
  // Empties the list as well as the pixels, so a later redraw does not bring the old drawing back.
  picture_clear();
  if (tracing()) trace_line("GCLRWK");
}

void GQDSP(int /*wtype*/, int& errind, int& dcunit, float& rx, float& ry, int& lx, int& ly) {
  if (state().level < Level::open) {
    errind = 8;
    return;
  }
  errind = 0;
  dcunit = 0;
  rx = 0.288f;
  ry = 0.2f;
  int width = config().test_mode ? config().test_width : config().width;
  // Before the first GOPWK the surface has no size and the configured width is reported;
  // afterwards the real one is. Width 640 gives 639 * 0.2 / 0.288 = 443.75, rounded to 444, so ly
  // is 445.
  Surface& s = picture().surface;
  if (s.width > 0) width = s.width;
  lx = width;
  ly = surface_height_for(width, {0, 1, 0, ry / rx});
}

void GSWN(int tnr, float xmin, float xmax, float ymin, float ymax) {
  if (!check_level(Level::open, "GSWN")) return;
  // Transformation 0 is refused here and in GSVP, so it stays the identity; GSELNT and GSVPIP do
  // accept it.
  if (tnr < 1 || tnr >= max_transformations) return report_error(50, "GSWN");
  if (!valid_rect(xmin, xmax, ymin, ymax)) return report_error(51, "GSWN");
  state().tr[tnr].window = {xmin, xmax, ymin, ymax};
}

void GSVP(int tnr, float xmin, float xmax, float ymin, float ymax) {
  if (!check_level(Level::open, "GSVP")) return;
  if (tnr < 1 || tnr >= max_transformations) return report_error(50, "GSVP");
  if (!valid_rect(xmin, xmax, ymin, ymax)) return report_error(51, "GSVP");
  if (!within_unit(xmin, xmax, ymin, ymax)) return report_error(52, "GSVP");
  state().tr[tnr].viewport = {xmin, xmax, ymin, ymax};
}

void GSVPIP(int tnr, int rtnr, int relpri) {
  if (!check_level(Level::open, "GSVPIP")) return;
  if (tnr < 0 || tnr >= max_transformations || rtnr < 0 || rtnr >= max_transformations)
    return report_error(50, "GSVPIP");
  if (relpri != 0 && relpri != 1) return report_error(2000, "GSVPIP");
  // Needed beyond saving work: once tnr has been moved to the end, the search for rtnr would not
  // find it, and the insertion place could lie past the last element.
  if (tnr == rtnr) return;
  int* begin = state().priority;
  int* end = begin + max_transformations;
  int* old = std::find(begin, end, tnr);
  std::rotate(old, old + 1, end);  // take tnr out; it now sits in the last place
  // The search leaves out the last place, which holds tnr. From 0 1 2 3 with tnr 3 and rtnr 1,
  // relpri 0 gives 0 3 1 2 and relpri 1 gives 0 1 3 2.
  int* ref = std::find(begin, end - 1, rtnr);
  int* at = relpri == 0 ? ref : ref + 1;
  std::rotate(at, end - 1, end);
}

void GSELNT(int tnr) {
  if (!check_level(Level::open, "GSELNT")) return;
  if (tnr < 0 || tnr >= max_transformations) return report_error(50, "GSELNT");
  state().current = tnr;
}

void GSWKWN(int wkid, float xmin, float xmax, float ymin, float ymax) {
  if (!check_level(Level::ws_open, "GSWKWN") || !check_workstation(wkid, "GSWKWN")) return;
  if (!valid_rect(xmin, xmax, ymin, ymax)) return report_error(51, "GSWKWN");
  if (!within_unit(xmin, xmax, ymin, ymax)) return report_error(53, "GSWKWN");
  State& st = state();
  st.wk_window = {xmin, xmax, ymin, ymax};
  Surface& s = picture().surface;
  // The width is kept and the height follows the new window's shape, so the listed primitives are
  // drawn again on a resized surface. s is a reference, so the backend below receives the new
  // height.
  picture_redraw(s.width);
  if (backend()) backend()->resize(s.width, s.height);
}

int set_write_mode(int mode) {
  int old = state().write_mode;
  // Any other value leaves the mode alone, so such a call simply reads the current one. The
  // returned old mode lets a caller restore it.
  if (mode == 3 || mode == 6) state().write_mode = mode;
  return old;
}
