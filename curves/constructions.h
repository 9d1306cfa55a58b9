// constructions.h -- the conic constructions run from the construction menu, on the conic whose
// points are stored. Each reads its keys until Enter or Esc and ends in overwrite mode.
#pragma once

void reshape_conic(int kind);          // arrows change the shape in steps of 2.5 within limits
void construct_point_and_tangent();    // a point with its focal lines, tangent and normal
void construct_conjugate_diameters();  // the ellipse's conjugate diameters and their parallelogram
void construct_evolute();              // the evolute and the osculating circle along the curve
void construct_ellipse_involute();     // a string unwound from the ellipse
void construct_open_conic_involute();  // a string unwound from the parabola or the right branch

// The ellipse's strip construction for its point (x, y): the strip meets the y axis at q1y and the
// x axis at q2x; its pieces from the point are b and a long.
void strip_points(float x, float y, float a, float b, float& q1y, float& q2x);
// The ellipse's conjugate pair for index k1: the second point a quarter of the points on.
int conjugate_index(int k1);
