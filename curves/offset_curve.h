// offset_curve.h -- the offset curve of the conic on screen at a distance d, and its interactive
// construction with the envelope of circles.
#pragma once

// Point i moved by d along its normal, away from its centre of curvature.
void offset_point(int i, float d, float& qx, float& qy);
// Offset points 1..count joined by the pen and marked by dots, in exclusive-or mode: a second
// call with the same arguments erases it. The ellipse's curve is closed.
void draw_offset_curve(float d, int count, int icol);
// The least distance the ellipse's offset may take, from its semi-axes.
float offset_lower_limit(float a, float b);
// The construction: arrows change d by 2.5, Insert shows the envelope of circles, Enter/Esc leave.
void construct_offset_curve();
