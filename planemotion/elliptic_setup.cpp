// elliptic_setup.cpp -- the elliptic motion's set-up: keypad 4/6 turn the second guide, the arrows
// move the generating point, + and - change its circle; Tab turns to the generating segment (Up
// and Down extend the bar) and back. Each loop erases its own figure before the other one is drawn.
#include <cmath>
#include <numbers>

#include "draw.h"
#include "elliptic.h"
#include "gks.h"
#include "keys.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"
#include "screen.h"

namespace {

constexpr float radius_step = 2.5f;

float& slot(int i) { return mechanism.slot[i]; }

float coordinate_step() { return slot(elliptic_slot::bar_length) / 24.0f; }

void start_position(EllipticPosition& p) { place_elliptic_bar(std::numbers::pi_v<float> / 2.0f, p); }

void draw_second_guide(int icol) {
  float h = slot(elliptic_slot::guide_half_length), a = slot(elliptic_slot::alpha);
  draw_line(-h * std::cos(a), -h * std::sin(a), h * std::cos(a), h * std::sin(a), 1, icol);
}

// The point loop's figure: the bar, G tied to it and the generating circle.
void draw_point_figure(const SchemeColours& c) {
  EllipticPosition p{};
  start_position(p);
  draw_elliptic_bar(p, c.moving);
  if (slot(elliptic_slot::circle_radius) != 0.0f)
    draw_circle(p.gx, p.gy, slot(elliptic_slot::circle_radius), c.moving);
}

// The segment loop's figure: the ends' joints and the bar extended beyond both.
void draw_segment_figure(const SchemeColours& c) {
  EllipticPosition p{};
  start_position(p);
  draw_joint(p.ax, p.ay, c.moving);
  draw_joint(p.bx, p.by, c.moving);
  draw_line(p.e1x, p.e1y, p.e2x, p.e2y, 1, c.moving);
}

// B must stay within the drawn second guide: |B| = l / |sin alpha| at most its half length.
void turn_second_guide(const SchemeColours& c, int guide_colour, int inx) {
  float alpha = slot(elliptic_slot::alpha) - slot(elliptic_slot::angle_step) * static_cast<float>(inx);
  if (std::fabs(std::sin(alpha)) < slot(elliptic_slot::bar_length) / slot(elliptic_slot::guide_half_length)) {
    sound_bell();
    return;
  }
  draw_second_guide(guide_colour);
  draw_point_figure(c);
  slot(elliptic_slot::alpha) = alpha;
  slot(elliptic_slot::cot_alpha) = elliptic_cotangent(alpha);
  draw_second_guide(guide_colour);
  draw_point_figure(c);
}

void move_point(const SchemeColours& c, int ix, int iy) {
  draw_point_figure(c);
  // G = (B_x - slot 6, B_y + slot 7): Right moves it to the right, Up upwards.
  slot(elliptic_slot::point_across) -= coordinate_step() * static_cast<float>(ix);
  slot(elliptic_slot::point_along) += coordinate_step() * static_cast<float>(iy);
  draw_point_figure(c);
}

void change_radius(const SchemeColours& c, int ipm) {
  float radius = slot(elliptic_slot::circle_radius) + radius_step * static_cast<float>(ipm);
  if (radius < 0.0f) return;
  draw_point_figure(c);
  slot(elliptic_slot::circle_radius) = radius;
  draw_point_figure(c);
}

const SchemeSegmentSetup segment_setup{
    prompt_elliptic_setup,    prompt_elliptic_segment, true,
    elliptic_slot::extension, draw_point_figure,       draw_segment_figure};

}  // namespace

void define_elliptic_motion() {
  slot(elliptic_slot::angle_step) = 2.0f * std::numbers::pi_v<float> / elliptic_turn_steps;
  slot(elliptic_slot::cot_alpha) = elliptic_cotangent(slot(elliptic_slot::alpha));
  generator.slot[generator_kind] = 0;
  SchemeColours c{};
  compute_scheme_colours(c);
  int guide_colour = xor_colour(colours.slot[colour_fixed], colours.slot[colour_background]);
  begin_scheme_setup(title_elliptic, prompt_elliptic_setup, false);
  draw_line(-slot(elliptic_slot::guide_half_length), 0.0f, slot(elliptic_slot::guide_half_length), 0.0f, 1,
            colours.slot[colour_fixed]);
  set_write_mode(6);
  draw_second_guide(guide_colour);
  draw_point_figure(c);
  for (;;) {
    int inx = 0, ix = 0, iy = 0, ipm = 0, iact = 0;
    read_key_radius_num_horizontal(inx, ix, iy, ipm, iact);
    if (iact == action_enter || iact == action_esc) break;
    if (iact == action_tab) {
      if (run_scheme_segment_setup(segment_setup, c)) break;
    } else if (inx != 0) {
      turn_second_guide(c, guide_colour, inx);
    } else if (ix != 0 || iy != 0) {
      move_point(c, ix, iy);
    } else if (ipm != 0) {
      change_radius(c, ipm);
    }
  }
  set_write_mode(3);
}
