// aux_figures.cpp -- the auxiliary plane and sphere of the intersection topics and the sphere
// surface, in their images.
#include <cmath>

#include "gks.h"
#include "projection.h"
#include "records.h"
#include "scene.h"
#include "view_drawing.h"
#include "views.h"

namespace {

constexpr float two_pi = 6.2831855f;

// GPM takes coordinate arrays, so one point goes in by address with a count of 1; colour and
// marker type must be set before the call.
void dot(float x, float y) { GPM(1, &x, &y); }

}  // namespace

// A horizontal square of side 2r at height z: edge-on in elevation, hence a single line there, and
// four-cornered in the axonometry.
void draw_aux_plane(float z, int icol) {
  float r = view_origins.largest_distance;
  draw_line_marked(plan_x(-r), elevation_y(z), plan_x(r), elevation_y(z), 1, icol);
  const float cx[4] = {-r, r, r, -r}, cy[4] = {-r, -r, r, r};
  float pu[4], pv[4];
  for (int i = 0; i < 4; ++i) {
    pu[i] = axonometry_c_u(cx[i], cy[i]);
    pv[i] = axonometry_c_v(cx[i], cy[i], z);
  }
  GSLN(3);
  // Interior style 0 is hollow, so GFA closes the outline from the last corner to the first
  // without covering the drawing inside it.
  GSFAIS(0);
  GSFACI(icol);
  GFA(4, pu, pv);
}

void draw_aux_sphere(float r, int iflag, int icol) {
  float hc = inclined_surface.hc;
  // In an orthogonal view the contour of a sphere is a circle of its radius about the centre's image.
  float centre_u[3] = {plan_x(0), plan_x(0), axonometry_c_u(0, 0)};
  float centre_v[3] = {plan_y(0), elevation_y(hc), axonometry_c_v(0, 0, hc)};
  // Relies on the axonometry being the last entry of both centre arrays: iflag 2 then leaves just
  // plan and elevation.
  int views = iflag == 2 ? 2 : 3;
  // The circumference plus one, truncated, keeps neighbouring dots less than one unit apart: r =
  // 10 gives 63 dots about 0.997 apart. With r = 0 there is still one dot, so the division below
  // has a nonzero n.
  int n = static_cast<int>(two_pi * r + 1);
  GSPMCI(icol);
  GSMK(1);
  for (int i = 0; i < n; ++i) {
    float angle = static_cast<float>(i) * two_pi / static_cast<float>(n);
    float c = r * std::cos(angle), s = r * std::sin(angle);
    for (int view = 0; view < views; ++view) dot(centre_u[view] + c, centre_v[view] + s);
  }
}

void draw_sphere_surface(int icol, int icol_axis, int iflag) {
  const SphereSurface& s = sphere_surface;
  float px = plan_x(s.xc), py = plan_y(s.yc), ez = elevation_y(s.zc);
  draw_circle_outline_40(px, py, s.r, icol);
  draw_circle_outline_40(px, ez, s.r, icol);
  draw_joint(px, py, icol);
  draw_joint(px, ez, icol);
  draw_line_marked(px, ez - s.r, px, ez + s.r, 4, icol_axis);
  if (iflag == 2) return;
  float u = axonometry_c_u(s.xc, s.yc), v = axonometry_c_v(s.xc, s.yc, s.zc);
  draw_circle_outline_40(u, v, s.r, icol);
  draw_joint(u, v, icol);
  // The half axis goes through the height conversion, while the outline above keeps the full
  // radius.
  float h = axonometry_c_height(s.r);
  draw_line_marked(u, v - h, u, v + h, 4, icol_axis);
}
