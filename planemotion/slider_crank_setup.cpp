// slider_crank_setup.cpp -- the slider crank's set-up, in the crank's set-up position: keypad 2/8
// shift the slider line, the arrows move the generating point; Tab turns to the generating
// segment (Left and Right extend the rod) and back. Each loop erases its own figure before the
// other one is drawn.
#include <cmath>
#include <numbers>

#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"
#include "screen.h"
#include "slider_crank.h"

namespace {

constexpr float slider_step = 2.5f;

float& slot(int i) { return mechanism.slot[i]; }

float point_step() { return slot(slider_crank_slot::rod_length) / 16.0f; }

void set_up_position(CrankPosition& p) {
  int iok = 0;
  place_crank(iok, slot(slider_crank_slot::setup_angle), p);
}

void draw_point_figure(const SchemeColours& c) {
  CrankPosition p{};
  set_up_position(p);
  draw_crank_with_point(p, c.moving);
}

// The segment loop's figure: the crank, the joints at K and S and the rod extended beyond both.
void draw_segment_figure(const SchemeColours& c) {
  CrankPosition p{};
  set_up_position(p);
  draw_line(slot(slider_crank_slot::pivot_x), slot(slider_crank_slot::pivot_y), p.kx, p.ky, 1, c.moving);
  draw_joint(p.kx, p.ky, c.moving);
  draw_joint(p.sx, p.sy, c.moving);
  draw_line(p.e1x, p.e1y, p.e2x, p.e2y, 1, c.moving);
}

// The rod must reach the slider line from every point of the crank circle, with a margin.
void shift_slider_line(const SchemeColours& c, int slider_colour, int iny) {
  float h = segment.slot[slider_line_slot::height] + slider_step * static_cast<float>(iny);
  if (std::fabs(h) >
      slot(slider_crank_slot::rod_length) - slot(slider_crank_slot::crank_radius) - slider_step) {
    sound_bell();
    return;
  }
  draw_slider_line(slider_colour);
  draw_point_figure(c);
  segment.slot[slider_line_slot::height] = h;
  draw_slider_line(slider_colour);
  draw_point_figure(c);
}

void move_point(const SchemeColours& c, int ix, int iy) {
  draw_point_figure(c);
  // Right moves G along the rod towards the slider, Up to the right of S->K.
  slot(slider_crank_slot::point_along) -= point_step() * static_cast<float>(ix);
  slot(slider_crank_slot::point_across) += point_step() * static_cast<float>(iy);
  draw_point_figure(c);
}

const SchemeSegmentSetup segment_setup{
    prompt_crank_setup,           prompt_crank_segment, false,
    slider_crank_slot::extension, draw_point_figure,    draw_segment_figure};

}  // namespace

void define_crank_mechanism() {
  slot(slider_crank_slot::angle_step) = 2.0f * std::numbers::pi_v<float> / crank_turn_steps;
  slot(slider_crank_slot::setup_angle) = 5.0f * slot(slider_crank_slot::angle_step);
  generator.slot[generator_kind] = 0;
  SchemeColours c{};
  compute_scheme_colours(c);
  int slider_colour = xor_colour(colours.slot[colour_fixed], colours.slot[colour_background]);
  begin_scheme_setup(title_crank, prompt_crank_setup, false);
  draw_hollow_circle(slot(slider_crank_slot::pivot_x), slot(slider_crank_slot::pivot_y),
                     slot(slider_crank_slot::crank_radius), colours.slot[colour_fixed]);
  draw_big_marker(slot(slider_crank_slot::pivot_x), slot(slider_crank_slot::pivot_y),
                  colours.slot[colour_fixed]);
  set_write_mode(6);
  draw_slider_line(slider_colour);
  draw_point_figure(c);
  for (;;) {
    int iny = 0, ix = 0, iy = 0, ipm = 0, iact = 0;
    read_key_radius_num_vertical(iny, ix, iy, ipm, iact);
    if (iact == action_enter || iact == action_esc) break;
    if (iact == action_tab) {
      if (run_scheme_segment_setup(segment_setup, c)) break;
    } else if (iny != 0) {
      shift_slider_line(c, slider_colour, iny);
    } else if (ix != 0 || iy != 0) {
      move_point(c, ix, iy);
    }
    // + and - have nothing to change here.
  }
  set_write_mode(3);
}
