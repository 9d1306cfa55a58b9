// cyclic_motion_setup.cpp -- the cyclic motion's set-up: p on keypad 2/8, h on keypad 4/6, the
// generating point's distance on Up and Down, the generating circle on +/-, Tab for the segment.
#include <cmath>

#include "cyclic_motion.h"
#include "cyclicmotion_frame.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "records.h"
#include "rolling_motion.h"
#include "screen.h"

namespace {

float& slot(int i) { return mechanism.slot[i]; }

// What one drawing of the set-up figure was made from, so that it is erased exactly as drawn.
struct CyclicPicture {
  float fx, fy, p;     // the fixed circle
  float cx, cy, h;     // the moving circle
  float gx, gy, dist;  // the generating point
  float radius;        // generating circle
  float half;          // half length of the generating segment
  int kind;            // 0 point or circle, 1 segment
};

void take_picture(CyclicPicture& s) {
  s = {slot(cyclic_slot::centre_x),       slot(cyclic_slot::centre_y),
       slot(cyclic_slot::fixed_radius),   slot(cyclic_slot::moving_x),
       slot(cyclic_slot::moving_y),       slot(cyclic_slot::moving_radius),
       slot(cyclic_slot::moving_x),       slot(cyclic_slot::moving_y) + slot(cyclic_slot::point_distance),
       slot(cyclic_slot::point_distance), slot(cyclic_slot::circle_radius),
       slot(cyclic_slot::half_length),    generator.slot[generator_kind]};
}

void draw_circle_with_centre(float x, float y, float r, int icol) {
  draw_circle(x, y, r, icol);
  draw_joint(x, y, icol);
}

void draw_generator(const CyclicPicture& s, int icol) {
  if (s.dist != 0.0f) draw_line(s.cx, s.cy, s.gx, s.gy, 1, icol);
  if (s.kind == 1) {
    draw_line(s.gx - s.half, s.gy, s.gx + s.half, s.gy, 1, icol);
    return;
  }
  if (s.radius > 0.0f) draw_circle(s.gx, s.gy, s.radius, icol);
  if (s.dist > 1.0f) draw_joint(s.gx, s.gy, icol);
}

void draw_picture(const CyclicPicture& s, const RollingColours& c) {
  draw_circle_with_centre(s.fx, s.fy, s.p, c.fixed_moving);
  draw_circle_with_centre(s.cx, s.cy, std::abs(s.h), c.moving);
  draw_generator(s, c.moving);
}

// Only what changed is erased and drawn anew: each circle when its radius or centre moved.
void redraw(const CyclicPicture& shown, const CyclicPicture& next, const RollingColours& c) {
  if (shown.p != next.p) {
    draw_circle_with_centre(shown.fx, shown.fy, shown.p, c.fixed_moving);
    draw_circle_with_centre(next.fx, next.fy, next.p, c.fixed_moving);
  }
  if (shown.cy != next.cy || shown.h != next.h) {
    draw_circle_with_centre(shown.cx, shown.cy, std::abs(shown.h), c.moving);
    draw_circle_with_centre(next.cx, next.cy, std::abs(next.h), c.moving);
  }
  draw_generator(shown, c.moving);
  draw_generator(next, c.moving);
}

// Applies one key; false when it changes nothing (a refused step, or the rules led back).
bool apply_key(int inx, int iny, int iy, int ipm, int iact) {
  float p = slot(cyclic_slot::fixed_radius);
  float h = slot(cyclic_slot::moving_radius);
  step_fixed_radius(p, h, iny);
  step_moving_radius(p, h, inx);
  float dist = slot(cyclic_slot::point_distance) + static_cast<float>(iy);
  float radius = slot(cyclic_slot::circle_radius) +
                 (generator.slot[generator_kind] == 0 ? static_cast<float>(ipm) : 0.0f);
  if (dist < 0.0f || radius < 0.0f) return false;
  bool tab = iact == action_tab;
  if (!tab && p == slot(cyclic_slot::fixed_radius) && h == slot(cyclic_slot::moving_radius) &&
      dist == slot(cyclic_slot::point_distance) && radius == slot(cyclic_slot::circle_radius))
    return false;
  slot(cyclic_slot::fixed_radius) = p;
  slot(cyclic_slot::moving_radius) = h;
  slot(cyclic_slot::point_distance) = dist;
  slot(cyclic_slot::circle_radius) = radius;
  if (tab) generator.slot[generator_kind] = 1 - generator.slot[generator_kind];
  return true;
}

}  // namespace

void define_cyclic_motion() {
  if (generator.slot[generator_kind] == 1) {
    generator.slot[generator_kind] = 0;
    slot(cyclic_slot::circle_radius) = 0.0f;
  }
  RollingColours c{};
  compute_rolling_colours(c);
  begin_rolling_setup(title_cyclic, prompt_cyclic_setup);
  set_write_mode(6);
  // The start is placed at once, so that a motion right after it starts from these radii.
  place_cyclic_start();
  CyclicPicture shown{};
  take_picture(shown);
  draw_picture(shown, c);
  for (;;) {
    int inx = 0;
    int iny = 0;
    int iy = 0;
    int ipm = 0;
    int iact = 0;
    read_key_radius_num_both(inx, iny, iy, ipm, iact);
    if (iact == action_enter || iact == action_esc) break;
    if (!apply_key(inx, iny, iy, ipm, iact)) continue;
    place_cyclic_start();
    write_cyclic_readout();
    CyclicPicture next{};
    take_picture(next);
    redraw(shown, next, c);
    shown = next;
  }
  set_write_mode(3);
}
