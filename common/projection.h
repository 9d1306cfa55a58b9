// projection.h -- the Monge plan and elevation of the programs that draw space figures, and two
// metric helpers of space and plane. The projections read the view origins that each task sets.
#pragma once

struct ViewOrigins {
  float x0;  // plan and elevation: abscissa of the origin
  float y0;  // plan: ordinate of the origin
  float z0;  // elevation: ordinate of the origin
  float u0;  // axonometry: screen position of the origin
  float v0;
};
// The origins with the figure's limits, one record layout for every program that projects.
struct ViewOriginsAndLimits {
  ViewOrigins origins;
  float largest_distance;  // from the axis
  float largest_height;
};
extern ViewOriginsAndLimits view_origins;

float plan_x(float x);       // x0 - X: abscissa of plan and elevation
float plan_y(float y);       // y0 - Y: plan ordinate
float elevation_y(float z);  // Z + z0: elevation ordinate

float distance_3d(float x1, float y1, float z1, float x2, float y2, float z2);
// Distance of P from the line P1P2; the distance |P P1| when P1 = P2 exactly.
float distance_point_line(float xp, float yp, float x1, float y1, float x2, float y2);
