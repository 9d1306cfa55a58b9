// cycloidal_motion.cpp -- the cycloidal motion: the circle rolls along the fixed line, G draws a
// cycloid (a trochoid off the rim), a generating circle or segment leaves its family.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "cyclicmotion_frame.h"
#include "cycloidal.h"
#include "draw.h"
#include "records.h"
#include "rolling_motion.h"

namespace {

// Supplies the cycloidal motion's geometry and drawing as callbacks, which
// animate_cycloidal_motion collects in a RollingMotion and hands to run_rolling_motion. They read
// the shared mechanism and generator slots at each call, so the defaults or the set-up must have
// filled those slots first.
constexpr float half_pi = std::numbers::pi_v<float> / 2.0f;

float slot(int i) { return mechanism.slot[i]; }

void draw_fixed_line(const RollingColours& c) {
  draw_line(slot(cycloidal_slot::line_x) - slot(cycloidal_slot::line_half_length),
            slot(cycloidal_slot::line_y),
            slot(cycloidal_slot::line_x) + slot(cycloidal_slot::line_half_length),
            slot(cycloidal_slot::line_y), 1, c.fixed);
}

void draw_rolling_circle(const RollingPosition& p, const RollingColours& c) {
  draw_circle(p.cx, p.cy, slot(cycloidal_slot::radius), c.moving);
  draw_joint(p.cx, p.cy, c.moving);
  if (slot(cycloidal_slot::point_height) != 0.0f) draw_line(p.cx, p.cy, p.gx, p.gy, 1, c.moving);
  if (generator.slot[generator_kind] == 0 && slot(cycloidal_slot::point_height) > 1.0f)
    draw_joint(p.gx, p.gy, c.moving);
}

}  // namespace

int cycloidal_quarter_steps() {
  // With h = 30 and r = 20, 30 * 1.5708 / 3 = 15.7 is cut to 15 steps of 6 degrees. The floor of 6
  // keeps a small figure from turning more than 15 degrees a step.
  int n = static_cast<int>(std::max(slot(cycloidal_slot::point_height), slot(cycloidal_slot::radius)) *
                           half_pi / 3.0f);
  return std::max(n, 6);
}

// Rolling to the right turns the circle clockwise; G starts straight above the centre.
void cycloidal_position(float t, RollingPosition& p) {
  float r = slot(cycloidal_slot::radius);
  float h = slot(cycloidal_slot::point_height);
  float s = std::sin(t);
  float co = std::cos(t);
  p.t = t;
  p.cx = slot(cycloidal_slot::centre_x) + r * t;
  p.cy = slot(cycloidal_slot::centre_y);
  p.gx = p.cx + h * s;
  p.gy = p.cy + h * co;
  p.e1x = p.gx + slot(cycloidal_slot::half_length) * co;
  p.e1y = p.gy - slot(cycloidal_slot::half_length) * s;
  // G is the segment's middle, so the second end is the first mirrored through it.
  p.e2x = 2.0f * p.gx - p.e1x;
  p.e2y = 2.0f * p.gy - p.e1y;
  // The contact point is straight below the centre; it lies on the fixed line only while centre_y
  // equals line_y + r.
  p.px = p.cx;
  p.py = p.cy - r;
}

bool cycloidal_in_range(float t) {
  float run = slot(cycloidal_slot::radius) * t;
  // With r = 20 this admits t from -1 to 9; from the default start at -80 the centre then runs
  // from x = -100 to 100, the fixed line's two ends.
  return run >= -20.0f && run <= 180.0f;
}

void animate_cycloidal_motion() {
  RollingMotion m{};
  m.title_code = title_cycloidal;
  classify_rolling_figure(generator.slot[generator_kind], slot(cycloidal_slot::circle_radius), m.figure);
  m.delta = half_pi / static_cast<float>(cycloidal_quarter_steps());
  m.draw_fixed = draw_fixed_line;
  m.place = cycloidal_position;
  m.draw_moving = draw_rolling_circle;
  m.in_range = cycloidal_in_range;
  run_rolling_motion(m);
}
