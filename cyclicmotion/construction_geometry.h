// construction_geometry.h -- positions of the rolling circle in the construction topic, from the
// slots of MechanismParams (1, 2 fixed centre F; 3 R; 4 r; 5 R/r; 6 start angle; 8 d; 9 half length).
#pragma once

// The mechanism slots of the topic, by what they hold.
namespace construction_slot {
enum : int {
  centre_x = 1,  // centre F of the fixed centrode
  centre_y,
  fixed_radius,    // its radius R
  rolling_radius,  // radius r of the rolling circle
  ratio,           // R / r
  start_angle,     // start angle of the contact point
  step_angle,      // angle of one construction step
  distance,        // distance d of the generating point from the moving centre
  half_length,     // half length of the generating segment
};
}  // namespace construction_slot

// The start contact point P0: the top of the fixed centrode turned by the start angle.
void construction_start_contact(float& x, float& y);
// The point at distance dist from the fixed centre on the ray through (px, py).
void construction_along_radius(float px, float py, float dist, float& x, float& y);
// The rolling circle after the contact point has run t radians clockwise from P0 and the moving
// plane has turned by turn: contact C, moving centre S and generating point G.
void construction_position(float t, float turn, float& cx, float& cy, float& sx, float& sy, float& gx,
                           float& gy);
// The generating segment at G: length 2L, centred on G, perpendicular to SG.
void construction_segment_ends(float gx, float gy, float sx, float sy, float& e1x, float& e1y, float& e2x,
                               float& e2y);

// The triangle that the point-wise construction carries from the start to step i.
struct StepTriangle {
  float sx, sy;    // S(i): the moving centre
  float mx, my;    // M(i): the start circle's point that touches P(i)
  float zx, zy;    // Z(i): the generating point, or the envelope's contact point
  float z1x, z1y;  // Z1(i): Z(i)'s counterpart in the start position
  float e1x, e1y;  // the segment in position i (segment only)
  float e2x, e2y;
};
void construction_step_triangle(int i, StepTriangle& t);

// The start position left on screen between the tasks: generating figure at G(1), the radius
// S1-G(1) and the moving centrode, in colour icol (drawn in exclusive-or: twice erases it).
void draw_construction_start(int icol);
// The generating point (joint) or the segment E1-E2, in colour icol.
void draw_generating_figure(float gx, float gy, float e1x, float e1y, float e2x, float e2y, int icol);
