// cardioid.h -- the cardioid motion: a moving plane whose x axis stays tangent to a fixed circle
// while its y axis passes through a fixed point A. Mechanism slots: 1, 2 A; 3, 4 centre C;
// 5 radius r; 6, 7 the generating point in the moving frame (x along the tangent, y along the
// axis through A); 9 half length of the drawn axes and the limit of the point's offsets.
// Segment slots: 1 half length, 2 angle of the generating segment; generator slot 1: 0 point,
// 1 segment.
#pragma once

// The mechanism slots of the topic, by what they hold.
namespace cardioid_slot {
enum : int {
  a_x = 1,  // fixed point A
  a_y,
  centre_x,  // centre C of the fixed circle
  centre_y,
  radius,            // its radius r
  point_x,           // generating point along the tangent
  point_y,           // and along the axis through A
  unused,            // not used
  axis_half_length,  // half length of the axes, limit of the point's offsets
};
}  // namespace cardioid_slot
// The segment slots: the generating segment.
namespace cardioid_segment_slot {
enum : int {
  half_length = 1,
  angle,  // from the moving x axis
};
}  // namespace cardioid_segment_slot

struct CardioidFrame {
  float tx, ty;              // contact point T of the x axis with the circle
  float fx, fy;              // frame origin F, the foot of A on the tangent
  float ux, uy;              // unit x axis (the tangent)
  float vx, vy;              // unit y axis (through A)
  float hx, hy;              // the generating point's foot on the y axis
  float gx, gy;              // the generating point G
  float s1x, s1y, s2x, s2y;  // the generating segment about G
};
constexpr int cardioid_turn_steps = 200;

void load_cardioid_defaults();
// The frame when the contact point has turned by theta (clockwise from the top of the circle),
// with the generating point at offset along on the y axis.
void place_cardioid(float theta, float along, CardioidFrame& f);
// The pole: the normal of the y axis at A meets the circle's radius through T.
void cardioid_pole(int& iok, float& px, float& py, float theta);
// The y offset the motion uses: a point on the y axis within 2 of d - r moves as the point at
// d - r (d = |AC|), whose trajectory passes through the cusp.
float cardioid_motion_offset();

void define_cardioid_motion();   // set-up: generating point, then (Tab) the generating segment
void animate_cardioid_motion();  // motion: trajectory or envelope of the segment
