// cardioid_setup.cpp -- the cardioid motion's set-up: the arrows move the generating point in the
// frame's start position; Tab turns to the generating segment (Left/Right its half length,
// Up/Down its angle) and back. Each loop erases its own figure before the other one is drawn.
#include <cmath>

#include "cardioid.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "motion_scheme.h"
#include "records.h"
#include "screen.h"

namespace {

float& slot(int i) { return mechanism.slot[i]; }

const float angle_step = std::atan(1.0f) / 9.0f;  // 5 degrees

float origin_x() { return slot(1); }
float origin_y() { return slot(4) + slot(5); }

void draw_fixed_parts(const SchemeColours& c) {
  draw_circle_and_point(slot(3), slot(4), slot(5), slot(1), slot(2), c.fixed);
  float ox = origin_x(), oy = origin_y(), a = slot(9);
  draw_line(ox, oy - a, ox, oy + a, 1, c.axis);
  draw_line(ox - a, oy, ox + a, oy, 1, c.axis);
}

// The point loop's figure: G and its arm to the y axis (only off the axes, as in the motion).
void draw_point_figure(const SchemeColours& c) {
  float gx = origin_x() + slot(6), gy = origin_y() + slot(7);
  draw_joint(gx, gy, c.moving);
  if (slot(6) != 0.0f && slot(7) != 0.0f) draw_line(origin_x(), gy, gx, gy, 3, c.moving);
}

// The segment loop's figure: G and the segment about it.
void draw_segment_figure(const SchemeColours& c) {
  float gx = origin_x() + slot(6), gy = origin_y() + slot(7);
  float half = segment.slot[1], phi = segment.slot[2];
  float x1 = gx + half * std::cos(phi), y1 = gy - half * std::sin(phi);
  draw_joint(gx, gy, c.moving);
  draw_line(x1, y1, 2.0f * gx - x1, 2.0f * gy - y1, 1, c.segment);
}

void move_point(const SchemeColours& c, int ix, int iy) {
  float x = slot(6) + 2.5f * ix;
  float y = slot(7) + 2.5f * iy;
  if (std::fabs(x) > slot(9) || std::fabs(y) > slot(9)) {
    sound_bell();
    return;
  }
  draw_point_figure(c);
  slot(6) = x;
  slot(7) = y;
  draw_point_figure(c);
}

void change_segment(const SchemeColours& c, int ix, int iy) {
  draw_segment_figure(c);
  segment.slot[1] += 2.5f * ix;
  segment.slot[2] += angle_step * iy;
  draw_segment_figure(c);
}

// The segment loop; true when it ends the set-up, false when Tab goes back to the point loop.
bool segment_loop(const SchemeColours& c) {
  show_scheme_prompt(29);
  draw_segment_figure(c);
  for (;;) {
    int ix = 0, iy = 0, iact = 0;
    read_key_arrows(ix, iy, iact);
    if (iact == 1 || iact == -1) {
      generator.slot[1] = std::fabs(segment.slot[1]) < 2.5f ? 0 : 1;
      return true;
    }
    if (iact == 2) {
      draw_segment_figure(c);
      show_scheme_prompt(9);
      generator.slot[1] = 0;
      return false;
    }
    change_segment(c, ix, iy);
  }
}

}  // namespace

void define_cardioid_motion() {
  generator.slot[1] = 0;
  SchemeColours c{};
  compute_scheme_colours(c);
  begin_scheme_setup(3, 9, true);
  draw_fixed_parts(c);
  set_write_mode(6);
  draw_point_figure(c);
  for (;;) {
    int ix = 0, iy = 0, iact = 0;
    read_key_arrows(ix, iy, iact);
    if (iact == 1 || iact == -1) break;
    if (iact == 2) {
      draw_point_figure(c);
      if (segment_loop(c)) break;
      draw_point_figure(c);
      continue;
    }
    move_point(c, ix, iy);
  }
  set_write_mode(3);
}
