// conchoid_motion.cpp -- the conchoid motion on the motion scheme: Q runs round the circle, the
// rod through A carries the generating point or circle.
#include "conchoid.h"
#include "draw.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"

namespace {

struct ConchoidMotion {
  ConchoidPhase phase;  // motion parameter
  ConchoidRod rod;      // the rod at this phase
};
ConchoidMotion motion{};

float& slot(int i) { return mechanism.slot[i]; }

bool g_is_q() {
  return slot(conchoid_slot::point_across) == 0.0f && slot(conchoid_slot::point_along) == 0.0f;
}

void draw_fixed(const SchemeColours& c) {
  draw_circle_and_point(slot(conchoid_slot::centre_x), slot(conchoid_slot::centre_y),
                        slot(conchoid_slot::radius), slot(conchoid_slot::a_x), slot(conchoid_slot::a_y),
                        c.fixed);
}

// Construction lines Q-pole and pole-A; where Q passes through A they are one diameter, drawn once.
void add_construction(SchemePosition& p) {
  const ConchoidRod& rod = motion.rod;
  add_pole_line(p, rod.qx, rod.qy, p.px, p.py);
  int n = motion.phase.n;
  if (!(conchoid_a_on_circle() && (n == 50 || n == 150)))
    add_pole_line(p, p.px, p.py, slot(conchoid_slot::a_x), slot(conchoid_slot::a_y));
}

void place(int direction, SchemePosition& p) {
  step_conchoid(motion.phase, direction);
  place_conchoid(motion.phase, motion.rod);
  start_scheme_position(p, motion.rod.gx, motion.rod.gy);
  conchoid_pole(p.pole_iok, p.px, p.py, motion.phase, motion.rod);
  p.construct = !(conchoid_a_on_circle() && g_is_q() && motion.phase.n == 100);
  if (p.pole_iok > 0) add_construction(p);
}

void draw_moving(const SchemePosition&, const SchemeColours& c) {
  const ConchoidRod& rod = motion.rod;
  const float beyond = 2.5f / 4.5f;
  draw_joint(rod.qx, rod.qy, c.moving);
  draw_line(rod.ex, rod.ey, rod.qx + (rod.qx - rod.ex) * beyond, rod.qy + (rod.qy - rod.ey) * beyond, 1,
            c.moving);
  if (!g_is_q()) draw_joint(rod.gx, rod.gy, c.moving);
  if (slot(conchoid_slot::point_across) != 0.0f) draw_line(rod.hx, rod.hy, rod.gx, rod.gy, 1, c.moving);
}

}  // namespace

void animate_conchoid_motion() {
  motion = ConchoidMotion{};
  SchemeMotion m{};
  set_scheme_motion(m, title_conchoid,
                    slot(conchoid_slot::circle_radius) > 0.0f ? figure_circle : figure_point,
                    slot(conchoid_slot::circle_radius), draw_fixed, place, draw_moving);
  m.redraw_on_exit = true;
  run_scheme_motion(m);
}
