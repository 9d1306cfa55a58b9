// parallel_circles.cpp -- parallel circles about the vertical axis and the auxiliary circles of
// the intersection topics, in the three images.
#include <cmath>

#include "geometry.h"
#include "gks.h"
#include "projection.h"
#include "scene.h"
#include "view_drawing.h"
#include "views.h"

namespace {

constexpr float two_pi = 6.2831855f;
constexpr int parallel_vertices = 30;

void dot(float x, float y, int icol) {
  GSPMCI(icol);
  GSMK(1);
  GPM(1, &x, &y);
}

void hollow_polygon(int n, const float* px, const float* py, int icol) {
  GSLN(1);
  GSFAIS(0);
  GSFACI(icol);
  GFA(n, px, py);
}

// Steps of a circle of radius r sampled about every spacing along its arc (at least one).
int arc_steps(float r, float spacing) { return static_cast<int>(two_pi * r / spacing + 1); }

void elevation_segment(float xc, float r, float z, int ltype, int icol) {
  draw_line_marked(plan_x(xc - r), elevation_y(z), plan_x(xc + r), elevation_y(z), ltype, icol);
}

}  // namespace

void draw_parallel_circle(float x, float y, float z, int icol) {
  float r = distance_2d(0, 0, x, y);
  float plan_u[parallel_vertices], plan_v[parallel_vertices];
  float axo_u[parallel_vertices], axo_v[parallel_vertices];
  for (int k = 1; k <= parallel_vertices; ++k) {
    float angle = static_cast<float>(k) * two_pi / parallel_vertices;
    float px = r * std::cos(angle), py = r * std::sin(angle);
    plan_u[k - 1] = plan_x(px);
    plan_v[k - 1] = plan_y(py);
    axo_u[k - 1] = axonometry_c_u(px, py);
    axo_v[k - 1] = axonometry_c_v(px, py, z);
  }
  hollow_polygon(parallel_vertices, plan_u, plan_v, icol);
  draw_vertex_dots(parallel_vertices, plan_u, plan_v, icol);
  hollow_polygon(parallel_vertices, axo_u, axo_v, icol);
  elevation_segment(0, r, z, 1, icol);
}

void draw_parallel_circle_pens(float x, float y, float z, int icol) {
  float r = distance_2d(0, 0, x, y);
  int n = arc_steps(r, 0.5f);
  for (int i = 0; i <= n; ++i) {
    float angle = static_cast<float>(i) * two_pi / static_cast<float>(n);
    float px = r * std::cos(angle), py = r * std::sin(angle);
    int iflag = i == 0 ? 0 : 1;
    pen_dot_line_to(plan_x(px), plan_y(py), iflag, icol);
    pen_dot_line_to_twin(axonometry_c_u(px, py), axonometry_c_v(px, py, z), iflag, icol);
  }
  elevation_segment(0, r, z, 1, icol);
}

namespace {

// Dots of the horizontal circle about (xc, yc) of radius r at height z, in plan and axonometry.
void horizontal_circle_dots(float xc, float yc, float r, float z, int icol) {
  int n = arc_steps(r, 2.0f);
  for (int i = 0; i < n; ++i) {
    float angle = static_cast<float>(i) * two_pi / static_cast<float>(n);
    float px = xc + r * std::cos(angle), py = yc + r * std::sin(angle);
    dot(plan_x(px), plan_y(py), icol);
    dot(axonometry_c_u(px, py), axonometry_c_v(px, py, z), icol);
  }
}

}  // namespace

void draw_parallel_circle_dots(float x, float y, float z, int icol) {
  horizontal_circle_dots(0, 0, distance_2d(0, 0, x, y), z, icol);
}

void draw_aux_circle_vertical(float x, float y, float xc, float yc, float z, int icol) {
  float r = distance_2d(xc, yc, x, y);
  horizontal_circle_dots(xc, yc, r, z, icol);
  elevation_segment(xc, r, z, 3, icol);
}
