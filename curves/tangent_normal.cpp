// tangent_normal.cpp -- tangent and normal of a stored point, from its centre of curvature.
#include "tangent_normal.h"

#include "draw.h"
#include "geometry.h"
#include "records.h"

namespace {

constexpr float half_length = 20.0f;

// The segment of half length 20 through point k along (dx, dy), a vector as long as the radius.
void draw_through_point(int k, float dx, float dy, int icol) {
  const CurvePoints& c = curve_points;
  if (k < 1 || k > curve_points_max) return;
  float rho = distance_2d(c.x[k], c.y[k], c.xe[k], c.ye[k]);
  if (rho == 0.0f) return;
  float f = half_length / rho;
  draw_line(c.x[k] - f * dx, c.y[k] - f * dy, c.x[k] + f * dx, c.y[k] + f * dy, 1, icol);
}

}  // namespace

void draw_tangent_at(int k, int icol) {
  if (k < 1 || k > curve_points_max) return;
  const CurvePoints& c = curve_points;
  draw_through_point(k, c.y[k] - c.ye[k], c.xe[k] - c.x[k], icol);
}

void draw_normal_at(int k, int icol) {
  if (k < 1 || k > curve_points_max) return;
  const CurvePoints& c = curve_points;
  draw_through_point(k, c.x[k] - c.xe[k], c.y[k] - c.ye[k], icol);
}
