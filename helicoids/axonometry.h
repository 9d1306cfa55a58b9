// axonometry.h -- the two orthogonal axonometries of helicoids: A (azimuth 45°, elevation 15°) for
// the helix, B (azimuth 20°, elevation 20°) for the surfaces. They read the origin (u0, v0) of
// view_origins; the coefficients are stored rounded values.
#pragma once

float axonometry_a_u(float x, float y);
float axonometry_a_v(float x, float y, float z);
float axonometry_a_height(float z);  // screen length of a vertical length z
float axonometry_b_u(float x, float y);
float axonometry_b_v(float x, float y, float z);
float axonometry_b_height(float z);
