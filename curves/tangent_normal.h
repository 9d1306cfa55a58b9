// tangent_normal.h -- the tangent and the normal at one stored point of the conic on screen.
#pragma once

// Segments of half length 20 through point k: across the radius of curvature (tangent) and along
// it (normal), linetype 1. Nothing for a point that is its own centre of curvature.
void draw_tangent_at(int k, int icol);
void draw_normal_at(int k, int icol);
