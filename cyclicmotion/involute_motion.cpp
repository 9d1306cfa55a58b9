// involute_motion.cpp -- the involute motion: the line rolls on the base circle, a point of the
// line draws an involute of the circle, a point off it a trochoidal involute; a generating
// circle or segment leaves its family.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "cyclicmotion_frame.h"
#include "draw.h"
#include "involute.h"
#include "records.h"
#include "rolling_motion.h"

namespace {

constexpr float half_pi = std::numbers::pi_v<float> / 2.0f;

float slot(int i) { return mechanism.slot[i]; }

void draw_base_circle(const RollingColours& c) {
  draw_hollow_circle(slot(involute_slot::centre_x), slot(involute_slot::centre_y),
                     slot(involute_slot::radius), c.fixed);
}

// The line's piece beyond its end up to the contact point is dotted, so the contact stays shown
// when the line has rolled past its length.
void draw_rolling_line(const RollingPosition& p, const RollingColours& c) {
  float ux = std::cos(p.t);
  float uy = -std::sin(p.t);
  float half = slot(involute_slot::line_half_length);
  draw_line(p.cx - half * ux, p.cy - half * uy, p.cx + half * ux, p.cy + half * uy, 1, c.moving);
  if (slot(involute_slot::radius) * std::abs(p.t) > half) {
    float end = p.t > 0.0f ? half : -half;
    draw_line(p.cx + end * ux, p.cy + end * uy, p.px, p.py, 3, c.moving);
  }
  if (slot(involute_slot::point_height) != 0.0f) draw_line(p.cx, p.cy, p.gx, p.gy, 1, c.moving);
  if (generator.slot[generator_kind] == 0) draw_joint(p.gx, p.gy, c.moving);
}

}  // namespace

int involute_quarter_steps() {
  int n = static_cast<int>((std::abs(slot(involute_slot::point_height)) + slot(involute_slot::radius)) *
                           half_pi / 2.0f);
  return std::max(n, 12);
}

// The line turns clockwise as it rolls to the right; the point that touched at the start has
// rolled off by the arc r t.
void involute_position(float t, RollingPosition& p) {
  float r = slot(involute_slot::radius);
  float s = std::sin(t);
  float co = std::cos(t);
  p.t = t;
  p.px = slot(involute_slot::centre_x) + r * s;
  p.py = slot(involute_slot::centre_y) + r * co;
  p.cx = p.px - r * t * co;
  p.cy = p.py + r * t * s;
  p.gx = p.cx + slot(involute_slot::point_height) * s;
  p.gy = p.cy + slot(involute_slot::point_height) * co;
  // The segment keeps its angle to the line.
  float a = slot(involute_slot::segment_angle) + t;
  p.e1x = p.gx + slot(involute_slot::half_length) * std::cos(a);
  p.e1y = p.gy - slot(involute_slot::half_length) * std::sin(a);
  p.e2x = 2.0f * p.gx - p.e1x;
  p.e2y = 2.0f * p.gy - p.e1y;
}

void animate_involute_motion() {
  RollingMotion m{};
  m.title_code = title_involute;
  classify_rolling_figure(generator.slot[generator_kind], slot(involute_slot::circle_radius), m.figure);
  m.delta = half_pi / static_cast<float>(involute_quarter_steps());
  m.draw_fixed = draw_base_circle;
  m.place = involute_position;
  m.draw_moving = draw_rolling_line;
  m.in_range = nullptr;  // the line rolls on without end either way
  run_rolling_motion(m);
}
