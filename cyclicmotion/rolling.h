// rolling.h -- small plane helpers of the rolling motions: turning a point and dotted arcs.
#pragma once

// (xr, yr) := (x, y) turned about (xc, yc) clockwise by a radians (a < 0 turns counter-clockwise).
void rotate_point(float& xr, float& yr, float x, float y, float xc, float yc, float a);
// Dots one unit of arc apart on the arc about (xc, yc) through (x, y), from -a to +a radians;
// nothing for a radius below 5.
void draw_dotted_arc(float x, float y, float xc, float yc, float a, int icol);
