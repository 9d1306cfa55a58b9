// conic_drawing.cpp -- the ellipse, parabola and hyperbola on screen, from curve_points.
#include "conic_drawing.h"

#include <algorithm>

#include "conic_points.h"
#include "draw.h"
#include "gks.h"
#include "readout.h"
#include "records.h"
#include "screen.h"

namespace {

constexpr int solid = 1, dotted = 3, dash_dot = 4;
constexpr float directrix_half_length = 60.0f;

}  // namespace

void clear_drawing_area() {
  blank_readout_line();
  fill_drawing_area(7);
}

void draw_curve_polyline(int first, int count, int icol) {
  // Points are stored from index 1 and a polyline needs two of them. A range that fails the test
  // draws nothing and leaves the line attributes as they were.
  if (count < 2 || first < 1 || first + count - 1 > curve_points_max) return;
  GSLN(solid);
  GSPLCI(icol);
  GPL(count, &curve_points.x[first], &curve_points.y[first]);
}

void draw_ellipse(int icurve, int iaxes) {
  const float a = curve_params.semi_axis_a;
  const float b = curve_params.semi_axis_b;
  write_readout("a,b =", {a, b});
  const int n = std::min(curve_params.point_count, curve_points_max);
  GSLN(solid);
  GSFAIS(0);
  GSFACI(icurve);
  // The hollow fill area joins the last point to the first by itself, so the 4 N counted points
  // suffice without the closing one.
  if (n >= 3) GFA(n, &curve_points.x[1], &curve_points.y[1]);
  draw_big_marker(0.0f, 0.0f, iaxes);
  draw_line(-a, 0.0f, a, 0.0f, dash_dot, iaxes);
  draw_line(0.0f, -b, 0.0f, b, dash_dot, iaxes);
  draw_big_marker(a, 0.0f, icurve);
  draw_big_marker(-a, 0.0f, icurve);
  draw_big_marker(0.0f, b, icurve);
  draw_big_marker(0.0f, -b, icurve);
}

void draw_parabola(int icurve, int iaxes) {
  const float p = curve_params.parameter_p;
  const float x0 = parabola_vertex_x;
  write_readout("p =", {p});
  // Focus and directrix lie p / 2 either side of the vertex: with x0 = -40 and p = 20 the focus is
  // at x = -30, the directrix at x = -50.
  draw_line(x0 - p / 2, 0.0f, x0 + p / 2, 0.0f, dash_dot, iaxes);
  draw_big_marker(x0 + p / 2, 0.0f, iaxes);
  draw_line(x0 - p / 2, -directrix_half_length, x0 - p / 2, directrix_half_length, dotted, iaxes);
  draw_curve_polyline(1, curve_params.point_count, icurve);
  draw_big_marker(x0, 0.0f, icurve);
}

void draw_hyperbola(int icurve, int iaxes) {
  const float a = curve_params.semi_axis_a;
  const float b = curve_params.semi_axis_b;
  write_readout("a,b =", {a, b});
  // The asymptotes end at whichever limit they meet first. With a = 20, b = 40 and limits 100 and
  // 70, the height at x = 100 would be 200, so ya = 70 and xa = 35.
  const float ya = std::min(curve_params.x_limit * b / a, curve_params.y_limit);
  const float xa = a * ya / b;
  draw_line(-xa, -ya, xa, ya, dotted, iaxes);
  draw_line(xa, -ya, -xa, ya, dotted, iaxes);
  draw_big_marker(0.0f, 0.0f, iaxes);
  draw_line(-a, 0.0f, a, 0.0f, dash_dot, iaxes);
  draw_line(0.0f, -b, 0.0f, b, dash_dot, iaxes);
  // Half the stored points belong to each branch; two separate polylines keep a line from being
  // drawn between the branches.
  const int branch = curve_params.point_count / 2;
  draw_curve_polyline(1, branch, icurve);
  draw_curve_polyline(branch + 1, branch, icurve);
  draw_big_marker(a, 0.0f, icurve);
  draw_big_marker(-a, 0.0f, icurve);
}

void draw_conic(int kind, int icurve, int iaxes) {
  if (kind == ellipse_kind) draw_ellipse(icurve, iaxes);
  if (kind == parabola_kind) draw_parabola(icurve, iaxes);
  if (kind == hyperbola_kind) draw_hyperbola(icurve, iaxes);
}

void hide_left_branch() {
  // The count comes from the full step number, so the full point set must be the one stored: in a
  // quick set the left branch starts at another index.
  const int branch = right_branch_count();
  draw_curve_polyline(branch + 1, branch, 7);
  draw_big_marker(-curve_params.semi_axis_a, 0.0f, 7);
}
