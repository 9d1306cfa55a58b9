// elliptic_motion.cpp -- the elliptic motion on the motion scheme: the bar turns with A on the
// x axis and B on the second guide, carrying the generating point, circle or segment.
#include <cmath>
#include <numbers>

#include "draw.h"
#include "elliptic.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"

namespace {

struct EllipticMotion {
  float phi;                  // the bar's angle from the x axis, not wrapped
  bool segment;               // the bar itself is the generating segment
  EllipticPosition position;  // the bar at phi
};
EllipticMotion motion{};

float& slot(int i) { return mechanism.slot[i]; }

void draw_fixed(const SchemeColours& c) {
  float h = slot(elliptic_slot::guide_half_length), a = slot(elliptic_slot::alpha);
  float gx = h * std::cos(a), gy = h * std::sin(a);
  // A guide within rounding of the y axis is drawn exactly upright.
  if (std::fabs(gx) < 0.01f) gx = 0.0f;
  draw_line(-h, 0.0f, h, 0.0f, 1, c.fixed);
  draw_line(-gx, -gy, gx, gy, 1, c.fixed);
}

void place(int direction, SchemePosition& p) {
  motion.phi -= slot(elliptic_slot::angle_step) * static_cast<float>(direction);
  EllipticPosition& b = motion.position;
  place_elliptic_bar(motion.phi, b);
  start_scheme_position(p, b.gx, b.gy);
  set_generating_segment(p, b.e1x, b.e1y, b.e2x, b.e2y);
  elliptic_pole(p.pole_iok, p.px, p.py, b);
  if (p.pole_iok <= 0) return;
  add_pole_line(p, p.px, p.py, b.ax, b.ay);
  add_pole_line(p, p.px, p.py, b.bx, b.by);
}

void draw_moving(const SchemePosition&, const SchemeColours& c) {
  const EllipticPosition& b = motion.position;
  if (!motion.segment) {
    draw_elliptic_bar(b, c.moving);
    return;
  }
  draw_joint(b.ax, b.ay, c.moving);
  draw_joint(b.bx, b.by, c.moving);
}

}  // namespace

void animate_elliptic_motion() {
  motion = EllipticMotion{};
  motion.phi = std::numbers::pi_v<float> / 2.0f;
  motion.segment = generator.slot[generator_kind] == 1;
  int kind = motion.segment                              ? figure_segment
             : slot(elliptic_slot::circle_radius) > 0.0f ? figure_circle
                                                         : figure_point;
  SchemeMotion m{};
  set_scheme_motion(m, title_elliptic, kind, slot(elliptic_slot::circle_radius), draw_fixed, place,
                    draw_moving);
  run_scheme_motion(m);
}
