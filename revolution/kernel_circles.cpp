// kernel_circles.cpp -- lines and segments against circles, and two circles. A meeting missed by
// less than 0.001 counts as touching and gives the touching point twice.
#include <algorithm>
#include <cmath>

#include "geometry.h"
#include "kernel.h"
#include "projection.h"

namespace {

constexpr float touching = 0.001f;
constexpr float same_point = 0.1f;

// Parameters t1 <= t2 along P1P2 of the line's meetings with the circle; false when it misses.
bool line_circle_parameters(float& t1, float& t2, float x1, float y1, float x2, float y2, float xc, float yc,
                            float r) {
  float dx = x2 - x1, dy = y2 - y1;
  float l2 = dx * dx + dy * dy;
  if (l2 == 0) return false;
  float ex = x1 - xc, ey = y1 - yc;
  float b = ex * dx + ey * dy;
  float disc = b * b - (ex * ex + ey * ey - r * r) * l2;
  if (distance_point_line(xc, yc, x1, y1, x2, y2) > r + touching) return false;
  // Within the touching window a negative discriminant is rounding: the line is a tangent.
  float root = std::sqrt(std::max(disc, 0.0f));
  t1 = (-b - root) / l2;
  t2 = (-b + root) / l2;
  return true;
}

}  // namespace

void intersect_line_circle_eps(int& iok, float& xa, float& ya, float& xb, float& yb, float x1, float y1,
                               float x2, float y2, float xc, float yc, float r) {
  iok = 0;
  float t1 = 0, t2 = 0;
  if (!line_circle_parameters(t1, t2, x1, y1, x2, y2, xc, yc, r)) return;
  iok = 1;
  xa = x1 + t1 * (x2 - x1);
  ya = y1 + t1 * (y2 - y1);
  xb = x1 + t2 * (x2 - x1);
  yb = y1 + t2 * (y2 - y1);
}

void cut_surfaces_by_sphere(int& iok1, int& iok2, float& xa, float& ya, float& xb, float& yb, float x1,
                            float y1, float x2, float y2, float xc, float yc, float r) {
  iok1 = 0;
  iok2 = 0;
  float t1 = 0, t2 = 0;
  if (!line_circle_parameters(t1, t2, x1, y1, x2, y2, xc, yc, r)) return;
  // Wider, strict bounds than the other segment routines: a meeting just past an end still counts.
  if (t1 > -touching && t1 < 1 + touching) iok1 = 1;
  if (t2 > -touching && t2 < 1 + touching) iok2 = 1;
  xa = x1 + t1 * (x2 - x1);
  ya = y1 + t1 * (y2 - y1);
  xb = x1 + t2 * (x2 - x1);
  yb = y1 + t2 * (y2 - y1);
  if (distance_2d(xa, ya, xb, yb) < same_point) iok2 = 0;
}

void intersect_circles_eps(int& iok, float& xa, float& ya, float& xb, float& yb, float x1, float y1, float r1,
                           float x2, float y2, float r2) {
  iok = 0;
  float dist = distance_2d(x1, y1, x2, y2);
  if (dist < touching) {
    if (std::fabs(std::fabs(r1 - r2) - dist) < touching) iok = 2;
    return;
  }
  if (dist > r1 + r2 + touching || std::fabs(r1 - r2) > dist + touching) return;
  iok = 1;
  float a = (dist * dist + r1 * r1 - r2 * r2) / (2 * dist);
  // Circles that just miss touching round to a negative square: they touch.
  float h = std::sqrt(std::max(r1 * r1 - a * a, 0.0f));
  float ux = (x2 - x1) / dist, uy = (y2 - y1) / dist;
  float mx = x1 + a * ux, my = y1 + a * uy;
  xa = mx + h * uy;
  ya = my - h * ux;
  xb = mx - h * uy;
  yb = my + h * ux;
}
