// axonometry.cpp -- axonometries A and B from their stored coefficients.
#include "axonometry.h"

#include "projection.h"

// Projects space points linearly, adding the shared origin at each call, so moving it shifts later
// results.
float axonometry_a_u(float x, float y) { return 0.707107f * (y - x) + view_origins.origins.u0; }
float axonometry_a_v(float x, float y, float z) {
  return -0.183013f * (x + y) + 0.965926f * z + view_origins.origins.v0;
}
// The origin is left out because a length is a difference of two v values: z = 2 gives 1.931852.
float axonometry_a_height(float z) { return 0.965926f * z; }

float axonometry_b_u(float x, float y) { return -0.939693f * x + 0.342020f * y + view_origins.origins.u0; }
float axonometry_b_v(float x, float y, float z) {
  return -0.116978f * x - 0.321394f * y + 0.939693f * z + view_origins.origins.v0;
}
float axonometry_b_height(float z) { return 0.939693f * z; }
