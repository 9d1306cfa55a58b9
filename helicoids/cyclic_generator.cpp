// cyclic_generator.cpp -- the generating circle in the three views: a 30-gon, or a segment in a
// view that sees the circle's plane nearly edge-on.
#include <cmath>

#include "axonometry.h"
#include "cyclic_surface.h"
#include "draw.h"
#include "gks.h"
#include "projection.h"
#include "records.h"

namespace {

constexpr float two_pi = 6.2831855f;
constexpr int circle_points = 30;
constexpr float edge_on = 0.4f;  // compared with the normal of length r
// Direction of view of axonometry B.
constexpr float view_x = -0.3213938f, view_y = -0.8830222f, view_z = -0.3420201f;

// Hollow fill area of the points; in normal mode with a dot at each (in exclusive-or mode the dots
// would cancel the outline's own pixels).
void draw_polygon(const float* u, const float* v, int icol) {
  GSFAIS(0);
  GSFACI(icol);
  GSLN(1);
  GFA(circle_points, u, v);
  if (set_write_mode(0) == 6) return;
  GSPMCI(icol);
  GSMK(1);
  GPM(circle_points, u, v);
}

}  // namespace

void draw_cyclic_generator(float r, float cx, float cy, float cz, float ux, float uy, float uz, float vx,
                           float vy, float vz, int icol) {
  float x[circle_points], y[circle_points], z[circle_points];
  for (int k = 1; k <= circle_points; ++k) {
    float t = static_cast<float>(k) * two_pi / circle_points;
    float c = std::cos(t), s = std::sin(t);
    x[k - 1] = cx + c * ux + s * vx;
    y[k - 1] = cy + c * uy + s * vy;
    z[k - 1] = cz + c * uz + s * vz;
  }
  // n = (U x V) / r, a normal of length r.
  float nx = (uy * vz - uz * vy) / r, ny = (uz * vx - ux * vz) / r, nz = (ux * vy - uy * vx) / r;
  float u[circle_points], v[circle_points];
  if (vx == 0 && vy == 0) {
    draw_line(plan_x(cx + ux), plan_y(cy + uy), plan_x(cx - ux), plan_y(cy - uy), 1, icol);
  } else {
    for (int k = 0; k < circle_points; ++k) u[k] = plan_x(x[k]), v[k] = plan_y(y[k]);
    draw_polygon(u, v, icol);
  }
  if (std::fabs(ny) < edge_on) {
    float xe = plan_x(cx), ye = elevation_y(cz);
    draw_line(xe - nz, ye - nx, xe + nz, ye + nx, 1, icol);
  } else {
    for (int k = 0; k < circle_points; ++k) u[k] = plan_x(x[k]), v[k] = elevation_y(z[k]);
    draw_polygon(u, v, icol);
  }
  if (std::fabs(nx * view_x + ny * view_y + nz * view_z) < edge_on) {
    float origin_u = axonometry_b_u(0, 0), origin_v = axonometry_b_v(0, 0, 0);
    float nu = axonometry_b_u(nx, ny) - origin_u, nv = axonometry_b_v(nx, ny, nz) - origin_v;
    float uc = axonometry_b_u(cx, cy), vc = axonometry_b_v(cx, cy, cz);
    draw_line(uc + nv, vc - nu, uc - nv, vc + nu, 1, icol);
  } else {
    for (int k = 0; k < circle_points; ++k)
      u[k] = axonometry_b_u(x[k], y[k]), v[k] = axonometry_b_v(x[k], y[k], z[k]);
    draw_polygon(u, v, icol);
  }
}

MovedCircle moved_cyclic_generator(float phi, float dx, float dy) {
  const CyclicGenerator& g = cyclic_generator;
  MovedCircle m{};
  float c = std::cos(phi), s = std::sin(phi);
  float x = g.x + dx, y = g.y + dy;
  m.cx = x * c - y * s;
  m.cy = x * s + y * c;
  m.cz = g.z + phi * static_cast<float>(screw.sense) * screw.vo;
  screw_circle_point(m.ux, m.uy, m.uz, 2, phi);
  screw_circle_point(m.vx, m.vy, m.vz, 3, phi);
  return m;
}

void draw_moved_circle(const MovedCircle& m, int icol) {
  draw_cyclic_generator(cyclic_generator.r, m.cx, m.cy, m.cz, m.ux, m.uy, m.uz, m.vx, m.vy, m.vz, icol);
}

void draw_cyclic_generator_at(float phi, int icol) {
  draw_moved_circle(moved_cyclic_generator(phi, 0, 0), icol);
}
