// involute.cpp -- a string unwound from the conic: its end traces the involute. Insert fastens
// the string at the point (on) or winds it back and returns the point there (off).
#include <cmath>
#include <utility>

#include "conic_drawing.h"
#include "conic_points.h"
#include "constructions.h"
#include "curves_frame.h"
#include "draw.h"
#include "geometry.h"
#include "gks.h"
#include "keys.h"
#include "records.h"
#include "screen.h"

namespace {

constexpr int trace_colour = 9;
constexpr float farthest_parameter = 100000.0f;

// The involute's trace stays on screen: drawn in overwrite mode inside the exclusive-or loop.
void trace_to(float x, float y) {
  set_write_mode(3);
  pen_line_to(x, y, 1, trace_colour);
  set_write_mode(6);
}

// The string from the curve point to its end, or the point alone while nothing is unwound.
void draw_string(float px, float py, float qx, float qy, bool unwinding, int string_colour) {
  if (unwinding) {
    draw_joint(qx, qy, string_colour);
    draw_line(px, py, qx, qy, 1, string_colour);
  } else {
    draw_joint(px, py, xor_colour(4, 7));
  }
}

// The arc between two stored points, as the sum of the chords between them.
float chord_length(int from, int to) {
  if (from > to) std::swap(from, to);
  float sum = 0.0f;
  const CurvePoints& c = curve_points;
  for (int i = from; i < to; ++i) sum += distance_2d(c.x[i], c.y[i], c.x[i + 1], c.y[i + 1]);
  return sum;
}

}  // namespace

void construct_ellipse_involute() {
  const float a = curve_params.semi_axis_a;
  const float b = curve_params.semi_axis_b;
  const float step = 2.0f * std::atan(1.0f) / static_cast<float>(curve_params.steps);
  const int string_colour = xor_colour(15, 7);
  show_curves_prompt(prompt_involute);
  set_write_mode(6);
  float t = std::atan(1.0f);
  float t0 = t, length = 0.0f, prev_x = 0.0f, prev_y = 0.0f;
  bool unwinding = false;
  int action = 0, ix = 0;
  do {
    const float px = a * std::cos(t), py = b * std::sin(t);
    float qx = px, qy = py;
    if (unwinding) {
      length += static_cast<float>(ix) * distance_2d(px, py, prev_x, prev_y);
      const float tx = -a * std::sin(t), ty = b * std::cos(t);
      const float tl = std::sqrt(tx * tx + ty * ty);
      qx = px + length * tx / tl;
      qy = py + length * ty / tl;
      trace_to(qx, qy);
      prev_x = px, prev_y = py;
    }
    draw_string(px, py, qx, qy, unwinding, string_colour);
    read_key_move(action, ix);
    draw_string(px, py, qx, qy, unwinding, string_colour);
    if (action == action_insert) {
      unwinding = !unwinding;
      if (unwinding) {
        t0 = t, length = 0.0f;
        pen_line_to(px, py, 0, trace_colour);
        prev_x = px, prev_y = py;
      } else {
        t = t0;
      }
    }
    t -= static_cast<float>(ix) * step;
  } while (action != action_enter && action != action_esc && std::abs(t) <= farthest_parameter);
  set_write_mode(3);
}

void construct_open_conic_involute() {
  const int kind = conic_on_screen();
  if (kind != parabola_kind && kind != hyperbola_kind) return;
  const CurvePoints& c = curve_points;
  const int count = right_branch_count();
  const int string_colour = xor_colour(11, 7);
  show_curves_prompt(prompt_involute);
  if (kind == hyperbola_kind) hide_left_branch();
  set_write_mode(6);
  int k = curve_params.steps / 2, k0 = k;
  bool unwinding = false;
  int action = 0;
  do {
    float qx = c.x[k], qy = c.y[k];
    if (unwinding) {
      const float sigma = k > k0 ? 1.0f : k < k0 ? -1.0f : 0.0f;
      const float rho = distance_2d(c.x[k], c.y[k], c.xe[k], c.ye[k]);
      const float f = rho == 0.0f ? 0.0f : chord_length(k0, k) / rho * sigma;
      qx += f * (c.y[k] - c.ye[k]);
      qy += f * (c.xe[k] - c.x[k]);
      trace_to(qx, qy);
    }
    draw_string(c.x[k], c.y[k], qx, qy, unwinding, string_colour);
    int ix = 0;
    read_key_move(action, ix);
    draw_string(c.x[k], c.y[k], qx, qy, unwinding, string_colour);
    if (action == action_insert) {
      unwinding = !unwinding;
      if (unwinding) {
        k0 = k;
        pen_line_to(c.x[k], c.y[k], 0, trace_colour);
      } else {
        k = k0;
      }
    } else if (k - ix >= 1 && k - ix <= count) {
      k -= ix;
    }
  } while (action != action_enter && action != action_esc);
  set_write_mode(3);
}
