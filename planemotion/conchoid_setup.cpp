// conchoid_setup.cpp -- the conchoid motion's set-up: keypad 2/8 move A up and down the axis,
// the arrows move the generating point, + and - change the generating circle's radius.
#include "conchoid.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"
#include "screen.h"

namespace {

constexpr float setup_step = 5.0f;

float& slot(int i) { return mechanism.slot[i]; }

void draw_fixed_parts(const SchemeColours& c) {
  float cx = slot(conchoid_slot::centre_x), cy = slot(conchoid_slot::centre_y),
        r = slot(conchoid_slot::radius);
  draw_hollow_circle(cx, cy, r, c.fixed);
  draw_big_marker(cx, cy, c.fixed);
  draw_big_marker(cx, cy + r, c.axis);
  draw_line(cx, cy + r + 2.5f * r, cx, cy + r - 4.5f * r, 1, c.axis);
}

// The generating point in the start position, with its circle and its arm to the axis.
void draw_generator(int icol) {
  float gx = slot(conchoid_slot::centre_x) + slot(conchoid_slot::point_across);
  float gy = slot(conchoid_slot::centre_y) + slot(conchoid_slot::radius) + slot(conchoid_slot::point_along);
  draw_joint(gx, gy, icol);
  if (slot(conchoid_slot::circle_radius) > 0.0f)
    draw_circle(gx, gy, slot(conchoid_slot::circle_radius), icol);
  if (slot(conchoid_slot::point_across) != 0.0f)
    draw_line(slot(conchoid_slot::centre_x), gy, gx, gy, 1, icol);
}

// The limits in the order they are tested; a change beyond one is refused.
bool change_allowed(float ay, float offset, float radius) {
  float cy = slot(conchoid_slot::centre_y), r = slot(conchoid_slot::radius);
  if (ay > cy) return false;
  if (ay < cy + r - slot(conchoid_slot::rod_length)) return false;
  if (radius < 0.0f) return false;
  if (offset > 2.5f * r) return false;
  return offset >= -4.5f * r;
}

}  // namespace

void define_conchoid_motion() {
  SchemeColours c{};
  compute_scheme_colours(c);
  int a_colour = xor_colour(colours.slot[colour_fixed], colours.slot[colour_background]);
  begin_scheme_setup(title_conchoid, prompt_conchoid_setup, false);
  draw_fixed_parts(c);
  set_write_mode(6);
  draw_joint(slot(conchoid_slot::a_x), slot(conchoid_slot::a_y), a_colour);
  draw_generator(c.moving);
  for (;;) {
    int iny = 0, ix = 0, iy = 0, ipm = 0, iact = 0;
    read_key_radius_num_vertical(iny, ix, iy, ipm, iact);
    if (iact == action_enter || iact == action_esc) break;
    if (iact == action_tab) continue;  // no generating segment in this topic
    float ay = slot(conchoid_slot::a_y) + setup_step * iny;
    float across = slot(conchoid_slot::point_across) + setup_step * ix;
    float along = slot(conchoid_slot::point_along) + setup_step * iy;
    float radius = slot(conchoid_slot::circle_radius) + setup_step * ipm;
    if (!change_allowed(ay, along, radius)) {
      sound_bell();
      continue;
    }
    if (iny != 0) {
      draw_joint(slot(conchoid_slot::a_x), slot(conchoid_slot::a_y), a_colour);
      slot(conchoid_slot::a_y) = ay;
      draw_joint(slot(conchoid_slot::a_x), slot(conchoid_slot::a_y), a_colour);
      continue;
    }
    draw_generator(c.moving);
    slot(conchoid_slot::point_across) = across;
    slot(conchoid_slot::point_along) = along;
    slot(conchoid_slot::circle_radius) = radius;
    draw_generator(c.moving);
  }
  set_write_mode(3);
}
