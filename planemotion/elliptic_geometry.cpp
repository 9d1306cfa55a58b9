// elliptic_geometry.cpp -- the elliptic motion's defaults, driver, bar positions and pole.
#include <cmath>
#include <numbers>

#include "elliptic.h"
#include "geometry.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"
#include "topic_driver.h"
#include "topics.h"

namespace {

float& slot(int i) { return mechanism.slot[i]; }

}  // namespace

void load_elliptic_defaults() {
  slot(elliptic_slot::guide_half_length) = 100.0f;
  slot(elliptic_slot::alpha) = std::numbers::pi_v<float> / 4.0f;
  slot(elliptic_slot::cot_alpha) = 0.0f;
  slot(elliptic_slot::angle_step) = 0.0f;
  slot(elliptic_slot::bar_length) = 60.0f;
  slot(elliptic_slot::point_across) = 10.0f;
  slot(elliptic_slot::point_along) = -30.0f;
  slot(elliptic_slot::circle_radius) = 0.0f;
  slot(elliptic_slot::extension) = 0.0f;
  generator.slot[generator_kind] = 0;
  generator.slot[generator_count] = 0;
}

int elliptic_motion_kind() {
  if (generator.slot[generator_kind] == 1) return tasks_segment_envelope;
  return slot(elliptic_slot::circle_radius) > 0.0f ? tasks_circle_envelope : tasks_trajectory;
}

float elliptic_cotangent(float alpha) {
  float step = 2.0f * std::numbers::pi_v<float> / elliptic_turn_steps;
  if (std::fabs(alpha - std::numbers::pi_v<float> / 2.0f) < 0.1f * step) return 0.0f;
  return std::cos(alpha) / std::sin(alpha);
}

void place_elliptic_bar(float phi, EllipticPosition& p) {
  float l = slot(elliptic_slot::bar_length);
  float s = std::sin(phi), c = std::cos(phi);
  p.by = l * s;
  p.bx = slot(elliptic_slot::cot_alpha) * p.by;
  p.ax = p.bx - l * c;
  p.ay = 0.0f;
  // G is the point bar_point carries at l + slot 7 from A and slot 6 to the left, so that the
  // drawn bar and G always agree.
  bar_point(0, p.gx, p.gy, l + slot(elliptic_slot::point_along), slot(elliptic_slot::point_across), p.ax,
            p.ay, p.bx, p.by, 0);
  float ex = (p.bx - p.ax) * slot(elliptic_slot::extension) / l,
        ey = (p.by - p.ay) * slot(elliptic_slot::extension) / l;
  p.e2x = p.bx + ex;
  p.e2y = p.by + ey;
  p.e1x = p.ax + p.bx - p.e2x;
  p.e1y = p.ay + p.by - p.e2y;
}

void elliptic_pole(int& iok, float& px, float& py, const EllipticPosition& p) {
  float a = slot(elliptic_slot::alpha);
  intersect_lines(iok, px, py, p.ax, p.ay, p.ax, p.ay + 10.0f, p.bx, p.by, p.bx + 10.0f * std::sin(a),
                  p.by - 10.0f * std::cos(a));
}

// bar_point draws the bar and both joints, and ties G to it: a rigid triangle off the bar's line,
// the bar extended to G on it, and G's own joint unless it sits on an end.
void draw_elliptic_bar(const EllipticPosition& p, int icol) {
  float gx = 0.0f, gy = 0.0f;
  bar_point(1, gx, gy, slot(elliptic_slot::bar_length) + slot(elliptic_slot::point_along),
            slot(elliptic_slot::point_across), p.ax, p.ay, p.bx, p.by, icol);
}

void run_elliptic_topic() {
  TopicDriver d{
      title_elliptic,          tasks_setup,          load_elliptic_defaults, define_elliptic_motion,
      animate_elliptic_motion, elliptic_motion_kind, draw_planemotion_title, choose_planemotion_task};
  run_topic_driver(d);
}
