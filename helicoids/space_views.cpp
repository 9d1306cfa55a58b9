// space_views.cpp -- segments, pens, the screw axis, the pitch and sense marks and the rotation
// paths of section points, each in plan, elevation and axonometry B.
#include "space_views.h"

#include <algorithm>
#include <cmath>

#include "axonometry.h"
#include "draw.h"
#include "gks.h"
#include "projection.h"
#include "records.h"

namespace {

// Projects space points into plan, elevation and axonometry and draws the same object in all
// three. Segments, pens and rotation paths share the projection functions, so their pictures line
// up. The two pens keep their last point between calls, which makes the order of pen calls matter.
constexpr float two_pi = 6.2831855f;

void segment_in_views(float x1, float y1, float z1, float x2, float y2, float z2, int ltype, int icol) {
  draw_line(plan_x(x1), plan_y(y1), plan_x(x2), plan_y(y2), ltype, icol);
  draw_line(plan_x(x1), elevation_y(z1), plan_x(x2), elevation_y(z2), ltype, icol);
  draw_line(axonometry_b_u(x1, y1), axonometry_b_v(x1, y1, z1), axonometry_b_u(x2, y2),
            axonometry_b_v(x2, y2, z2), ltype, icol);
}

// The ordinal line of a point between plan and elevation, and its vertical in the axonometry.
void reference_lines(float x, float y, float z, int icol) {
  draw_line(plan_x(x), plan_y(y), plan_x(x), elevation_y(z), 3, icol);
  draw_line(axonometry_b_u(x, y), axonometry_b_v(x, y, 0), axonometry_b_u(x, y), axonometry_b_v(x, y, z), 3,
            icol);
}

// The pen moves even when nothing is drawn. After a gap the first point must come with idraw 0, or
// a line would bridge the gap; the moving section does this through met_before.
void pen_line(PenPosition3D& pen, int idraw, int icol, float x, float y, float z) {
  if (idraw != 0) segment_in_views(pen.x, pen.y, pen.z, x, y, z, 1, icol);
  pen = {x, y, z};
}

}  // namespace

void draw_segment_views(float x1, float y1, float z1, float x2, float y2, float z2, int icol) {
  segment_in_views(x1, y1, z1, x2, y2, z2, 1, icol);
  reference_lines(x1, y1, z1, icol);
  reference_lines(x2, y2, z2, icol);
  draw_line(axonometry_b_u(x1, y1), axonometry_b_v(x1, y1, 0), axonometry_b_u(x2, y2),
            axonometry_b_v(x2, y2, 0), 3, icol);
}

void draw_segment_views_plain(float x1, float y1, float z1, float x2, float y2, float z2, int icol) {
  segment_in_views(x1, y1, z1, x2, y2, z2, 1, icol);
}

void pen_line_to_3d(int idraw, int icol, float x, float y, float z) {
  pen_line(pen_3d, idraw, icol, x, y, z);
}
void second_pen_line_to_3d(int idraw, int icol, float x, float y, float z) {
  pen_line(second_pen_3d, idraw, icol, x, y, z);
}

void draw_screw_axis(float h, int icol) {
  const ViewOrigins& o = view_origins.origins;
  // The axis is vertical, so its plan is a single point and gets a marker instead of a line.
  draw_small_marker(o.x0, o.y0, icol);
  draw_line(o.x0, elevation_y(0), o.x0, elevation_y(h), 4, icol);
  draw_line(axonometry_b_u(0, 0), axonometry_b_v(0, 0, 0), axonometry_b_u(0, 0), axonometry_b_v(0, 0, h), 4,
            icol);
}

void draw_pitch_or_sense_mark(float vo, int mode, int icol) {
  const ViewOrigins& o = view_origins.origins;
  if (mode == 0) {
    // Two units wide, so that it shows over the axis line it stands on.
    fill_box(o.x0 - 1, elevation_y(0), 2, vo, 1, icol);
    return;
  }
  GSTXCI(icol);
  GSTXAL(2, 3);
  GTX(o.x0, o.y0 + 5, mode > 0 ? "-\x1a" : "\x1b-");
  // Text alignment is GKS state that outlasts the call, so it is put back to normal for later
  // text.
  GSTXAL(0, 0);
}

// Only the rotation is drawn, at the constant height z; draw_construction adds the lift to the
// section point separately.
void mark_section_point(float x, float y, float z, float ang, int icol) {
  // On a horizontal plane the angle can exceed one turn: a height difference of 50 with vo = 5
  // gives 10 radians, cut here to one full circle.
  float turn = std::clamp(ang, -two_pi, two_pi);
  // Steps are at most about 6 degrees: ang = 1 gives 9.55, rounded up to 10. The lower bound 1
  // avoids dividing by zero when ang is 0; the upper bound 60 keeps the n + 1 points within the 61
  // array places, even if rounding pushes a full turn above 60.
  int n = std::clamp(static_cast<int>(std::ceil(std::fabs(turn) / (two_pi / 60))), 1, 60);
  float plan_u[61], plan_v[61], elev_v[61], axo_u[61], axo_v[61];
  for (int k = 0; k <= n; ++k) {
    float phi = turn * static_cast<float>(k) / static_cast<float>(n);
    float c = std::cos(phi), s = std::sin(phi);
    float xr = x * c - y * s, yr = x * s + y * c;
    plan_u[k] = plan_x(xr);
    plan_v[k] = plan_y(yr);
    elev_v[k] = elevation_y(z);
    axo_u[k] = axonometry_b_u(xr, yr);
    axo_v[k] = axonometry_b_v(xr, yr, z);
  }
  GSPLCI(icol);
  GSLN(3);
  GPL(n + 1, plan_u, plan_v);
  GPL(n + 1, plan_u, elev_v);
  GPL(n + 1, axo_u, axo_v);
}
