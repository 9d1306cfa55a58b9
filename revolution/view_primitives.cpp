// view_primitives.cpp -- marked lines, segments in the three images, the dotted pens, spaced dots
// and the 40-gon circle of revolution.
#include <cmath>

#include "geometry.h"
#include "gks.h"
#include "projection.h"
#include "view_drawing.h"
#include "views.h"

// Both pens start at (0, 0), so a curve needs a first call with iflag 0, or its first line would
// come from there.
DotPens dot_pens{};
LastDotPosition last_dot_position{};

namespace {

constexpr float end_on = 0.1f;       // a segment shorter than this each way is seen end-on
constexpr float dot_spacing = 1.5f;  // least distance of two spaced dots

void draw_dot(float x, float y, int icol) {
  GSPMCI(icol);
  GSMK(1);
  GPM(1, &x, &y);
}

// The pen moves whether or not anything is drawn, so iflag 0 also leaves a gap within a curve.
void pen_dot_line(PenPosition& pen, float x, float y, int iflag, int icol) {
  if (iflag != 0) {
    draw_line(pen.x, pen.y, x, y, 1, icol);
    draw_dot(x, y, icol);
  }
  pen.x = x;
  pen.y = y;
}

}  // namespace

void draw_line_marked(float x1, float y1, float x2, float y2, int ltype, int icol) {
  draw_line(x1, y1, x2, y2, ltype, icol);
  // Each coordinate is tested by itself, so a segment of 0.09 by 0.09 is marked though it is about
  // 0.13 long, while one of 0.09 by 5 is not.
  if (std::fabs(x1 - x2) >= end_on || std::fabs(y1 - y2) >= end_on) return;
  GSMK(2);
  GSMKSC(1.0f);
  GSPMCI(icol);
  GPM(1, &x1, &y1);
}

// A vertical segment has both plan ends in one point, so its plan shows as a plus marker and its
// elevation as a line.
void draw_segment_views_marked(float x1, float y1, float z1, float x2, float y2, float z2, int icol) {
  draw_line_marked(plan_x(x1), plan_y(y1), plan_x(x2), plan_y(y2), 1, icol);
  draw_line_marked(plan_x(x1), elevation_y(z1), plan_x(x2), elevation_y(z2), 1, icol);
  draw_line_marked(axonometry_c_u(x1, y1), axonometry_c_v(x1, y1, z1), axonometry_c_u(x2, y2),
                   axonometry_c_v(x2, y2, z2), 1, icol);
}

void pen_dot_line_to(float x, float y, int iflag, int icol) {
  pen_dot_line(dot_pens.first, x, y, iflag, icol);
}

void pen_dot_line_to_twin(float x, float y, int iflag, int icol) {
  pen_dot_line(dot_pens.second, x, y, iflag, icol);
}

void plot_spaced_dot(float x, float y, int iflag, int icol) {
  if (iflag != 0) {
    // A rejected point leaves the stored one unchanged, so short steps add up: after recording x =
    // 0, points at 1, 2, 3, 4 give dots at 2 and 4.
    if (distance_2d(last_dot_position.x, last_dot_position.y, x, y) < dot_spacing) return;
    draw_dot(x, y, icol);
  }
  last_dot_position = {x, y};
}

void draw_circle_outline_40(float xc, float yc, float r, int icol) {
  float px[40], py[40];
  const float two_pi = 8.0f * std::atan(1.0f);
  // Vertices lie 9 degrees apart, from 9 to 360; the fill area joins the last to the first, so no
  // vertex is repeated.
  for (int k = 1; k <= 40; ++k) {
    float angle = static_cast<float>(k) * two_pi / 40.0f;
    px[k - 1] = xc + r * std::cos(angle);
    py[k - 1] = yc + r * std::sin(angle);
  }
  GSLN(1);
  GSFACI(icol);
  GSFAIS(0);
  GFA(40, px, py);
  draw_vertex_dots(40, px, py, icol);
}

void draw_vertex_dots(int n, const float* px, const float* py, int icol) {
  // The call with 0 is used for its return value, the write mode in force, where 6 is
  // exclusive-or.
  if (set_write_mode(0) == 6) return;
  GSPMCI(icol);
  GSMK(1);
  GPM(n, px, py);
}
