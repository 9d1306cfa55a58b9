// cardioid_motion.cpp -- the cardioid motion on the motion scheme: the contact point turns round
// the circle; the moving frame carries the generating point or segment.
#include <cmath>
#include <numbers>

#include "cardioid.h"
#include "draw.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"

namespace {

struct CardioidMotion {
  float theta;          // the contact point's angle, not wrapped
  CardioidFrame frame;  // the frame at theta
};
CardioidMotion motion{};

float& slot(int i) { return mechanism.slot[i]; }

const float angle_step = 2.0f * std::numbers::pi_v<float> / cardioid_turn_steps;

void draw_fixed(const SchemeColours& c) {
  draw_circle_and_point(slot(cardioid_slot::centre_x), slot(cardioid_slot::centre_y),
                        slot(cardioid_slot::radius), slot(cardioid_slot::a_x), slot(cardioid_slot::a_y),
                        c.fixed);
}

void place(int direction, SchemePosition& p) {
  motion.theta += direction * angle_step;
  CardioidFrame& f = motion.frame;
  place_cardioid(motion.theta, slot(cardioid_slot::point_y), f);
  start_scheme_position(p, f.gx, f.gy);
  set_generating_segment(p, f.s1x, f.s1y, f.s2x, f.s2y);
  cardioid_pole(p.pole_iok, p.px, p.py, motion.theta);
  if (p.pole_iok <= 0) return;
  add_pole_line(p, p.px, p.py, f.tx, f.ty);
  add_pole_line(p, p.px, p.py, slot(cardioid_slot::a_x), slot(cardioid_slot::a_y));
}

// The arm is drawn only off the axes: on the y axis it has no length, on the x axis it would
// cancel the axis line under it.
void draw_moving(const SchemePosition&, const SchemeColours& c) {
  const CardioidFrame& f = motion.frame;
  float a = slot(cardioid_slot::axis_half_length);
  draw_line(f.fx - a * f.ux, f.fy - a * f.uy, f.fx + a * f.ux, f.fy + a * f.uy, 1, c.moving);
  draw_line(f.fx - a * f.vx, f.fy - a * f.vy, f.fx + a * f.vx, f.fy + a * f.vy, 1, c.moving);
  if (generator.slot[generator_kind] == 1) return;
  draw_joint(f.gx, f.gy, c.moving);
  if (slot(cardioid_slot::point_x) != 0.0f && slot(cardioid_slot::point_y) != 0.0f)
    draw_line(f.hx, f.hy, f.gx, f.gy, 1, c.moving);
}

}  // namespace

void animate_cardioid_motion() {
  motion = CardioidMotion{};
  float set_up_offset = slot(cardioid_slot::point_y);
  slot(cardioid_slot::point_y) = cardioid_motion_offset();
  SchemeColours c{};
  compute_scheme_colours(c);
  SchemeMotion m{};
  set_scheme_motion(m, title_cardioid, generator.slot[generator_kind] == 1 ? figure_segment : figure_point,
                    0.0f, draw_fixed, place, draw_moving);
  m.figure_colour = c.segment;
  m.pause_rule = pause_first;
  run_scheme_motion(m);
  slot(cardioid_slot::point_y) = set_up_offset;
}
