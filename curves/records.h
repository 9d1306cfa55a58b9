// records.h -- curves' shared records: the shape of the conic on screen and its stored points.
#pragma once

struct CurveParams {
  int coarse_steps;   // steps of a quick point set (while the shape changes)
  int steps;          // steps of a full point set: a quarter of the ellipse, half a parabola
  int point_count;    // points of the curve on screen; set by each point routine
  float semi_axis_a;  // ellipse and hyperbola: semi-axis on x, world units
  float semi_axis_b;  // ellipse and hyperbola: semi-axis on y, world units
  float parameter_p;  // parabola: parameter (focus to directrix), world units
  float x_limit;      // the curves stay within |x| <= x_limit ...
  float y_limit;      // ... and |y| <= y_limit
};

// Entries 1 to 162 (entry 0 unused): the hyperbola's 4 steps + 2 points, the ellipse's 4 steps
// and its closing point.
constexpr int curve_points_max = 162;
struct CurvePoints {
  float x[curve_points_max + 1];   // curve point: x, world units
  float y[curve_points_max + 1];   // curve point: y, world units
  float xe[curve_points_max + 1];  // its centre of curvature: x, world units
  float ye[curve_points_max + 1];  // its centre of curvature: y, world units
};

extern CurveParams curve_params;
extern CurvePoints curve_points;

// The default shape; point_count stays as the last point routine set it.
void reset_curve_params();
