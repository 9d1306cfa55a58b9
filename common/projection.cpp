// projection.cpp -- plan, elevation and the space and line distances.
#include "projection.h"

#include <cmath>

ViewOriginsAndLimits view_origins{};

float plan_x(float x) { return view_origins.origins.x0 - x; }
float plan_y(float y) { return view_origins.origins.y0 - y; }
float elevation_y(float z) { return z + view_origins.origins.z0; }

float distance_3d(float x1, float y1, float z1, float x2, float y2, float z2) {
  float dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float distance_point_line(float xp, float yp, float x1, float y1, float x2, float y2) {
  float dx = x2 - x1, dy = y2 - y1;
  float d = std::sqrt(dx * dx + dy * dy);
  // Coincident points give the line no direction, and the division below would be 0 / 0.
  if (d == 0) return std::sqrt((xp - x1) * (xp - x1) + (yp - y1) * (yp - y1));
  // Cross product over length: P (0, 3) and the line (0, 0) to (4, 0) give 12 / 4 = 3; fabs drops
  // the side P lies on.
  return std::fabs(((x1 - xp) * dy - (y1 - yp) * dx) / d);
}
