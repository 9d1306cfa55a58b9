// metric.h -- plane helpers of the helical sections: the oriented angle between two vectors and
// both intersections of a line with a circle.
#pragma once

// Counter-clockwise angle from U to V in [0, 2π); 0 when either vector is exactly zero.
float angle_from_to(float ux, float uy, float vx, float vy);
// Line P1P2 and the circle (C, r). iok -1 when P1 = P2, 0 when the line misses the circle, 1 found:
// A is the point met first going from P1 towards P2, B the other one (equal for a tangent).
// The outputs are written only when iok = 1.
void intersect_line_circle_both(int& iok, float& xa, float& ya, float& xb, float& yb, float x1, float y1,
                                float x2, float y2, float xc, float yc, float r);
