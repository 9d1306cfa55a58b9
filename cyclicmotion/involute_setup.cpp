// involute_setup.cpp -- the involute motion's set-up: the base circle's radius r on the keypad,
// the generating point's height h on Up and Down, the generating circle on +/-, and on Tab the
// generating segment's length and angle.
#include <cmath>

#include "cyclicmotion_frame.h"
#include "draw.h"
#include "gks.h"
#include "involute.h"
#include "keys.h"
#include "records.h"
#include "rolling_motion.h"
#include "screen.h"

namespace {

constexpr float setup_step = 2.5f;
constexpr float turn_step = 0.08726646f;  // 5 degrees

float& slot(int i) { return mechanism.slot[i]; }

// What one drawing of the set-up figure was made from, so that it is erased exactly as drawn.
struct InvolutePicture {
  float bx, by, r;  // the base circle
  float kx, ky;     // the first contact point, on the line
  float gx, gy;     // the generating point
  float radius;     // generating circle
  int kind;         // 0 point or circle, 1 segment
  float half;       // the segment's half length
  float angle;      // and its angle, clockwise from the line
};

void take_picture(InvolutePicture& s) {
  float ky = involute_line_y;
  s = {slot(involute_slot::centre_x),
       slot(involute_slot::centre_y),
       slot(involute_slot::radius),
       slot(involute_slot::centre_x),
       ky,
       slot(involute_slot::centre_x),
       ky + slot(involute_slot::point_height),
       slot(involute_slot::circle_radius),
       generator.slot[generator_kind],
       slot(involute_slot::half_length),
       slot(involute_slot::segment_angle)};
}

bool same_circle(const InvolutePicture& a, const InvolutePicture& b) {
  return a.bx == b.bx && a.by == b.by && a.r == b.r;
}

bool same_generator(const InvolutePicture& a, const InvolutePicture& b) {
  return a.gx == b.gx && a.gy == b.gy && a.radius == b.radius && a.kind == b.kind;
}

void draw_base_circle(const InvolutePicture& s, int icol) {
  draw_circle(s.bx, s.by, s.r, icol);
  draw_joint(s.bx, s.by, icol);
}

void draw_generator(const InvolutePicture& s, int icol) {
  if (s.gy != s.ky) draw_line(s.kx, s.ky, s.gx, s.gy, 1, icol);
  if (s.kind == 1) return;
  if (s.radius > 0.0f) draw_circle(s.gx, s.gy, s.radius, icol);
  draw_joint(s.gx, s.gy, icol);
}

void draw_segment(const InvolutePicture& s, int icol) {
  float dx = s.half * std::cos(s.angle);
  float dy = -s.half * std::sin(s.angle);
  if (s.half == 0.0f) return;
  draw_line(s.gx - dx, s.gy - dy, s.gx + dx, s.gy + dy, 1, icol);
}

// Erases what changed between two drawings of the figure and draws it anew.
void redraw(const InvolutePicture& shown, const InvolutePicture& next, const RollingColours& c) {
  if (!same_circle(shown, next)) {
    draw_base_circle(shown, c.fixed_moving);
    draw_base_circle(next, c.fixed_moving);
  }
  if (!same_generator(shown, next)) {
    draw_generator(shown, c.moving);
    draw_generator(next, c.moving);
  }
}

// The circle hangs from the line: its top, the first contact point, stays on y = 20.
void apply_step(int inum, int iy, int ipm) {
  slot(involute_slot::radius) += setup_step * static_cast<float>(inum);
  slot(involute_slot::point_height) += setup_step * static_cast<float>(iy);
  slot(involute_slot::circle_radius) += setup_step * static_cast<float>(ipm);
  slot(involute_slot::centre_y) = involute_line_y - slot(involute_slot::radius);
}

// Left and Right have no meaning here; they are read past like an unknown key.
bool step_allowed(int inum, int ix, int ipm) {
  float r = slot(involute_slot::radius) + setup_step * static_cast<float>(inum);
  return ix == 0 && r >= 2.5f && r <= 30.0f &&
         slot(involute_slot::circle_radius) + setup_step * static_cast<float>(ipm) >= 0.0f;
}

// The segment loop: true when Enter or Esc ends the whole set-up, false when Tab returns to the
// point. A generating circle gives way to the segment.
bool define_segment(InvolutePicture& shown, const RollingColours& c) {
  show_cyclicmotion_prompt(prompt_involute_segment);
  slot(involute_slot::circle_radius) = 0.0f;
  generator.slot[generator_kind] = 1;
  InvolutePicture next{};
  take_picture(next);
  redraw(shown, next, c);
  shown = next;
  draw_segment(shown, c.setup_segment);
  for (;;) {
    int ix = 0;
    int iy = 0;
    int iact = 0;
    do {
      read_key_arrows(ix, iy, iact);
    } while (slot(involute_slot::half_length) + setup_step * static_cast<float>(ix) < 0.0f);
    if (iact == action_enter || iact == action_esc) {
      generator.slot[generator_kind] = slot(involute_slot::half_length) < 2.5f ? 0 : 1;
      return true;
    }
    draw_segment(shown, c.setup_segment);
    if (iact == action_tab) break;
    slot(involute_slot::half_length) += setup_step * static_cast<float>(ix);
    slot(involute_slot::segment_angle) += turn_step * static_cast<float>(iy);
    take_picture(shown);
    draw_segment(shown, c.setup_segment);
  }
  generator.slot[generator_kind] = 0;
  take_picture(next);
  redraw(shown, next, c);
  shown = next;
  show_cyclicmotion_prompt(prompt_rolling_setup);
  return false;
}

}  // namespace

void define_involute_motion() {
  if (generator.slot[generator_kind] == 1) {
    generator.slot[generator_kind] = 0;
    slot(involute_slot::circle_radius) = 0.0f;
  }
  RollingColours c{};
  compute_rolling_colours(c);
  begin_rolling_setup(title_involute, prompt_rolling_setup);
  draw_line(slot(involute_slot::centre_x) - slot(involute_slot::line_half_length), involute_line_y,
            slot(involute_slot::centre_x) + slot(involute_slot::line_half_length), involute_line_y, 1,
            colours.slot[colour_moving]);
  set_write_mode(6);
  apply_step(0, 0, 0);
  InvolutePicture shown{};
  take_picture(shown);
  draw_base_circle(shown, c.fixed_moving);
  draw_generator(shown, c.moving);
  for (;;) {
    int inum = 0;
    int ix = 0;
    int iy = 0;
    int ipm = 0;
    int iact = 0;
    do {
      read_key_radius_num_vertical(inum, ix, iy, ipm, iact);
    } while (!step_allowed(inum, ix, ipm));
    if (iact == action_enter || iact == action_esc) break;
    if (iact == action_tab) {
      if (define_segment(shown, c)) break;
      continue;
    }
    apply_step(inum, iy, ipm);
    InvolutePicture next{};
    take_picture(next);
    redraw(shown, next, c);
    shown = next;
  }
  set_write_mode(3);
}
