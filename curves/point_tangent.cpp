// point_tangent.cpp -- a point moved along the conic with its lines to the foci (or to the
// directrix), the ellipse's strip construction, and tangents and normals left where asked for.
#include <cmath>

#include "conic_points.h"
#include "constructions.h"
#include "curves_frame.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "records.h"
#include "screen.h"
#include "tangent_normal.h"

namespace {

constexpr int dashed = 2, dotted = 3;

// |v| with the sign of s, plus for s = 0.
float with_sign_of(float v, float s) { return s >= 0.0f ? std::abs(v) : -std::abs(v); }

float focus_distance(int kind) {
  float a = curve_params.semi_axis_a;
  float b = curve_params.semi_axis_b;
  if (kind == ellipse_kind) return std::sqrt(std::abs(a * a - b * b));
  return std::sqrt(a * a + b * b);
}

void draw_foci(int kind) {
  if (kind == parabola_kind) {
    float p = curve_params.parameter_p;
    float x0 = parabola_vertex_x;
    draw_big_marker(x0 + p / 2, 0.0f, 0);
    draw_line(x0 - p / 2, -60.0f, x0 - p / 2, 60.0f, dotted, 0);
    return;
  }
  float e = focus_distance(kind);
  draw_big_marker(e, 0.0f, 0);
  draw_big_marker(-e, 0.0f, 0);
}

struct PointColours {
  int point;      // the moving point and the strip's joints
  int auxiliary;  // focal lines and the strip
  int tangent;    // tangents and normals
};

void draw_strip(float x, float y, const PointColours& col) {
  float q1y = 0, q2x = 0;
  strip_points(x, y, curve_params.semi_axis_a, curve_params.semi_axis_b, q1y, q2x);
  draw_joint(0.0f, q1y, col.point);
  draw_joint(q2x, 0.0f, col.point);
  draw_line(x, y, q2x, 0.0f, dotted, col.auxiliary);
  draw_line(q2x, 0.0f, 0.0f, q1y, 1, col.auxiliary);
}

// The moving part: the point, its two dashed lines and, when asked, the strip.
void draw_point_figure(int kind, int k, bool strip, const PointColours& col) {
  float x = curve_points.x[k];
  float y = curve_points.y[k];
  draw_joint(x, y, col.point);
  if (kind == parabola_kind) {
    float p = curve_params.parameter_p;
    float x0 = parabola_vertex_x;
    draw_line(x0 - p / 2, y, x, y, dashed, col.auxiliary);
    draw_line(x0 + p / 2, 0.0f, x, y, dashed, col.auxiliary);
  } else {
    float e = focus_distance(kind);
    draw_line(e, 0.0f, x, y, dashed, col.auxiliary);
    draw_line(-e, 0.0f, x, y, dashed, col.auxiliary);
  }
  if (strip) draw_strip(x, y, col);
}

}  // namespace

void strip_points(float x, float y, float a, float b, float& q1y, float& q2x) {
  q1y = y - with_sign_of(std::sqrt(std::abs(a * a - x * x)), y);
  q2x = with_sign_of(std::sqrt(std::abs((a - b) * (a - b) - q1y * q1y)), x);
}

void construct_point_and_tangent() {
  const int kind = conic_on_screen();
  if (kind == 0) return;
  const PointColours col{xor_colour(4, 7), xor_colour(10, 7), xor_colour(9, 7)};
  show_curves_prompt(kind == ellipse_kind ? prompt_ellipse_point : prompt_point);
  draw_foci(kind);
  set_write_mode(6);
  const int count = curve_params.point_count;
  int k = wrap_point_index(curve_params.steps / 2, count);
  bool strip = false;
  int action = 0;
  do {
    draw_point_figure(kind, k, strip, col);
    int ix = 0;
    read_key_move(action, ix);
    draw_point_figure(kind, k, strip, col);
    if (action == action_move_tab && kind == ellipse_kind) strip = !strip;
    k = wrap_point_index(k - ix, count);
    // Drawn in exclusive-or, a second press at the same point takes it away again.
    if (action == action_insert) draw_tangent_at(k, col.tangent);
    if (action == action_home) draw_normal_at(k, col.tangent);
  } while (action != action_enter && action != action_esc);
  set_write_mode(3);
}
