// elliptic.h -- the elliptic motion: a bar of length l slides with its end A on the x axis and its
// end B on a second guide through the origin at the angle alpha. Mechanism slots: 1 half length
// of the drawn guides; 2 alpha; 3 cot alpha; 4 angle step; 5 l; 6, 7 the generating point (to
// the left of A->B, along the bar from B); 8 radius of the generating circle; 9 extension of the
// generating segment beyond each end. Generator slot 1: 1 when the bar is the generating segment.
#pragma once

// The mechanism slots of the topic, by what they hold.
namespace elliptic_slot {
enum : int {
  guide_half_length = 1,  // half length of the drawn guides
  alpha,                  // angle of the second guide
  cot_alpha,              // its cotangent
  angle_step,
  bar_length,     // bar length l
  point_across,   // generating point: left of A->B
  point_along,    // along the bar from B
  circle_radius,  // radius of the generating circle
  extension,      // extension of the generating segment beyond each end
};
}  // namespace elliptic_slot

struct EllipticPosition {
  float ax, ay;              // end A on the x axis
  float bx, by;              // end B on the second guide
  float gx, gy;              // the generating point G, carried by the bar
  float e1x, e1y, e2x, e2y;  // the bar extended by slot 9 beyond A and beyond B
};
constexpr int elliptic_turn_steps = 200;

void load_elliptic_defaults();
int elliptic_motion_kind();  // sub-menu kind after a set-up: 2 point, 3 circle, 4 segment
// cot alpha, 0 when alpha lies within a tenth of a step of a right angle (the bar then runs on
// the y axis, and no rounding may move it off).
float elliptic_cotangent(float alpha);
// The bar at angle phi from the x axis (pi/2 in the start position).
void place_elliptic_bar(float phi, EllipticPosition& p);
// The pole: the vertical through A meets the normal of the second guide at B.
void elliptic_pole(int& iok, float& px, float& py, const EllipticPosition& p);
// The bar with its ends' joints and the generating point tied to it, in colour icol.
void draw_elliptic_bar(const EllipticPosition& p, int icol);

void define_elliptic_motion();   // set-up: guide angle, generating point and circle, then (Tab) the segment
void animate_elliptic_motion();  // motion: trajectory, envelope of the circle or of the segment
