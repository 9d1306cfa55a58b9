// views.cpp -- axonometry C (azimuth 40 degrees, elevation 20 degrees), its direction of view and
// the distances to a plane and the turn about the axis.
#include "views.h"

#include <cmath>

#include "projection.h"

float axonometry_c_u(float x, float y) { return view_origins.origins.u0 - 0.766044f * x + 0.642788f * y; }

float axonometry_c_v(float x, float y, float z) {
  return view_origins.origins.v0 - 0.219846f * x - 0.262003f * y + 0.939693f * z;
}

float axonometry_c_height(float z) { return 0.939693f * z; }

float triple_product(float u1, float u2, float u3, float v1, float v2, float v3) {
  constexpr float d1 = -0.6040228f, d2 = -0.7198463f, d3 = -0.3420201f;
  return (u2 * v3 - u3 * v2) * d1 + (u3 * v1 - u1 * v3) * d2 + (u1 * v2 - u2 * v1) * d3;
}

float signed_distance_point_plane(float x, float y, float z, float a, float b, float c, float d) {
  float n = std::sqrt(a * a + b * b + c * c);
  // A plane without a normal is no plane: no distance can be measured from it.
  if (n == 0) return 0;
  return (a * x + b * y + c * z - d) / n;
}

float distance_point_plane(float x, float y, float z, float a, float b, float c, float d) {
  return std::fabs(signed_distance_point_plane(x, y, z, a, b, c, d));
}

void rotate_about_axis(float& xr, float& yr, float x, float y, float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  xr = x * c - y * s;
  yr = x * s + y * c;
}
