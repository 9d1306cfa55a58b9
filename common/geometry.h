// geometry.h -- the plane-geometry solvers the mechanisms are built from.
// Each solver writes its status iok first (-1 degenerate input, 0 no solution, 1 found,
// 2 found within the given segment) and writes its outputs only when it finds a solution.
// Degenerate tests compare lengths with exactly 0, as the mechanisms expect.
#pragma once

// The last point computed by bar_point and the length of its bar.
struct BarPoint {
  float x;  // point, world units
  float y;
  float d;  // length of the bar P1P2
};
extern BarPoint last_bar_point;

// Per-program setting: draw_perpendicular draws nothing for a base shorter than this.
extern float perpendicular_min_length;  // 1e-9 by default

float distance_2d(float x1, float y1, float x2, float y2);
float line_distance(float xp, float yp, float x1, float y1, float x2, float y2);  // signed, + on the left
void point_along(int& iok, float& xq, float& yq, float x1, float y1, float x2, float y2, float t);
void foot_of_perpendicular(int& iok, float& xf, float& yf, float xp, float yp, float x1, float y1, float x2,
                           float y2);
void intersect_lines(int& iok, float& xs, float& ys, float x1, float y1, float x2, float y2, float x3,
                     float y3, float x4, float y4);
void intersect_line_circle(int& iok, float& xa, float& ya, float& xb, float& yb, float x1, float y1, float x2,
                           float y2, float xc, float yc, float r);
void intersect_circles(int& iok, int iside, float& xs, float& ys, float x1, float y1, float r1, float x2,
                       float y2, float r2);
// mode 0 computes, 1 computes and draws, 2 draws the point computed last.
void bar_point(int mode, float& xp, float& yp, float a, float b, float x1, float y1, float x2, float y2,
               int icol);
void draw_perpendicular(float x1, float y1, float x2, float y2, int icol);  // half length 20 through P2
