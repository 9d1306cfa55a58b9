// axis_frames.cpp -- the axes of the surfaces in their images and the dot grid of the Monge half.
#include "gks.h"
#include "projection.h"
#include "records.h"
#include "view_drawing.h"
#include "views.h"

namespace {

constexpr int axis_linetype = 4;

// The vertical axis in plan (seen end-on) and in elevation.
void draw_vertical_axis_monge(int icol) {
  const ViewOrigins& o = view_origins.origins;
  draw_big_marker(o.x0, o.y0, icol);
  // The elevation takes heights unscaled from z0; the axonometric counterpart has to convert the
  // same height first.
  draw_line_marked(o.x0, o.z0, o.x0, o.z0 + view_origins.largest_height, axis_linetype, icol);
}

void draw_vertical_axis_axonometry(int icol) {
  const ViewOrigins& o = view_origins.origins;
  draw_line_marked(o.u0, o.v0, o.u0, o.v0 + axonometry_c_height(view_origins.largest_height), axis_linetype,
                   icol);
}

}  // namespace

void draw_rotation_axis(int icol) { draw_rotation_axis_opt(1, icol); }

// Flag 2 limits the drawing to the Monge images; any other value, such as the 1 passed above, adds
// the axonometry.
void draw_rotation_axis_opt(int iflag, int icol) {
  draw_vertical_axis_monge(icol);
  if (iflag != 2) draw_vertical_axis_axonometry(icol);
}

void draw_crossing_axes(int iflag, int icol) {
  const InclinedSurface& s = inclined_surface;
  // The horizontal axis runs along x at y = 0 and height hc; start -40 with length 80 would span x
  // from -40 to 40.
  float x1 = s.start, x2 = s.start + s.length;
  draw_vertical_axis_monge(icol);
  draw_line_marked(plan_x(x1), elevation_y(s.hc), plan_x(x2), elevation_y(s.hc), axis_linetype, icol);
  draw_line_marked(plan_x(x1), plan_y(0), plan_x(x2), plan_y(0), axis_linetype, icol);
  // The axes meet at x = 0, height hc. In plan the vertical axis has its own end-on marker
  // already, so none is added there.
  draw_big_marker(plan_x(0), elevation_y(s.hc), icol);
  if (iflag == 2) return;
  draw_vertical_axis_axonometry(icol);
  draw_line_marked(axonometry_c_u(x1, 0), axonometry_c_v(x1, 0, s.hc), axonometry_c_u(x2, 0),
                   axonometry_c_v(x2, 0, s.hc), axis_linetype, icol);
  draw_big_marker(axonometry_c_u(0, 0), axonometry_c_v(0, 0, s.hc), icol);
}

void draw_wide_monge_dot_grid(int icol) {
  GSPMCI(icol);
  GSMK(1);
  // Marker type, colour and this size factor are not put back, so they stay in force for later GPM
  // calls until something sets them again.
  GSMKSC(2.0f);
  for (int column = 0; column < 11; ++column) {
    for (int row = 0; row < 16; ++row) {
      // Columns run from x = -110 to -10 and rows from y = -75 to 75, ten units apart, 176 dots in
      // all.
      float x = -110.0f + 10.0f * column, y = -75.0f + 10.0f * row;
      GPM(1, &x, &y);
    }
  }
}
