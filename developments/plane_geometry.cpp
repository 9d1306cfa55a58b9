// plane_geometry.cpp -- the plane constructions of the developments.
#include "plane_geometry.h"

#include <cmath>

// Solves small plane problems in closed form, each routine working on its arguments alone. The
// triangle and circle routines share one scheme: go a along the line of centres to the foot of the
// perpendicular, then h to the side. For sides r1 = 3, r2 = 4 and d = 5, a is 1.8 and h is 2.4.
// The two line routines find a parameter t along the first line instead.
void construct_triangle_vertex(float& x, float& y, float r1, float ax, float ay, float d, float bx, float by,
                               float r2) {
  float dx = bx - ax;
  float dy = by - ay;
  if (r1 + r2 < d || d < std::fabs(r2 - r1) || d == 0.0f) return;
  float a = (r1 * r1 + d * d - r2 * r2) / (2.0f * d);  // from A to the vertex's foot on AB
  // In a nearly flat triangle rounding can push the difference just below zero; fabs keeps the
  // root from giving NaN.
  float h = std::sqrt(std::fabs(r1 * r1 - a * a));
  x = ax + (a * dx - h * dy) / d;
  y = ay + (a * dy + h * dx) / d;
}

void intersect_circles_both(float& x1, float& y1, float& x2, float& y2, float ax, float ay, float r1,
                            float bx, float by, float r2) {
  float dx = bx - ax;
  float dy = by - ay;
  float d = std::sqrt(dx * dx + dy * dy);
  float a = (r1 * r1 - r2 * r2 + d * d) / (2.0f * d);
  float h = std::sqrt(std::fabs(r1 * r1 - a * a));
  x1 = ax + (a * dx - h * dy) / d;
  y1 = ay + (a * dy + h * dx) / d;
  x2 = ax + (a * dx + h * dy) / d;
  y2 = ay + (a * dy - h * dx) / d;
}

void project_point_on_line(float& x, float& y, float px, float py, float dx, float dy, float qx, float qy) {
  float t = (dx * (qx - px) + dy * (qy - py)) / (dx * dx + dy * dy);
  x = px + t * dx;
  y = py + t * dy;
}

void intersect_lines_plain(float& x, float& y, float x1, float y1, float x2, float y2, float x3, float y3,
                           float x4, float y4) {
  float a = x2 - x1;
  float b = y2 - y1;
  float c = x4 - x3;
  float e = y4 - y3;
  float det = a * e - b * c;
  if (det == 0.0f) return;
  float t = ((x3 - x1) * e - (y3 - y1) * c) / det;
  x = x1 + a * t;
  y = y1 + b * t;
}
