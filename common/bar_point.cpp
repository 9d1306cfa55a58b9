// bar_point.cpp -- a point carried by a bar, drawn with its bar, and the perpendicular through a point.
#include <cmath>

#include "draw.h"
#include "geometry.h"

BarPoint last_bar_point{};
float perpendicular_min_length = 1e-9f;

static constexpr float perpendicular_half_length = 20.0f;
// A point on the bar this close to the end joint shares that joint instead of getting its own.
static constexpr float joint_merge_distance = 0.1f;

// The bar, the pieces that tie the point to it and the joints, in colour icol.
static void draw_bar_with_point(float a, float b, float x1, float y1, float x2, float y2, int icol) {
  float px = last_bar_point.x;
  float py = last_bar_point.y;
  float d = last_bar_point.d;
  if (b != 0.0f || a < 0.0f) draw_line(px, py, x2, y2, 1, icol);
  if (b != 0.0f || a > d) draw_line(x1, y1, px, py, 1, icol);
  if (b != 0.0f || (a >= 0.0f && a <= d)) draw_line(x1, y1, x2, y2, 1, icol);
  draw_joint(x1, y1, icol);
  draw_joint(x2, y2, icol);
  bool own_joint = b != 0.0f || (a != 0.0f && std::fabs(a - d) > joint_merge_distance);
  if (own_joint) draw_joint(px, py, icol);
}

void bar_point(int mode, float& xp, float& yp, float a, float b, float x1, float y1, float x2, float y2,
               int icol) {
  if (mode == 0 || mode == 1) {
    float d = distance_2d(x1, y1, x2, y2);
    last_bar_point.d = d;
    // A bar of no length has no direction: no point, and nothing to draw.
    if (d == 0.0f) return;
    float ux = (x2 - x1) / d;
    float uy = (y2 - y1) / d;
    xp = x1 + a * ux - b * uy;
    yp = y1 + a * uy + b * ux;
    last_bar_point.x = xp;
    last_bar_point.y = yp;
    if (mode == 0) return;
  }
  if (mode != 1 && mode != 2) return;
  // Mode 2 erases what mode 1 drew: it draws nothing when mode 1 drew nothing.
  if (last_bar_point.d == 0.0f) return;
  draw_bar_with_point(a, b, x1, y1, x2, y2, icol);
}

void draw_perpendicular(float x1, float y1, float x2, float y2, int icol) {
  float d = distance_2d(x1, y1, x2, y2);
  // The zero test guards a minimum set to 0 by a program against a division by zero.
  if (d < perpendicular_min_length || d == 0.0f) return;
  float ux = perpendicular_half_length * (x2 - x1) / d;
  float uy = perpendicular_half_length * (y2 - y1) / d;
  draw_line(x2 - uy, y2 + ux, x2 + uy, y2 - ux, 1, icol);
}
