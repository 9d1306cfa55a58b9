// cyclic_motion_animate.cpp -- the cyclic motion: the moving circle rolls on the fixed one, G
// draws an epi- or hypotrochoid (a cycloid of that kind on the rim); a generating circle or
// segment leaves its family.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "cyclic_motion.h"
#include "cyclicmotion_frame.h"
#include "draw.h"
#include "records.h"
#include "rolling_motion.h"

namespace {

constexpr float two_pi = 2.0f * std::numbers::pi_v<float>;

float slot(int i) { return mechanism.slot[i]; }

float angle_step() { return two_pi / (6.0f * static_cast<float>(cyclic_sixth_steps())); }

void draw_fixed_circle(const RollingColours& c) {
  draw_hollow_circle(slot(cyclic_slot::centre_x), slot(cyclic_slot::centre_y),
                     slot(cyclic_slot::fixed_radius), c.fixed);
  draw_big_marker(slot(cyclic_slot::centre_x), slot(cyclic_slot::centre_y), c.fixed);
}

void draw_moving_circle(const RollingPosition& p, const RollingColours& c) {
  draw_circle(p.cx, p.cy, std::abs(slot(cyclic_slot::moving_radius)), c.moving);
  draw_joint(p.cx, p.cy, c.moving);
  if (slot(cyclic_slot::point_distance) != 0.0f) draw_line(p.cx, p.cy, p.gx, p.gy, 1, c.moving);
  if (generator.slot[generator_kind] == 0 && slot(cyclic_slot::point_distance) > 1.0f)
    draw_joint(p.gx, p.gy, c.moving);
}

}  // namespace

// The faster of the centre and G moves about the same arc a step whatever the radii.
int cyclic_sixth_steps() {
  float h = std::abs(slot(cyclic_slot::moving_radius));
  float a =
      2.0f * h / (std::max(h, std::abs(slot(cyclic_slot::point_distance))) * slot(cyclic_slot::fixed_radius));
  int n = static_cast<int>(std::lround(two_pi / (6.0f * a)));
  return std::max(n, 4);
}

// The moving circle turns by p t / h about its centre while its centre turns by t about the fixed
// one (clockwise from the top); inside rolling (h < 0) turns it the other way.
void cyclic_position(float t, RollingPosition& p) {
  float pr = slot(cyclic_slot::fixed_radius);
  float h = slot(cyclic_slot::moving_radius);
  float turn = t + pr * t / h;
  float s = std::sin(t);
  float co = std::cos(t);
  float st = std::sin(turn);
  float ct = std::cos(turn);
  p.t = t;
  p.px = slot(cyclic_slot::centre_x) + pr * s;
  p.py = slot(cyclic_slot::centre_y) + pr * co;
  p.cx = slot(cyclic_slot::centre_x) + (pr + h) * s;
  p.cy = slot(cyclic_slot::centre_y) + (pr + h) * co;
  p.gx = p.cx + slot(cyclic_slot::point_distance) * st;
  p.gy = p.cy + slot(cyclic_slot::point_distance) * ct;
  p.e1x = p.gx + slot(cyclic_slot::half_length) * ct;
  p.e1y = p.gy - slot(cyclic_slot::half_length) * st;
  p.e2x = 2.0f * p.gx - p.e1x;
  p.e2y = 2.0f * p.gy - p.e1y;
}

// With whole radii the moving plane comes back to its start after |h| / gcd(p, |h|) turns.
int cyclic_closing_turns() {
  long p = std::max(std::lround(slot(cyclic_slot::fixed_radius)), 1L);
  long h = std::max(std::lround(std::abs(slot(cyclic_slot::moving_radius))), 1L);
  return static_cast<int>(h / std::gcd(p, h));
}

// Half a step of slack at both ends: the angles run from 0.0001 in steps that meet the ends.
bool cyclic_in_range(float t) {
  float half_step = 0.5f * angle_step();
  float back = two_pi / 6.0f + half_step;
  float ahead = two_pi * static_cast<float>(cyclic_closing_turns()) + half_step;
  return t >= -back && t <= ahead;
}

void animate_cyclic_motion() {
  RollingMotion m{};
  m.title_code = title_cyclic;
  classify_rolling_figure(generator.slot[generator_kind], slot(cyclic_slot::circle_radius), m.figure);
  m.delta = angle_step();
  m.draw_fixed = draw_fixed_circle;
  m.place = cyclic_position;
  m.draw_moving = draw_moving_circle;
  m.in_range = cyclic_in_range;
  m.announce = write_cyclic_readout;
  run_rolling_motion(m);
}
