// metric.cpp -- the oriented angle and the line-circle intersections of the helical sections.
#include "metric.h"

#include <cmath>

namespace {

constexpr float two_pi = 6.2831855f;

}  // namespace

float angle_from_to(float ux, float uy, float vx, float vy) {
  if ((ux == 0 && uy == 0) || (vx == 0 && vy == 0)) return 0;
  float d = std::atan2(vy, vx) - std::atan2(uy, ux);
  if (std::fabs(d) > two_pi) d -= std::copysign(two_pi, d);
  if (d < 0) d += two_pi;
  // A tiny negative difference plus 2π rounds to 2π itself: that is the angle 0, not a whole turn.
  if (d >= two_pi) d = 0;
  return d;
}

void intersect_line_circle_both(int& iok, float& xa, float& ya, float& xb, float& yb, float x1, float y1,
                                float x2, float y2, float xc, float yc, float r) {
  iok = -1;
  float dx = x2 - x1, dy = y2 - y1;
  float a = dx * dx + dy * dy;
  if (a == 0) return;
  iok = 0;
  float ex = x1 - xc, ey = y1 - yc;
  float b = ex * dx + ey * dy;
  float disc = b * b - a * (ex * ex + ey * ey - r * r);
  if (disc < 0) return;
  iok = 1;
  float root = std::sqrt(disc);
  float t1 = (-b - root) / a;
  float t2 = (-b + root) / a;
  xa = x1 + t1 * dx;
  ya = y1 + t1 * dy;
  xb = x1 + t2 * dx;
  yb = y1 + t2 * dy;
}
