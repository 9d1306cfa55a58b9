// view_markers.cpp -- a point, or a pair of points symmetric in y, marked in all three images with
// plus markers or joint symbols.
#include "gks.h"
#include "projection.h"
#include "view_drawing.h"
#include "views.h"

namespace {

using Mark = void (*)(float x, float y, int icol);

void plus_marker(float x, float y, int icol) {
  GSMK(2);
  GSMKSC(1.0f);
  GSPMCI(icol);
  GPM(1, &x, &y);
}

void mark_views(Mark mark, float x, float y, float z, int icol) {
  mark(plan_x(x), plan_y(y), icol);
  mark(plan_x(x), elevation_y(z), icol);
  mark(axonometry_c_u(x, y), axonometry_c_v(x, y, z), icol);
}

// Both plan images, the one elevation image they share and both axonometric images.
void mark_pair_views(Mark mark, float x, float y1, float y2, float z, int icol) {
  mark(plan_x(x), plan_y(y1), icol);
  mark(plan_x(x), plan_y(y2), icol);
  mark(plan_x(x), elevation_y(z), icol);
  mark(axonometry_c_u(x, y1), axonometry_c_v(x, y1, z), icol);
  mark(axonometry_c_u(x, y2), axonometry_c_v(x, y2, z), icol);
}

}  // namespace

void mark_point_views(float x, float y, float z, int icol) { mark_views(plus_marker, x, y, z, icol); }

void mark_point_pair_views(float x, float y1, float y2, float z, int icol) {
  mark_pair_views(plus_marker, x, y1, y2, z, icol);
}

void mark_joint_views(float x, float y, float z, int icol) { mark_views(draw_joint, x, y, z, icol); }

void mark_joint_pair_views(float x, float y1, float y2, float z, int icol) {
  mark_pair_views(draw_joint, x, y1, y2, z, icol);
}
