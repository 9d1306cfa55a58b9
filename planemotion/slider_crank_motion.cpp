// slider_crank_motion.cpp -- the slider crank on the motion scheme: the crank turns from its
// set-up angle, the rod carries the generating point or segment.
#include <cmath>

#include "draw.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"
#include "slider_crank.h"

namespace {

struct CrankMotion {
  float beta;              // the crank angle, not wrapped
  bool segment;            // the extended rod is the generating segment
  CrankPosition position;  // the mechanism at beta
};
CrankMotion motion{};

float& slot(int i) { return mechanism.slot[i]; }

void draw_fixed(const SchemeColours& c) {
  draw_hollow_circle(slot(slider_crank_slot::pivot_x), slot(slider_crank_slot::pivot_y),
                     slot(slider_crank_slot::crank_radius), c.fixed);
  draw_big_marker(slot(slider_crank_slot::pivot_x), slot(slider_crank_slot::pivot_y), c.fixed);
  draw_slider_line(c.fixed);
}

void place(int direction, SchemePosition& p) {
  motion.beta -= slot(slider_crank_slot::angle_step) * static_cast<float>(direction);
  CrankPosition& k = motion.position;
  int iok = 0;
  place_crank(iok, motion.beta, k);
  start_scheme_position(p, k.gx, k.gy);
  set_generating_segment(p, k.e1x, k.e1y, k.e2x, k.e2y);
  crank_pole(p.pole_iok, p.px, p.py, k);
  if (p.pole_iok <= 0) return;
  add_pole_line(p, p.px, p.py, k.sx, k.sy);
  add_pole_line(p, p.px, p.py, k.kx, k.ky);
}

void draw_moving(const SchemePosition&, const SchemeColours& c) {
  const CrankPosition& k = motion.position;
  if (!motion.segment) {
    draw_crank_with_point(k, c.moving);
    return;
  }
  draw_line(slot(slider_crank_slot::pivot_x), slot(slider_crank_slot::pivot_y), k.kx, k.ky, 1, c.moving);
  draw_joint(k.kx, k.ky, c.moving);
  draw_joint(k.sx, k.sy, c.moving);
}

}  // namespace

void animate_crank_mechanism() {
  motion = CrankMotion{};
  motion.beta = slot(slider_crank_slot::setup_angle);
  motion.segment = generator.slot[generator_kind] == 1;
  SchemeMotion m{};
  set_scheme_motion(m, title_crank, motion.segment ? figure_segment : figure_point, 0.0f, draw_fixed, place,
                    draw_moving);
  run_scheme_motion(m);
}
