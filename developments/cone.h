// cone.h -- the cone construction: an oblique circular cone on a base in the ground plane, its
// inscribed 12-sided pyramid, the development of its mantle, the section by a plane perpendicular
// to the elevation's picture plane and the development of the truncated cone.
// Arrays are indexed from 1 as the points are numbered; entry 0 is unused.
#pragma once

struct Pick;

// The fixed data of the cone.
constexpr float cone_cx = -90.0f, cone_cy = -45.0f;  // base centre in plan
constexpr float cone_z0 = 0.0f;                      // base level
constexpr float cone_r = 35.0f;                      // base radius
constexpr float cone_kx = cone_cx - cone_r - 10.0f;  // section pivot in the elevation
constexpr float cone_kz = cone_z0 + 10.0f;
constexpr float cone_section_height = cone_z0 + 10.0f;  // lowest vertex that may be cut
constexpr float cone_ax = 15.0f, cone_ay = 25.0f;       // apex of the development
constexpr int cone_points = 37;                         // base points, the last one the first again

struct ConeFigure {
  float px[cone_points + 1], py[cone_points + 1];  // base points in plan, at the base level
  float vx, vy, vz;                                // vertex: plan and height
  float l[cone_points + 1];                        // true lengths of the generators to the base points
  float dx[cone_points + 2], dy[cone_points + 2];  // developed base points, 38 the closing point
  float tx, tz;                                    // second point of the section's trace (elevation)
  float sx[cone_points + 1], sy[cone_points + 1];  // section points in plan
  float sz[cone_points + 1];                       // ... and their heights
  float ex[cone_points + 2], ey[cone_points + 2];  // developed section points, 38 the apex
};
extern ConeFigure cone;

float cone_arc_step();  // the base's 10-degree arc, every development triangle's base side
void compute_cone_base(ConeFigure& f);
// The vertex's plan position from a pick: kept 2 inside the base, snapped onto the centre lines.
void place_cone_vertex(ConeFigure& f, float x, float y);
// The vertex's height from a pick in the elevation.
void place_cone_height(ConeFigure& f, const Pick& p);
void compute_cone_lengths(ConeFigure& f);
// Developed point i from point i - 1, the first generator laid 30 degrees left of straight down.
void develop_cone_point(ConeFigure& f, int i);
// A trace from the pivot through (x, z) that cuts every generator below the vertex by 5 at least.
bool cone_section_accepted(const ConeFigure& f, const Pick& p);
void compute_cone_section(ConeFigure& f);         // section points from the trace (tx, tz)
void develop_cone_section(ConeFigure& f, int i);  // developed section point i
// The truncated cone in the elevation: base ends and section ends.
void truncated_cone_outline(const ConeFigure& f, float* qx, float* qy);
