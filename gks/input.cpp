// input.cpp -- choice and locator input and the clock. The back end delivers a stream of events
// (keys, picks, script commands); the rules of which request takes which event live here, so the
// window and the script behave the same.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "gks_internal.h"

using namespace gks;

namespace {

constexpr int exhausted_answers_allowed = 100;

// Tests run left to right and stop at the first failure, so one bad call gives one error at most.
// A request refused here returns with its output arguments as the caller left them.
bool check_input(int wkid, const char* op) {
  return check_level(Level::ws_open, op) && check_workstation(wkid, op) && backend() != nullptr;
}

// The script ran out: the request answers Esc, and a program that never leaves ends after a while.
void answer_exhausted() {
  // The count rises before it is compared: answers 1 to 100 return here, the 101st goes on. In
  // test mode that one returns too, and leaves the count above the limit, which is the condition
  // headless_exhausted tests.
  if (++state().run.exhausted_answers <= exhausted_answers_allowed) return;
  if (config().test_mode) return;
  std::fprintf(stderr,
               "gks: script %s: exhausted, and the program still waits for input after %d answers of Esc\n",
               printable(config().script_path, shown_path_chars).c_str(), exhausted_answers_allowed);
  terminate(3);
}

std::string script_place(int line) {
  const std::string& path = config().script_path;
  return "script " + (path.empty() ? "" : printable(path, shown_path_chars) + ", ") + "line " +
         std::to_string(line);
}

void run_shot(const Event& e) {
  std::string error;
  // The picture is written as it stands now, between two events of a waiting request. A failure is
  // recorded with its place in the script and the request goes on.
  if (!write_png(e.file, picture().surface, picture().palette, error))
    report_lost_output(script_place(e.line) + ": cannot write the shot " +
                       printable(e.file, shown_path_chars) + ": " + error);
}

// Events every blocking request treats alike; true when the script is exhausted, and the request
// then answers as Esc.
bool exhausted_after(const Event& e) {
  if (e.kind == EventKind::shot) run_shot(e);
  if (e.kind == EventKind::quit) terminate(0);
  if (e.kind != EventKind::exhausted) return false;
  // wait_event has taken the event out of the stream. Putting it back lets the next request meet
  // the end of the script again instead of waiting for input that cannot come.
  backend()->push_back(e);
  answer_exhausted();
  return true;
}

Point surface_centre() {
  const Rect& w = state().wk_window;
  return {(w.xmin + w.xmax) / 2, (w.ymin + w.ymax) / 2};
}

// The pointer stays on the surface, as a mouse pointer does.
Point on_surface(Point p) {
  const Rect& w = state().wk_window;
  return {std::clamp(p.x, w.xmin, w.xmax), std::clamp(p.y, w.ymin, w.ymax)};
}

void trace_locator(int stat, int tnr, float px, float py) {
  if (tracing())
    trace_line("GRQLC st=" + std::to_string(stat) + " t=" + std::to_string(tnr) + " " + trace_number(px) +
               "," + trace_number(py));
}

// World coordinates of the transformation of highest input priority; a pick given in
// transformation 1 is answered exactly as given when that transformation is the one found.
void locate(Point ndc, const Point* world1, int& tnr, float& px, float& py) {
  tnr = locator_transformation(ndc);
  // Going to NDC and back in float could alter the last digits, so the world point is passed
  // through where it applies.
  Point w = (world1 && tnr == 1) ? *world1 : ndc_to_world(tnr, ndc);
  px = w.x;
  py = w.y;
}

}  // namespace

namespace gks {
bool headless_exhausted() { return state().run.exhausted_answers > exhausted_answers_allowed; }
}  // namespace gks

void GRQCH(int wkid, int chdnr, int& stat, int& chnr) {
  if (!check_input(wkid, "GRQCH")) return;
  // The device number indexes choice_mode directly, so this range check has to come before the
  // mode test.
  if (chdnr < 1 || chdnr > 2) return report_error(140, "GRQCH");
  if (state().run.choice_mode[chdnr] != 0) return report_error(141, "GRQCH");
  note_input_request();
  backend()->present();
  for (;;) {
    Event e;
    backend()->wait_event(e, true);
    // A key is the only event that answers with a choice. Picks, motion and idle counts that
    // arrive here are used up and the wait goes on.
    if (e.kind == EventKind::key) {
      stat = e.stat;
      chnr = e.stat == 0 ? -1 : e.code;
      break;
    }
    if (exhausted_after(e)) {
      stat = 0;
      chnr = -1;
      break;
    }
  }
  if (tracing()) trace_line("GRQCH st=" + std::to_string(stat) + " k=" + trace_key(stat, chnr));
}

void GRQLC(int wkid, int lcdnr, int& stat, int& tnr, float& px, float& py) {
  if (!check_input(wkid, "GRQLC")) return;
  if (lcdnr != 1) return report_error(140, "GRQLC");
  note_input_request();
  const LocatorInit& init = state().locator;
  // initial stays fixed as the anchor handed to the echo, while at follows the pointer and the
  // arrow keys. Without an earlier GINLC both start at the centre.
  Point initial = init.set ? init.initial : surface_centre();
  Point at = initial;
  Point mouse;
  if (backend()->pointer(mouse)) at = mouse;
  // One arrow press moves an 80th of the window's width, on both axes. With a window from 0 to 1
  // that is 0.0125, so two presses right from 0.5 reach 0.525.
  const float step = (state().wk_window.xmax - state().wk_window.xmin) / 80;
  // Success is assumed; only Esc and the end of the script set it to 0. Those two still fill in
  // the transformation and position from the last place of the cross.
  stat = 1;
  for (;;) {
    // The overlay is set again on every pass because the event just handled may have moved at.
    backend()->set_overlay(true, init.echo, initial, at);
    backend()->present();
    Event e;
    backend()->wait_event(e, true);
    if (e.kind == EventKind::pick) {
      Point world = e.at;
      Point ndc = world_to_ndc(1, world);
      if (!std::isfinite(ndc.x) || !std::isfinite(ndc.y)) continue;  // no pointer is there
      locate(ndc, &world, tnr, px, py);
      break;
    }
    if (e.kind == EventKind::pick_ndc) {
      locate(e.at, nullptr, tnr, px, py);
      break;
    }
    if (exhausted_after(e)) {
      stat = 0;
      locate(at, nullptr, tnr, px, py);
      break;
    }
    if (e.kind == EventKind::motion) at = e.at;
    if (e.kind != EventKind::key) continue;
    if (e.stat == 0) {
      stat = 0;
      locate(at, nullptr, tnr, px, py);
      break;
    }
    if (e.code == key::enter) {
      locate(at, nullptr, tnr, px, py);
      break;
    }
    if (e.code == key::left) at.x -= step;
    if (e.code == key::right) at.x += step;
    if (e.code == key::up) at.y += step;
    if (e.code == key::down) at.y -= step;
    // Clamping follows the move, so a press at the edge leaves the cross on the edge.
    at = on_surface(at);
  }
  // Every way out of the loop passes here, so the echo does not outlive the request.
  backend()->set_overlay(false, init.echo, initial, at);
  trace_locator(stat, tnr, px, py);
}

void GINLC(int wkid, int lcdnr, int tnr, float ipx, float ipy, int pet, float, float, float, float, int,
           const char*) {
  if (!check_level(Level::ws_open, "GINLC") || !check_workstation(wkid, "GINLC")) return;
  if (lcdnr != 1) return report_error(140, "GINLC");
  // tnr must be in range before world_to_ndc uses it as a transformation number.
  if (tnr < 0 || tnr >= max_transformations) return report_error(50, "GINLC");
  if (pet < 1 || pet > 4) return report_error(144, "GINLC");
  LocatorInit& init = state().locator;
  init.tnr = tnr;
  // The position is converted now and kept in NDC, so changing the window of tnr later does not
  // move it.
  init.initial = world_to_ndc(tnr, {ipx, ipy});
  init.echo = pet;
  init.set = true;
}

void GINCH(int wkid, int chdnr, int, int, int pet, float, float, float, float, int, const char*) {
  if (!check_level(Level::ws_open, "GINCH") || !check_workstation(wkid, "GINCH")) return;
  if (chdnr < 1 || chdnr > 2) return report_error(140, "GINCH");
  if (pet < 1) return report_error(144, "GINCH");
}

void GSCHM(int wkid, int chdnr, int mode, int) {
  if (!check_level(Level::ws_open, "GSCHM") || !check_workstation(wkid, "GSCHM")) return;
  if (chdnr < 1 || chdnr > 2) return report_error(140, "GSCHM");
  // Mode 2 is singled out before the range test to get its own error: 2 gives 143, while -1 or 3
  // gives 2000.
  if (mode == 2) return report_error(143, "GSCHM");
  if (mode < 0 || mode > 2) return report_error(2000, "GSCHM");
  state().run.choice_mode[chdnr] = mode;
}

void GSMCH(int wkid, int chdnr, int& stat, int& chnr) {
  if (!check_input(wkid, "GSMCH")) return;
  if (chdnr < 1 || chdnr > 2) return report_error(140, "GSMCH");
  if (state().run.choice_mode[chdnr] != 1) return report_error(142, "GSMCH");
  note_input_request();
  backend()->present();
  // This is the answer when no key is waiting: status 2 with choice 0. Only a key event below
  // replaces it.
  stat = 2;
  chnr = 0;
  for (;;) {
    Event e;
    if (!backend()->wait_event(e, false)) break;
    if (e.kind == EventKind::shot) {
      run_shot(e);
      continue;
    }
    if (e.kind == EventKind::motion) continue;
    if (e.kind == EventKind::quit) terminate(0);
    if (e.kind == EventKind::key) {
      stat = e.stat == 0 ? 0 : 1;
      chnr = e.stat == 0 ? -1 : e.code;
      break;
    }
    if (e.kind == EventKind::idle) {
      // An idle count stands for that many samples without a key. A count of 3 goes back as 2,
      // then as 1, and the third sample uses it up.
      if (e.code > 1) {
        e.code -= 1;
        backend()->push_back(e);
      }
      break;
    }
    backend()->push_back(e);  // a pick waits for its locator request; exhaustion stays
    break;
  }
  if (tracing()) trace_line("GSMCH st=" + std::to_string(stat) + " k=" + trace_key(stat, chnr));
}

void read_clock(int& h, int& m, int& s, int& hs) {
  if (backend()) {
    backend()->clock(h, m, s, hs);
    return;
  }
  // With no back end open, the headless one supplies the time, so the clock can be read before a
  // workstation exists.
  headless_backend().clock(h, m, s, hs);
}
