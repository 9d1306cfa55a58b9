// kernel.h -- the solvers with which revolution finds section and intersection points. Each writes
// its status first: 0 no solution, 1 found, 2 the input lies in the other object (a segment in the
// line or plane, a circle in the plane, two equal circles). Where the status stays 0 the point
// outputs keep their old values (cut_surfaces_by_sphere writes its points whenever the line meets
// the circle). None holds state between calls.
#pragma once

// The segment P1P2 against the line P3P4.
void intersect_segments(int& iok, float& xs, float& ys, float x1, float y1, float x2, float y2, float x3,
                        float y3, float x4, float y4);
// The space segment P1P2 against the section plane.
void intersect_segment_plane(int& iok, float& xs, float& ys, float& zs, float x1, float y1, float z1,
                             float x2, float y2, float z2);
// The segment P1P2 against the circle: one status per point.
void cut_surfaces_by_sphere(int& iok1, int& iok2, float& xa, float& ya, float& xb, float& yb, float x1,
                            float y1, float x2, float y2, float xc, float yc, float r);
// The parallel circle (centre xc, yc, radius r at height z) against the section plane.
void intersect_parallel_plane(int& iok, float& xa, float& ya, float& za, float& xb, float& yb, float& zb,
                              float xc, float yc, float z, float r);
// The generating circle turned by phi about the axis against the section plane.
void intersect_rotated_circle_plane(int& iok, float& xa, float& ya, float& za, float& xb, float& yb,
                                    float& zb, float phi);
// The circle in the frontal plane y = yc against the plane a x + b y + c z = d.
void intersect_circle_trace(int& iok, float& xa, float& ya, float& za, float& xb, float& yb, float& zb,
                            float xc, float yc, float zc, float r, float a, float b, float c, float d);
// The line P1P2 against the circle; a line missing it by less than 0.001 is a tangent.
void intersect_line_circle_eps(int& iok, float& xa, float& ya, float& xb, float& yb, float x1, float y1,
                               float x2, float y2, float xc, float yc, float r);
// The box edge P1P2 against the line P3P4; the edge holds its start corner, not its end corner.
void intersect_line_edge(int& iok, float& xs, float& ys, float x1, float y1, float x2, float y2, float x3,
                         float y3, float x4, float y4);
// The line P1P2 clipped to the box of corners (x0, y0), (xe, ye); a chord shorter than 30 is none.
void clip_line_to_box(int& iok, float& xa, float& ya, float& xb, float& yb, float x1, float y1, float x2,
                      float y2, float x0, float y0, float xe, float ye);
// Two circles; circles touching within 0.001 give two equal points.
void intersect_circles_eps(int& iok, float& xa, float& ya, float& xb, float& yb, float x1, float y1, float r1,
                           float x2, float y2, float r2);
