// slider_crank_geometry.cpp -- the slider crank's defaults, driver, positions and pole.
#include <cmath>

#include "draw.h"
#include "geometry.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"
#include "slider_crank.h"
#include "topic_driver.h"
#include "topics.h"

namespace {

float& slot(int i) { return mechanism.slot[i]; }

}  // namespace

void load_crank_defaults() {
  slot(slider_crank_slot::crank_radius) = 30.0f;
  slot(slider_crank_slot::pivot_x) = -slot(slider_crank_slot::crank_radius);
  slot(slider_crank_slot::pivot_y) = 0.0f;
  slot(slider_crank_slot::rod_length) = 80.0f;
  slot(slider_crank_slot::point_along) = -40.0f;
  slot(slider_crank_slot::point_across) = 10.0f;
  slot(slider_crank_slot::extension) = 0.0f;
  slot(slider_crank_slot::setup_angle) = 0.0f;
  slot(slider_crank_slot::angle_step) = 0.0f;
  segment.slot[slider_line_slot::half_length] = slot(slider_crank_slot::rod_length) + 10.0f;
  segment.slot[slider_line_slot::height] = 0.0f;
  generator.slot[generator_kind] = 0;
  generator.slot[generator_count] = 0;
}

int crank_motion_kind() {
  return generator.slot[generator_kind] == 1 ? tasks_segment_envelope : tasks_trajectory;
}

// Of the two points of the slider line at L from K the one farther along +x is taken: the
// slider runs to the right of the crank.
void place_crank(int& iok, float beta, CrankPosition& p) {
  float l = slot(slider_crank_slot::rod_length), h = segment.slot[slider_line_slot::height];
  p.kx = slot(slider_crank_slot::pivot_x) + slot(slider_crank_slot::crank_radius) * std::cos(beta);
  p.ky = slot(slider_crank_slot::pivot_y) + slot(slider_crank_slot::crank_radius) * std::sin(beta);
  float xa = p.sx, ya = p.sy;
  intersect_line_circle(iok, xa, ya, p.sx, p.sy, 0.0f, h, 10.0f, h, p.kx, p.ky, l);
  if (iok <= 0) return;
  float ux = (p.kx - p.sx) / l, uy = (p.ky - p.sy) / l;
  // G is the point bar_point carries on the bar S->K, so that the drawn rod and G agree.
  bar_point(0, p.gx, p.gy, l + slot(slider_crank_slot::point_along), -slot(slider_crank_slot::point_across),
            p.sx, p.sy, p.kx, p.ky, 0);
  p.e1x = p.kx + slot(slider_crank_slot::extension) * ux;
  p.e1y = p.ky + slot(slider_crank_slot::extension) * uy;
  p.e2x = p.sx - slot(slider_crank_slot::extension) * ux;
  p.e2y = p.sy - slot(slider_crank_slot::extension) * uy;
}

void crank_pole(int& iok, float& px, float& py, const CrankPosition& p) {
  intersect_lines(iok, px, py, slot(slider_crank_slot::pivot_x), slot(slider_crank_slot::pivot_y), p.kx, p.ky,
                  p.sx, p.sy, p.sx, p.sy + 10.0f);
}

// bar_point draws the rod and both joints and ties G to it: a rigid triangle off the rod's line,
// the rod extended to G on it, and G's own joint unless it sits on K or S. Off the line G always
// has its joint, wherever its offset along the rod puts it.
void draw_crank_with_point(const CrankPosition& p, int icol) {
  draw_line(slot(slider_crank_slot::pivot_x), slot(slider_crank_slot::pivot_y), p.kx, p.ky, 1, icol);
  float gx = 0.0f, gy = 0.0f;
  bar_point(1, gx, gy, slot(slider_crank_slot::rod_length) + slot(slider_crank_slot::point_along),
            -slot(slider_crank_slot::point_across), p.sx, p.sy, p.kx, p.ky, icol);
}

void draw_slider_line(int icol) {
  float half = segment.slot[slider_line_slot::half_length], h = segment.slot[slider_line_slot::height];
  draw_line(-half, h, half, h, 1, icol);
}

void run_crank_topic() {
  TopicDriver d{title_crank,
                tasks_setup,
                load_crank_defaults,
                define_crank_mechanism,
                animate_crank_mechanism,
                crank_motion_kind,
                draw_planemotion_title,
                choose_planemotion_task};
  run_topic_driver(d);
}
