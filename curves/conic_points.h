// conic_points.h -- the points of the ellipse, parabola and hyperbola with their centres of
// curvature, stored in curve_points, and which conic the stored points are.
#pragma once

constexpr int ellipse_kind = 1;  // the conic kinds, as the construction menu numbers them
constexpr int parabola_kind = 2;
constexpr int hyperbola_kind = 3;

constexpr float parabola_vertex_x = -40.0f;  // the parabola's vertex lies at (x0, 0)

// Full sets (curve_params.steps) with centres of curvature, or quick sets (coarse_steps for the
// open conics) of points alone, for redrawing while the shape changes.
void compute_ellipse_points(bool with_centres);    // 4 N points, and a closing point with centres
void compute_parabola_points(bool with_centres);   // 2 K + 1 points, top to bottom
void compute_hyperbola_points(bool with_centres);  // 4 K + 2: right branch top to bottom, then left
void compute_conic_points(int kind, bool with_centres);

// The conic the stored full point set belongs to, told by its point count (0 when none is).
int conic_on_screen();
// The points of the hyperbola's right branch, or of the whole parabola: 2 N + 1.
int right_branch_count();
// An index moved past either end of 1..count comes in at the other.
int wrap_point_index(int k, int count);
