// surfaces.cpp -- the cone or cylinder about the vertical axis and about the second axis, in plan,
// elevation and axonometry.
#include "gks.h"
#include "mantle.h"
#include "projection.h"
#include "records.h"
#include "scene.h"
#include "view_drawing.h"

namespace {

float base_radius(int kind, float r1, float r2) { return kind == 1 ? r1 : r2; }

}  // namespace

void draw_axial_surface(int icol, int icol_hidden) {
  const AxialSurface& s = axial_surface;
  const ViewOrigins& o = view_origins.origins;
  float r0 = base_radius(s.kind, s.r1, s.r2);
  // The far radius is 0 for kind 1, so both side lines meet in an apex, and r0 for kind 2, so they
  // run parallel: r0 = 30 gives 0 or 30.
  float r1 = static_cast<float>(s.kind - 1) * r0;
  for (float side : {-1.0f, 1.0f})
    draw_line_marked(o.x0 + side * r0, o.z0, o.x0 + side * r1, o.z0 + s.h, 1, icol);
  draw_line_marked(o.x0 - r0, o.z0, o.x0 + r0, o.z0, 1, icol);
  // Drawn for kind 2 only: for kind 1 both ends would coincide, and draw_line_marked would put a
  // plus marker on the apex.
  if (s.kind == 2) draw_line_marked(o.x0 - r1, o.z0 + s.h, o.x0 + r1, o.z0 + s.h, 1, icol);
  draw_circle_outline_40(o.x0, o.y0, r0, icol);
  draw_mantle_axonometry({false, r0, r1, 0, s.h, 0}, icol, icol_hidden);
}

void draw_inclined_surface(int icol, int icol_hidden) {
  const InclinedSurface& s = inclined_surface;
  const ViewOrigins& o = view_origins.origins;
  float r0 = base_radius(s.kind, s.r1, s.r2);
  float r1 = static_cast<float>(s.kind - 1) * r0;
  // Space x runs to the left on the screen, so the offsets are subtracted: start 10 and length 50
  // span o.x0 - 10 to o.x0 - 60.
  float x_start = o.x0 - s.start, x_end = o.x0 - s.start - s.length;
  // Plan about y = 0, elevation about the axis' height.
  for (float y0 : {o.y0, o.z0 + s.hc}) {
    for (float side : {-1.0f, 1.0f})
      draw_line_marked(x_start, y0 + side * r0, x_end, y0 + side * r1, 1, icol);
    // The rim at the start is seen edge-on in both views, a straight line of length 2 * r0.
    draw_line_marked(x_start, y0 - r0, x_start, y0 + r0, 1, icol);
    if (s.kind == 2) draw_line_marked(x_end, y0 - r1, x_end, y0 + r1, 1, icol);
  }
  draw_mantle_axonometry({true, r0, r1, s.start, s.length, s.hc}, icol, icol_hidden);
}
