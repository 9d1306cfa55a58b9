// views.h -- revolution's three images of a space point: plan and elevation (common/projection.h)
// and the orthogonal axonometry C, with its visibility test and the metric helpers of space.
#pragma once

float axonometry_c_u(float x, float y);           // u0 - 0.766044 x + 0.642788 y
float axonometry_c_v(float x, float y, float z);  // v0 - 0.219846 x - 0.262003 y + 0.939693 z
float axonometry_c_height(float z);               // screen length of a vertical length z
// (U x V) . D, D the direction of view of axonometry C: its sign tells whether the side of a
// surface spanned by the tangents U, V faces the viewer (negative) or turns away (positive).
float triple_product(float u1, float u2, float u3, float v1, float v2, float v3);

// Distance of a point from the plane a x + b y + c z = d (0 for a zero normal).
float distance_point_plane(float x, float y, float z, float a, float b, float c, float d);
float signed_distance_point_plane(float x, float y, float z, float a, float b, float c, float d);
// Counter-clockwise turn of (x, y) about the z axis.
void rotate_about_axis(float& xr, float& yr, float x, float y, float angle);
