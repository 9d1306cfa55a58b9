// inclined_circles.cpp -- circles about the second axis and the turned generating circle: the
// circles that stand upright, so plan or elevation see them as segments.
#include <cmath>

#include "geometry.h"
#include "gks.h"
#include "projection.h"
#include "records.h"
#include "scene.h"
#include "view_drawing.h"
#include "views.h"

namespace {

// Draws upright circles straight to the screen from the global records, which must be loaded
// first. A circle seen edge-on becomes one segment between its extreme points; elsewhere it is
// sampled at equal angles and projected point by point.
constexpr float two_pi = 6.2831855f;
constexpr int generator_vertices = 40;

}  // namespace

// The circle lies in the plane of constant x and passes through the given point, so its radius is
// that point's distance from the second axis.
void draw_aux_circle_inclined(float x, float y, float z, int icol) {
  float hc = inclined_surface.hc;
  float r = distance_2d(0, hc, y, z);
  // Dots sit at most 2 units of arc apart: r = 10 gives 32. The added 1 keeps n from being 0 when
  // r is 0, as the angle is divided by n.
  int n = static_cast<int>(two_pi * r / 2.0f + 1);
  GSPMCI(icol);
  GSMK(1);
  for (int i = 0; i < n; ++i) {
    float angle = static_cast<float>(i) * two_pi / static_cast<float>(n);
    float cy = r * std::cos(angle), cz = hc + r * std::sin(angle);
    float u = axonometry_c_u(x, cy), v = axonometry_c_v(x, cy, cz);
    GPM(1, &u, &v);
  }
  draw_line_marked(plan_x(x), plan_y(-r), plan_x(x), plan_y(r), 3, icol);
  draw_line_marked(plan_x(x), elevation_y(hc - r), plan_x(x), elevation_y(hc + r), 3, icol);
}

void draw_circle_generator(float phi, int icol) {
  const CircleGenerator& g = circle_generator;
  float eu[generator_vertices], ev[generator_vertices], au[generator_vertices], av[generator_vertices];
  // Vertex 40 falls on angle 0, so no vertex repeats; the fill area closes the outline itself.
  for (int k = 1; k <= generator_vertices; ++k) {
    float t = static_cast<float>(k) * two_pi / generator_vertices;
    float x = 0, y = 0, z = g.zc + g.r * std::sin(t);
    rotate_about_axis(x, y, g.xc + g.r * std::cos(t), g.yc, phi);
    eu[k - 1] = plan_x(x);
    ev[k - 1] = elevation_y(z);
    au[k - 1] = axonometry_c_u(x, y);
    av[k - 1] = axonometry_c_v(x, y, z);
  }
  GSLN(1);
  GSFAIS(0);
  GSFACI(icol);
  GFA(generator_vertices, eu, ev);
  GFA(generator_vertices, au, av);
  draw_vertex_dots(generator_vertices, eu, ev, icol);
  draw_vertex_dots(generator_vertices, au, av, icol);
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Height drops out in plan, so the turned ends of the horizontal diameter span the whole circle.
  rotate_about_axis(x1, y1, g.xc - g.r, g.yc, phi);
  rotate_about_axis(x2, y2, g.xc + g.r, g.yc, phi);
  draw_line_marked(plan_x(x1), plan_y(y1), plan_x(x2), plan_y(y2), 1, icol);
}
