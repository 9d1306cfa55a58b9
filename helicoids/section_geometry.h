// section_geometry.h -- the section plane as a linear equation A y + B z = D for the sections by a
// moving generator.
#pragma once

constexpr float section_tolerance = 0.001f;

struct PlaneEquation {
  float a;  // coefficient of y (1 for the frontal plane)
  float b;  // coefficient of z (1 for the horizontal plane)
  float d;  // right-hand side
  bool frontal;
};
// The principal plane of parameter p: frontal y = y0 - z0 - p when p < -tolerance, else z = p.
PlaneEquation section_plane_equation(float p);
// The circle C + X U + Y V (X² + Y² = 1) meets the plane where a X + b Y = c: two points of that
// line in the circle's own coordinates, or false when a and b both vanish (c tells then whether the
// circle lies in the plane).
bool circle_section_line(const PlaneEquation& plane, float cy, float cz, float uy, float uz, float vy,
                         float vz, float (&p1)[2], float (&p2)[2], float& a, float& b, float& c);
