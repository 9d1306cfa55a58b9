// cycloidal_setup.cpp -- the cycloidal motion's set-up: the rolling circle's radius r on the
// keypad, the generating point's distance h on the arrows, the generating circle on +/-, Tab for
// the segment.
#include "cyclicmotion_frame.h"
#include "cycloidal.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "records.h"
#include "rolling_motion.h"
#include "screen.h"

namespace {

constexpr float setup_step = 2.5f;

float& slot(int i) { return mechanism.slot[i]; }

// What one drawing of the set-up figure was made from, so that it is erased exactly as drawn.
struct CycloidalPicture {
  float cx, cy, r;  // the rolling circle
  float gx, gy, h;  // the generating point
  float radius;     // generating circle
  float half;       // half length of the generating segment
  int kind;         // 0 point or circle, 1 segment
};

void take_picture(CycloidalPicture& s) {
  s = {slot(cycloidal_slot::centre_x),
       slot(cycloidal_slot::centre_y),
       slot(cycloidal_slot::radius),
       slot(cycloidal_slot::centre_x),
       slot(cycloidal_slot::centre_y) + slot(cycloidal_slot::point_height),
       slot(cycloidal_slot::point_height),
       slot(cycloidal_slot::circle_radius),
       slot(cycloidal_slot::half_length),
       generator.slot[generator_kind]};
}

bool same_circle(const CycloidalPicture& a, const CycloidalPicture& b) {
  return a.cx == b.cx && a.cy == b.cy && a.r == b.r;
}

void draw_rolling_circle(const CycloidalPicture& s, int icol) {
  draw_circle(s.cx, s.cy, s.r, icol);
  draw_joint(s.cx, s.cy, icol);
}

void draw_generator(const CycloidalPicture& s, int icol) {
  if (s.h != 0.0f) draw_line(s.cx, s.cy, s.gx, s.gy, 1, icol);
  if (s.kind == 1) {
    draw_line(s.gx - s.half, s.gy, s.gx + s.half, s.gy, 1, icol);
    return;
  }
  if (s.radius > 0.0f) draw_circle(s.gx, s.gy, s.radius, icol);
  if (s.h > 1.0f) draw_joint(s.gx, s.gy, icol);
}

// The circle stands on the line, and the segment reaches 5 beyond the circle's radius.
void apply_step(int inum, int iarrow, int ipm) {
  slot(cycloidal_slot::point_height) += setup_step * static_cast<float>(iarrow);
  slot(cycloidal_slot::radius) += setup_step * static_cast<float>(inum);
  slot(cycloidal_slot::half_length) = slot(cycloidal_slot::radius) + 5.0f;
  if (generator.slot[generator_kind] == 0)
    slot(cycloidal_slot::circle_radius) += setup_step * static_cast<float>(ipm);
  slot(cycloidal_slot::centre_y) = slot(cycloidal_slot::line_y) + slot(cycloidal_slot::radius);
}

bool step_allowed(int inum, int iarrow, int ipm) {
  float r = slot(cycloidal_slot::radius) + setup_step * static_cast<float>(inum);
  return slot(cycloidal_slot::circle_radius) + setup_step * static_cast<float>(ipm) >= 0.0f &&
         slot(cycloidal_slot::point_height) + setup_step * static_cast<float>(iarrow) >= 0.0f && r >= 2.5f &&
         r <= 30.0f;
}

void draw_fixed_line() {
  draw_line(slot(cycloidal_slot::line_x) - slot(cycloidal_slot::line_half_length),
            slot(cycloidal_slot::line_y),
            slot(cycloidal_slot::line_x) + slot(cycloidal_slot::line_half_length),
            slot(cycloidal_slot::line_y), 1, colours.slot[colour_fixed]);
}

}  // namespace

void define_cycloidal_motion() {
  if (generator.slot[generator_kind] == 1) {
    generator.slot[generator_kind] = 0;
    slot(cycloidal_slot::circle_radius) = 0.0f;
  }
  RollingColours c{};
  compute_rolling_colours(c);
  begin_rolling_setup(title_cycloidal, prompt_rolling_setup);
  draw_fixed_line();
  set_write_mode(6);
  apply_step(0, 0, 0);
  CycloidalPicture shown{};
  take_picture(shown);
  draw_generator(shown, c.moving);
  draw_rolling_circle(shown, c.moving);
  for (;;) {
    int inum = 0;
    int ix = 0;
    int iy = 0;
    int ipm = 0;
    int iact = 0;
    // Left and Right change h as Down and Up do.
    do {
      read_key_radius_num_vertical(inum, ix, iy, ipm, iact);
    } while (!step_allowed(inum, ix + iy, ipm));
    if (iact == action_enter || iact == action_esc) break;
    if (iact == action_tab) generator.slot[generator_kind] = 1 - generator.slot[generator_kind];
    apply_step(inum, ix + iy, ipm);
    CycloidalPicture next{};
    take_picture(next);
    draw_generator(shown, c.moving);
    if (!same_circle(shown, next)) {
      draw_rolling_circle(shown, c.moving);
      draw_rolling_circle(next, c.moving);
    }
    draw_generator(next, c.moving);
    shown = next;
  }
  set_write_mode(3);
}
