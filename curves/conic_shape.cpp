// conic_shape.cpp -- the shape change: the arrows change the semi-axes (or the parameter) in steps
// of 2.5, a quick point set redrawn at each step; a key that would leave the limits does nothing.
#include "conic_drawing.h"
#include "conic_points.h"
#include "constructions.h"
#include "curves_frame.h"
#include "keys.h"
#include "records.h"

namespace {

constexpr float shape_step = 2.5f;
constexpr float least_semi_axis = 10.0f;
constexpr float least_parameter = 2.5f;
constexpr float largest_parameter = 150.0f;

bool within(float v, float lo, float hi) { return v >= lo && v <= hi; }

// The shape after one key, or false when the key changes nothing or its new value would leave
// the limits (the shape is then left as it was).
bool next_shape(int kind, int ix, int iy, CurveParams& shape) {
  float a = shape.semi_axis_a, b = shape.semi_axis_b, p = shape.parameter_p;
  if (kind == parabola_kind) {
    p += static_cast<float>(ix) * shape_step;
    if (ix == 0 || !within(p, least_parameter, largest_parameter)) return false;
  } else if (ix != 0) {
    a += static_cast<float>(ix) * shape_step;
    const float a_max = kind == ellipse_kind ? shape.x_limit : shape.x_limit - 10.0f;
    if (!within(a, least_semi_axis, a_max)) return false;
    // The ellipse keeps a >= b: the other axis follows.
    if (kind == ellipse_kind && a < b) b = a;
  } else if (iy != 0) {
    b += static_cast<float>(iy) * shape_step;
    if (!within(b, least_semi_axis, shape.y_limit)) return false;
    if (kind == ellipse_kind && b > a) a = b;
  } else {
    return false;
  }
  shape.semi_axis_a = a, shape.semi_axis_b = b, shape.parameter_p = p;
  return true;
}

}  // namespace

void reshape_conic(int kind) {
  show_curves_prompt(kind == parabola_kind ? prompt_parabola_shape : prompt_axes_shape);
  int action = 0;
  do {
    compute_conic_points(kind, false);
    draw_conic(kind, 12, 8);
    CurveParams next = curve_params;
    int ix = 0, iy = 0;
    for (;;) {
      read_key_shape(ix, iy, action);
      if (action != action_none || next_shape(kind, ix, iy, next)) break;
    }
    draw_conic(kind, 7, 7);
    curve_params = next;
  } while (action == action_none);
}
