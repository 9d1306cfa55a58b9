// section_geometry.cpp -- the section plane's equation.
#include "section_geometry.h"

#include "projection.h"

PlaneEquation section_plane_equation(float p) {
  const ViewOrigins& o = view_origins.origins;
  if (p < -section_tolerance) return {1, 0, o.y0 - o.z0 - p, true};
  return {0, 1, p, false};
}
