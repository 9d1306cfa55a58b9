// cylinder.h -- the cylinder construction: an oblique circular cylinder on a base in the ground
// plane, its axis parallel to the elevation's picture plane; its inscribed 12-sided prism, the
// normal section through the axis' midpoint in true size and rectified, and the mantle's development.
// Arrays are indexed from 1 as the points are numbered; points 37 to 46 repeat 1 to 10.
#pragma once

struct Pick;

constexpr float cylinder_cx = -90.0f, cylinder_cy = -45.0f;  // base centre in plan
constexpr float cylinder_z0 = 0.0f;                          // base level
constexpr float cylinder_r = 28.0f;                          // base radius
constexpr float cylinder_axis = 80.0f;                       // axis length
constexpr float section_line_x = 72.0f;                      // the rectified section's line
constexpr float section_line_top = 95.0f;                    // ... and where it starts
constexpr int cylinder_points = 46;

struct CylinderFigure {
  float bx[cylinder_points + 1], by[cylinder_points + 1];  // base points in plan, at the base level
  float theta;                                             // the axis' angle with the ground plane
  float d;                                                 // the top's offset in x, 80 cos theta
  float top_z;                                             // the top's height
  float mx, mz;                                            // the axis' midpoint in the elevation
  float nx[cylinder_points + 1], ny[cylinder_points + 1];  // normal section: plan x, plan y
  float nz[cylinder_points + 1];                           // ... and height
  float g[cylinder_points + 1];                            // base point to section along the generator
  float c[cylinder_points + 1];                            // section side from point i - 1 to i
  float rx[cylinder_points + 1], rz[cylinder_points + 1];  // the section turned into the elevation
  float y[cylinder_points + 1];                            // developed section points on the line
};
extern CylinderFigure cylinder;

void compute_cylinder_base(CylinderFigure& f);
// The axis from its end picked in the elevation: snapped upright or level within 3, never leaning
// left or below the ground.
void place_cylinder_axis(CylinderFigure& f, float ax, float az);
void compute_section_point(CylinderFigure& f, int i);  // N, g and R of point i (c from i - 1 when i > 10)
void develop_section_point(CylinderFigure& f, int i);  // y of point i from point i - 1
inline float developed_left(const CylinderFigure& f, int i) { return section_line_x - f.g[i]; }
inline bool seen_from_above(int i) { return i < 19 || i >= 37; }

// A piece of a strip between the generators through base points i and j in plan: the part of the
// strip outside the top base, as a polygon of at most 4 points (none when it lies all under it),
// with the base chord's and the top base's (mirrored) chord's visible parts.
struct PlanPiece {
  int n;                  // points of the polygon, 0 when hidden
  float px[4], py[4];     // the polygon
  float base[4], rim[4];  // visible base chord x1,y1,x2,y2 and top rim chord
};
PlanPiece hidden_strip_piece(const CylinderFigure& f, int i, int j);
