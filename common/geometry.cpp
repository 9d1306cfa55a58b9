// geometry.cpp -- distances, points on lines and the intersections the mechanisms are built from.
// Lengths are tested against exactly 0: the mechanisms move through exact degenerate positions
// (a crank along its frame) and expect the status, not a tolerance, to tell them.
#include "geometry.h"

#include <cmath>

float distance_2d(float x1, float y1, float x2, float y2) {
  float dx = x2 - x1;
  float dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

float line_distance(float xp, float yp, float x1, float y1, float x2, float y2) {
  float d = distance_2d(x1, y1, x2, y2);
  if (d == 0.0f) return distance_2d(x1, y1, xp, yp);
  return ((x1 - xp) * (y2 - y1) - (y1 - yp) * (x2 - x1)) / d;
}

void point_along(int& iok, float& xq, float& yq, float x1, float y1, float x2, float y2, float t) {
  float d = distance_2d(x1, y1, x2, y2);
  if (d == 0.0f) {
    iok = -1;
    return;
  }
  iok = 1;
  xq = x1 + t * (x2 - x1) / d;
  yq = y1 + t * (y2 - y1) / d;
}

void foot_of_perpendicular(int& iok, float& xf, float& yf, float xp, float yp, float x1, float y1, float x2,
                           float y2) {
  float dx = x2 - x1;
  float dy = y2 - y1;
  float d2 = dx * dx + dy * dy;
  if (d2 == 0.0f) {
    iok = -1;
    return;
  }
  float t = (dx * (xp - x1) + dy * (yp - y1)) / d2;
  iok = (t >= 0.0f && t <= 1.0f) ? 2 : 1;
  xf = x1 + t * dx;
  yf = y1 + t * dy;
}

void intersect_lines(int& iok, float& xs, float& ys, float x1, float y1, float x2, float y2, float x3,
                     float y3, float x4, float y4) {
  if (distance_2d(x1, y1, x2, y2) == 0.0f || distance_2d(x3, y3, x4, y4) == 0.0f) {
    iok = -1;
    return;
  }
  float det = (x2 - x1) * (y4 - y3) - (y2 - y1) * (x4 - x3);
  if (det == 0.0f) {
    iok = 0;
    return;
  }
  float t = ((x3 - x1) * (y4 - y3) - (y3 - y1) * (x4 - x3)) / det;
  iok = (t >= 0.0f && t <= 1.0f) ? 2 : 1;
  xs = x1 + t * (x2 - x1);
  ys = y1 + t * (y2 - y1);
}

void intersect_line_circle(int& iok, float& xa, float& ya, float& xb, float& yb, float x1, float y1, float x2,
                           float y2, float xc, float yc, float r) {
  float dx = x2 - x1;
  float dy = y2 - y1;
  float a = dx * dx + dy * dy;
  if (a == 0.0f) {
    iok = -1;
    return;
  }
  float ex = x1 - xc;
  float ey = y1 - yc;
  float ed = ex * dx + ey * dy;
  float disc = ed * ed - (ex * ex + ey * ey - r * r) * a;
  if (disc < 0.0f) {
    iok = 0;
    return;
  }
  float root = std::sqrt(disc);
  float t1 = (-ed - root) / a;
  float t2 = (-ed + root) / a;
  bool within = (t1 >= 0.0f && t1 <= 1.0f) || (t2 >= 0.0f && t2 <= 1.0f);
  iok = within ? 2 : 1;
  xa = x1 + t1 * dx;
  ya = y1 + t1 * dy;
  xb = x1 + t2 * dx;
  yb = y1 + t2 * dy;
}

void intersect_circles(int& iok, int iside, float& xs, float& ys, float x1, float y1, float r1, float x2,
                       float y2, float r2) {
  float d = distance_2d(x1, y1, x2, y2);
  if (d == 0.0f || r1 + r2 < d || std::fabs(r1 - r2) > d) {
    iok = 0;
    return;
  }
  iok = 1;
  float ux = (x2 - x1) / d;
  float uy = (y2 - y1) / d;
  float a = (r1 * r1 - r2 * r2 + d * d) / (2.0f * d);
  // Circles that just touch can leave a tiny negative h squared through rounding; the absolute
  // value turns it into the touching point instead of a failure.
  float h = std::sqrt(std::fabs(r1 * r1 - a * a));
  float side = static_cast<float>(iside);
  xs = x1 + a * ux + side * h * uy;
  ys = y1 + a * uy - side * h * ux;
}
