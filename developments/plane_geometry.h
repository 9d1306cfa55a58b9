// plane_geometry.h -- the plane constructions of the developments: a triangle's third vertex from
// its sides, both meeting points of two circles, a perpendicular's foot, two lines' meeting point.
// Outputs come first; a routine without a solution leaves its outputs as they were.
#pragma once

// The point at r1 from A and r2 from B, left of A->B; d is the length of AB. Unchanged when the
// three lengths make no triangle or d is 0.
void construct_triangle_vertex(float& x, float& y, float r1, float ax, float ay, float d, float bx, float by,
                               float r2);
// Both meeting points of the circles (A, r1) and (B, r2): the first left of A->B, the second right.
// Circles that do not meet still give two points, mirrored about the line of centres.
void intersect_circles_both(float& x1, float& y1, float& x2, float& y2, float ax, float ay, float r1,
                            float bx, float by, float r2);
// The foot of the perpendicular from Q on the line through P with direction (dx, dy), not zero.
void project_point_on_line(float& x, float& y, float px, float py, float dx, float dy, float qx, float qy);
// The meeting point of the lines P1P2 and P3P4; unchanged when they are parallel.
void intersect_lines_plain(float& x, float& y, float x1, float y1, float x2, float y2, float x3, float y3,
                           float x4, float y4);
