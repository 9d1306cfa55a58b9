// conic_points.cpp -- the conics as stored points: each point with its centre of curvature, from
// the conic's parametric form; the open conics are computed on one half and mirrored.
#include "conic_points.h"

#include <algorithm>
#include <cmath>

#include "records.h"

namespace {

// The largest step count whose points fit in curve_points (the hyperbola's 4 K + 2).
constexpr int most_steps = (curve_points_max - 2) / 4;

// At least one step keeps the divisions by the step count defined; the upper bound keeps the
// largest set inside curve_points.
int clamp_steps(int k) { return std::clamp(k, 1, most_steps); }

int steps_of(bool full) { return clamp_steps(full ? curve_params.steps : curve_params.coarse_steps); }

// Points k + 2 .. 2 k + 1 are points k .. 1 mirrored in the x axis.
void mirror_lower_half(int k) {
  CurvePoints& c = curve_points;
  for (int m = 1; m <= k; ++m) {
    // Point k + 1 is the vertex and is not copied. With k = 2, point 2 goes to 4 and point 1 to 5.
    int from = k + 1 - m;
    int to = k + 1 + m;
    c.x[to] = c.x[from];
    c.y[to] = -c.y[from];
    c.xe[to] = c.xe[from];
    c.ye[to] = -c.ye[from];
  }
}

}  // namespace

void compute_ellipse_points(bool with_centres) {
  CurvePoints& c = curve_points;
  const float a = curve_params.semi_axis_a;
  const float b = curve_params.semi_axis_b;
  const int n = clamp_steps(curve_params.steps);
  curve_params.point_count = 4 * n;
  const float dt = 8.0f * std::atan(1.0f) / static_cast<float>(4 * n);
  // The closing point at t = 2 pi repeats the first one. It lies beyond point_count, which must
  // stay 4 N for conic_on_screen.
  const int last = with_centres ? 4 * n + 1 : 4 * n;
  for (int i = 1; i <= last; ++i) {
    float t = static_cast<float>(i - 1) * dt;
    float co = std::cos(t);
    float si = std::sin(t);
    c.x[i] = a * co;
    c.y[i] = b * si;
    if (!with_centres) continue;
    // q is the squared length of the tangent vector and scales the step along the normal to the
    // centre of curvature. At t = 0 with a = 50, b = 30, q = 900 and the centre is at x = 50 - 18
    // = 32.
    float q = a * a * si * si + b * b * co * co;
    c.xe[i] = c.x[i] - co * q / a;
    c.ye[i] = c.y[i] - si * q / b;
  }
}

void compute_parabola_points(bool with_centres) {
  CurvePoints& c = curve_points;
  const float p = curve_params.parameter_p;
  const float x0 = parabola_vertex_x;
  const int k = steps_of(with_centres);
  curve_params.point_count = 2 * k + 1;
  // The half curve stops at the x limit or the y limit, whichever comes first. An x limit left of
  // the vertex counts as 0 under the root, and all points then fall on the vertex.
  const float ymax =
      std::min(std::sqrt(2.0f * p * std::max(curve_params.x_limit - x0, 0.0f)), curve_params.y_limit);
  for (int j = 0; j <= k; ++j) {
    float y = static_cast<float>(j) * ymax / static_cast<float>(k);
    // Indices run downwards as y grows: the vertex goes to k + 1 and the top end to 1, the order
    // mirror_lower_half expects.
    int i = k + 1 - j;
    c.x[i] = x0 + y * y / (2.0f * p);
    c.y[i] = y;
    if (!with_centres) continue;
    c.xe[i] = x0 + p + 1.5f * y * y / p;
    c.ye[i] = -y * y * y / (p * p);
  }
  mirror_lower_half(k);
}

void compute_hyperbola_points(bool with_centres) {
  CurvePoints& c = curve_points;
  const float a = curve_params.semi_axis_a;
  const float b = curve_params.semi_axis_b;
  const int k = steps_of(with_centres);
  const int branch = 2 * k + 1;
  curve_params.point_count = 2 * branch;
  // arcosh and arsinh as logarithms; the x limit never lies inside the vertex.
  const float xr = std::max(curve_params.x_limit / a, 1.0f);
  const float yr = curve_params.y_limit / b;
  // Both limits are turned into the parameter u, from x = a cosh u and y = b sinh u; the smaller u
  // keeps the branch inside both.
  const float umax =
      std::min(std::log(xr + std::sqrt(xr * xr - 1.0f)), std::log(yr + std::sqrt(yr * yr + 1.0f)));
  for (int i = 1; i <= k + 1; ++i) {
    float u = umax * static_cast<float>(k + 1 - i) / static_cast<float>(k);
    float ch = std::cosh(u);
    float sh = std::sinh(u);
    c.x[i] = a * ch;
    c.y[i] = b * sh;
    if (!with_centres) continue;
    float q = a * a * sh * sh + b * b * ch * ch;
    c.xe[i] = c.x[i] + ch * q / a;
    c.ye[i] = c.y[i] - sh * q / b;
  }
  mirror_lower_half(k);
  // The left branch mirrors the finished right one in the y axis, so this must follow
  // mirror_lower_half. Point i and point branch + i lie at the same height.
  for (int i = 1; i <= branch; ++i) {
    c.x[branch + i] = -c.x[i];
    c.y[branch + i] = c.y[i];
    c.xe[branch + i] = -c.xe[i];
    c.ye[branch + i] = c.ye[i];
  }
}

void compute_conic_points(int kind, bool with_centres) {
  if (kind == ellipse_kind) compute_ellipse_points(with_centres);
  if (kind == parabola_kind) compute_parabola_points(with_centres);
  if (kind == hyperbola_kind) compute_hyperbola_points(with_centres);
}

int conic_on_screen() {
  const int n = curve_params.steps;
  const int count = curve_params.point_count;
  // With 10 steps the full counts are 40, 21 and 42, which cannot coincide. A quick set is counted
  // by coarse_steps and so is not told reliably here.
  if (count == 4 * n) return ellipse_kind;
  if (count == 2 * n + 1) return parabola_kind;
  if (count == 4 * n + 2) return hyperbola_kind;
  return 0;
}

int right_branch_count() { return 2 * clamp_steps(curve_params.steps) + 1; }

int wrap_point_index(int k, int count) {
  if (count < 1) return 1;
  // An overshoot of any size lands on the end point itself, with no remainder carried over: 12 in
  // 1..10 gives 1. An empty set gives 1.
  if (k < 1) return count;
  if (k > count) return 1;
  return k;
}
