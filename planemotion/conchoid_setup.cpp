// conchoid_setup.cpp -- the conchoid motion's set-up: keypad 2/8 move A up and down the axis,
// the arrows move the generating point, + and - change the generating circle's radius.
#include "conchoid.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "motion_scheme.h"
#include "records.h"
#include "screen.h"

namespace {

constexpr float setup_step = 5.0f;

float& slot(int i) { return mechanism.slot[i]; }

void draw_fixed_parts(const SchemeColours& c) {
  float cx = slot(3), cy = slot(4), r = slot(5);
  draw_hollow_circle(cx, cy, r, c.fixed);
  draw_big_marker(cx, cy, c.fixed);
  draw_big_marker(cx, cy + r, c.axis);
  draw_line(cx, cy + r + 2.5f * r, cx, cy + r - 4.5f * r, 1, c.axis);
}

// The generating point in the start position, with its circle and its arm to the axis.
void draw_generator(int icol) {
  float gx = slot(3) + slot(6);
  float gy = slot(4) + slot(5) + slot(7);
  draw_joint(gx, gy, icol);
  if (slot(8) > 0.0f) draw_circle(gx, gy, slot(8), icol);
  if (slot(6) != 0.0f) draw_line(slot(3), gy, gx, gy, 1, icol);
}

// The limits in the order they are tested; a change beyond one is refused.
bool change_allowed(float ay, float offset, float radius) {
  float cy = slot(4), r = slot(5);
  if (ay > cy) return false;
  if (ay < cy + r - slot(9)) return false;
  if (radius < 0.0f) return false;
  if (offset > 2.5f * r) return false;
  return offset >= -4.5f * r;
}

}  // namespace

void define_conchoid_motion() {
  SchemeColours c{};
  compute_scheme_colours(c);
  int a_colour = xor_colour(colours.slot[5], colours.slot[1]);
  begin_scheme_setup(2, 3, false);
  draw_fixed_parts(c);
  set_write_mode(6);
  draw_joint(slot(1), slot(2), a_colour);
  draw_generator(c.moving);
  for (;;) {
    int iny = 0, ix = 0, iy = 0, ipm = 0, iact = 0;
    read_key_radius_num_vertical(iny, ix, iy, ipm, iact);
    if (iact == 1 || iact == -1) break;
    if (iact == 2) continue;  // no generating segment in this topic
    float ay = slot(2) + setup_step * iny;
    float across = slot(6) + setup_step * ix;
    float along = slot(7) + setup_step * iy;
    float radius = slot(8) + setup_step * ipm;
    if (!change_allowed(ay, along, radius)) {
      sound_bell();
      continue;
    }
    if (iny != 0) {
      draw_joint(slot(1), slot(2), a_colour);
      slot(2) = ay;
      draw_joint(slot(1), slot(2), a_colour);
      continue;
    }
    draw_generator(c.moving);
    slot(6) = across;
    slot(7) = along;
    slot(8) = radius;
    draw_generator(c.moving);
  }
  set_write_mode(3);
}
