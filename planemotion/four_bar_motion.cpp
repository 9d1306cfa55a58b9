// four_bar_motion.cpp -- the four-bar linkage's motion on the motion scheme: the crank steps
// through its cycle (full turns, or to and fro between the dead points), the coupler point draws
// its trajectory; the pole is the crossing of the crank and rocker lines.
#include "draw.h"
#include "four_bar.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"

namespace {

struct FourBarMotion {
  FourBarCycle cycle;   // the crank's range, fixed for one run
  int k;                // motion step within the cycle
  FourBarPosition pos;  // the linkage at step k
};
FourBarMotion motion{};

float& slot(int i) { return mechanism.slot[i]; }

void draw_fixed(const SchemeColours& c) {
  draw_big_marker(slot(four_bar_slot::crank_x), slot(four_bar_slot::crank_y), c.fixed);
  draw_big_marker(slot(four_bar_slot::rocker_x), slot(four_bar_slot::rocker_y), c.fixed);
}

// Moves the crank; a step the linkage could not follow is not taken.
void step_crank(int direction) {
  int period = four_bar_period(motion.cycle);
  int k = ((motion.k + direction) % period + period) % period;
  float phi = 0.0f;
  int side = 0;
  four_bar_crank(motion.cycle, k, phi, side);
  int iok = 0;
  four_bar_position(iok, motion.pos, phi, side);
  if (iok == 1) motion.k = k;
}

void place(int direction, SchemePosition& p) {
  if (direction != 0) step_crank(direction);
  start_scheme_position(p, motion.pos.gx, motion.pos.gy);
  int iok = 0;
  four_bar_pole(iok, p.px, p.py, motion.pos);
  p.pole_iok = iok;
  if (iok <= 0) return;
  add_pole_line(p, slot(four_bar_slot::crank_x), slot(four_bar_slot::crank_y), p.px, p.py);
  add_pole_line(p, slot(four_bar_slot::rocker_x), slot(four_bar_slot::rocker_y), p.px, p.py);
}

void draw_moving(const SchemePosition&, const SchemeColours& c) { draw_four_bar(motion.pos, c.moving); }

}  // namespace

void animate_four_bar() {
  int iok = 0;
  four_bar_cycle(iok, motion.cycle);
  if (iok != 1) return;
  motion.k = four_bar_start_step(motion.cycle);
  float phi = 0.0f;
  int side = 0;
  four_bar_crank(motion.cycle, motion.k, phi, side);
  four_bar_position(iok, motion.pos, phi, side);
  if (iok != 1) return;
  SchemeMotion m{};
  set_scheme_motion(m, title_four_bar, figure_point, 0.0f, draw_fixed, place, draw_moving);
  run_scheme_motion(m);
}
