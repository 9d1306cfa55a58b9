// cardioid_setup.cpp -- the cardioid motion's set-up: the arrows move the generating point in the
// frame's start position; Tab turns to the generating segment (Left/Right its half length,
// Up/Down its angle) and back. Each loop erases its own figure before the other one is drawn.
#include <cmath>
#include <numbers>

#include "cardioid.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"
#include "screen.h"

namespace {

float& slot(int i) { return mechanism.slot[i]; }

const float angle_step = std::numbers::pi_v<float> / 36.0f;  // 5 degrees

float origin_x() { return slot(cardioid_slot::a_x); }
float origin_y() { return slot(cardioid_slot::centre_y) + slot(cardioid_slot::radius); }

void draw_fixed_parts(const SchemeColours& c) {
  draw_circle_and_point(slot(cardioid_slot::centre_x), slot(cardioid_slot::centre_y),
                        slot(cardioid_slot::radius), slot(cardioid_slot::a_x), slot(cardioid_slot::a_y),
                        c.fixed);
  float ox = origin_x(), oy = origin_y(), a = slot(cardioid_slot::axis_half_length);
  draw_line(ox, oy - a, ox, oy + a, 1, c.axis);
  draw_line(ox - a, oy, ox + a, oy, 1, c.axis);
}

// The point loop's figure: G and its arm to the y axis (only off the axes, as in the motion).
void draw_point_figure(const SchemeColours& c) {
  float gx = origin_x() + slot(cardioid_slot::point_x), gy = origin_y() + slot(cardioid_slot::point_y);
  draw_joint(gx, gy, c.moving);
  if (slot(cardioid_slot::point_x) != 0.0f && slot(cardioid_slot::point_y) != 0.0f)
    draw_line(origin_x(), gy, gx, gy, 3, c.moving);
}

// The segment loop's figure: G and the segment about it.
void draw_segment_figure(const SchemeColours& c) {
  float gx = origin_x() + slot(cardioid_slot::point_x), gy = origin_y() + slot(cardioid_slot::point_y);
  float half = segment.slot[cardioid_segment_slot::half_length],
        phi = segment.slot[cardioid_segment_slot::angle];
  float x1 = gx + half * std::cos(phi), y1 = gy - half * std::sin(phi);
  draw_joint(gx, gy, c.moving);
  draw_line(x1, y1, 2.0f * gx - x1, 2.0f * gy - y1, 1, c.segment);
}

void move_point(const SchemeColours& c, int ix, int iy) {
  float x = slot(cardioid_slot::point_x) + 2.5f * ix;
  float y = slot(cardioid_slot::point_y) + 2.5f * iy;
  if (std::fabs(x) > slot(cardioid_slot::axis_half_length) ||
      std::fabs(y) > slot(cardioid_slot::axis_half_length)) {
    sound_bell();
    return;
  }
  draw_point_figure(c);
  slot(cardioid_slot::point_x) = x;
  slot(cardioid_slot::point_y) = y;
  draw_point_figure(c);
}

void change_segment(const SchemeColours& c, int ix, int iy) {
  draw_segment_figure(c);
  segment.slot[cardioid_segment_slot::half_length] += 2.5f * ix;
  segment.slot[cardioid_segment_slot::angle] += angle_step * iy;
  draw_segment_figure(c);
}

// The segment loop; true when it ends the set-up, false when Tab goes back to the point loop.
bool segment_loop(const SchemeColours& c) {
  show_scheme_prompt(prompt_cardioid_segment);
  draw_segment_figure(c);
  for (;;) {
    int ix = 0, iy = 0, iact = 0;
    read_key_arrows(ix, iy, iact);
    if (iact == action_enter || iact == action_esc) {
      generator.slot[generator_kind] =
          std::fabs(segment.slot[cardioid_segment_slot::half_length]) < 2.5f ? 0 : 1;
      return true;
    }
    if (iact == action_tab) {
      draw_segment_figure(c);
      show_scheme_prompt(prompt_cardioid_setup);
      generator.slot[generator_kind] = 0;
      return false;
    }
    change_segment(c, ix, iy);
  }
}

}  // namespace

void define_cardioid_motion() {
  generator.slot[generator_kind] = 0;
  SchemeColours c{};
  compute_scheme_colours(c);
  begin_scheme_setup(title_cardioid, prompt_cardioid_setup, true);
  draw_fixed_parts(c);
  set_write_mode(6);
  draw_point_figure(c);
  for (;;) {
    int ix = 0, iy = 0, iact = 0;
    read_key_arrows(ix, iy, iact);
    if (iact == action_enter || iact == action_esc) break;
    if (iact == action_tab) {
      draw_point_figure(c);
      if (segment_loop(c)) break;
      draw_point_figure(c);
      continue;
    }
    move_point(c, ix, iy);
  }
  set_write_mode(3);
}
