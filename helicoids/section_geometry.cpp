// section_geometry.cpp -- the section plane's equation.
#include "section_geometry.h"

#include <cmath>

#include "projection.h"

PlaneEquation section_plane_equation(float p) {
  const ViewOrigins& o = view_origins.origins;
  if (p < -section_tolerance) return {1, 0, o.y0 - o.z0 - p, true};
  return {0, 1, p, false};
}

// A line through the centre (c = 0) would have its two axis points coincide: there the centre and
// the line's direction give it.
bool circle_section_line(const PlaneEquation& plane, float cy, float cz, float uy, float uz, float vy,
                         float vz, float (&p1)[2], float (&p2)[2], float& a, float& b, float& c) {
  c = plane.d - plane.a * cy - plane.b * cz;
  a = plane.a * uy + plane.b * uz;
  b = plane.a * vy + plane.b * vz;
  bool a_small = std::fabs(a) <= section_tolerance, b_small = std::fabs(b) <= section_tolerance;
  if (a_small && b_small) return false;
  if (c == 0) {
    p1[0] = 0, p1[1] = 0, p2[0] = -b, p2[1] = a;
    return true;
  }
  if (a_small)
    p1[0] = 10, p1[1] = c / b;
  else
    p1[0] = c / a, p1[1] = 0;
  if (b_small)
    p2[0] = c / a, p2[1] = 10;
  else
    p2[0] = 0, p2[1] = c / b;
  return true;
}
