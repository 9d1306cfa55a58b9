// offset_curve.cpp -- the offset curve: each stored point moved along its normal by d, drawn in
// exclusive-or while d changes, with the envelope of circles as its companion display.
#include "offset_curve.h"

#include "conic_drawing.h"
#include "conic_points.h"
#include "curves_frame.h"
#include "draw.h"
#include "envelope_of_circles.h"
#include "geometry.h"
#include "gks.h"
#include "keys.h"
#include "readout.h"
#include "records.h"
#include "screen.h"

namespace {

constexpr float start_distance = 10.0f;
constexpr float distance_step = 2.5f;

int offset_count(int kind) {
  if (kind == ellipse_kind) return curve_params.point_count;
  return right_branch_count();
}

void write_offset_readout(int kind, float d) {
  if (kind == parabola_kind)
    write_readout("p,d =", {curve_params.parameter_p, d});
  else
    write_readout("a,b,d =", {curve_params.semi_axis_a, curve_params.semi_axis_b, d});
}

// After the envelope the screen is drawn afresh: the curve comes back whole.
void redraw_conic(int kind) {
  clear_drawing_area();
  draw_conic(kind, 12, 8);
  draw_curves_title(kind, 12);
}

}  // namespace

void offset_point(int i, float d, float& qx, float& qy) {
  const CurvePoints& c = curve_points;
  float rho = distance_2d(c.x[i], c.y[i], c.xe[i], c.ye[i]);
  float f = rho == 0.0f ? 0.0f : d / rho;
  qx = c.x[i] + (c.x[i] - c.xe[i]) * f;
  qy = c.y[i] + (c.y[i] - c.ye[i]) * f;
}

void draw_offset_curve(float d, int count, int icol) {
  if (count > curve_points_max) count = curve_points_max;
  GSMK(1);
  GSPMCI(icol);
  for (int i = 1; i <= count; ++i) {
    float qx = 0, qy = 0;
    offset_point(i, d, qx, qy);
    pen_line_to(qx, qy, i - 1, icol);
    GPM(1, &qx, &qy);
  }
  if (conic_on_screen() == ellipse_kind) pen_line_to(curve_points.x[1] + d, 0.0f, 1, icol);
}

float offset_lower_limit(float a, float b) {
  float q = a / b;
  int n = static_cast<int>((q - 10.0f) * (q - 10.0f) * 0.25f + 1.75f);
  return -b * static_cast<float>(n);
}

void construct_offset_curve() {
  const int kind = conic_on_screen();
  if (kind == 0) return;
  const int offset_colour = xor_colour(9, 7);
  const int circle_colour = xor_colour(15, 7);
  float d = start_distance;
  show_curves_prompt(prompt_offset);
  const int count = offset_count(kind);
  if (kind == hyperbola_kind) hide_left_branch();
  set_write_mode(6);
  int action = 0;
  do {
    draw_offset_curve(d, count, offset_colour);
    write_offset_readout(kind, d);
    int direction = 0;
    read_key_move(action, direction);
    if (action == action_insert) {
      set_write_mode(3);
      show_curves_prompt(prompt_envelope);
      set_write_mode(6);
      show_envelope_of_circles(d, count, circle_colour);
      set_write_mode(3);
      // The fill would cut the accents of the band's text where they reach above it: the prompt
      // comes after the picture.
      redraw_conic(kind);
      show_curves_prompt(prompt_offset);
      set_write_mode(6);
    } else {
      draw_offset_curve(d, count, offset_colour);
    }
    d += static_cast<float>(direction) * distance_step;
    if (kind == ellipse_kind) {
      float least = offset_lower_limit(curve_params.semi_axis_a, curve_params.semi_axis_b);
      if (least > d) d = least;
    }
  } while (action != action_enter && action != action_esc);
  set_write_mode(3);
  // The box clears the console readout area.
  blank_readout_line();
  fill_box(-120.0f, 79.0f, 80.0f, 6.0f, 1, 7);
}
