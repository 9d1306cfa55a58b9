// mantle.h -- the mantle of a cone or cylinder about the vertical or the second axis, as the
// axonometry sees it: its contour generators and which part of its rims faces the viewer.
#pragma once

struct Mantle {
  bool about_x;  // the second axis (y = 0, z = hc) instead of the vertical one
  float r0;      // radius where the mantle begins
  float r1;      // radius where it ends (0 at a cone's apex)
  float start;   // where it begins along its axis
  float length;  // its length along the axis
  float hc;      // height of the second axis
};

// The point at angle theta about the axis and at the fraction s of the length.
void mantle_point(const Mantle& m, float theta, float s, float& x, float& y, float& z);
// The triple product of the mantle's tangents at angle theta with the direction of view:
// negative where the mantle faces the viewer.
float mantle_facing(const Mantle& m, float theta);
// The two angles of the contour generators, searched from pi each way for at most one full turn;
// false when the facing never changes sign (a flat cone, a disc, a radius of 0).
bool find_contour_angles(const Mantle& m, float& first, float& second);
// The axonometry of the mantle: contour generators, the first rim with its hidden part as spaced
// dots, the last rim (when it has a radius) whole.
void draw_mantle_axonometry(const Mantle& m, int icol, int icol_hidden);
