// conchoid.h -- the conchoid motion: a rod passes through a fixed point A while its point Q runs
// round a fixed circle. Mechanism slots: 1, 2 A; 3, 4 centre C; 5 radius r; 6 generating point's
// offset across the rod (right of its direction); 7 its offset along the rod from Q; 8 radius of
// the generating circle (0 a point); 9 rod length L from Q to the rod's end E.
#pragma once

// The mechanism slots of the topic, by what they hold.
namespace conchoid_slot {
enum : int {
  a_x = 1,  // fixed point A
  a_y,
  centre_x,  // centre C of the fixed circle
  centre_y,
  radius,         // its radius r
  point_across,   // generating point: offset across the rod
  point_along,    // its offset along the rod from Q
  circle_radius,  // radius of the generating circle (0 a point)
  rod_length,     // rod length L from Q to the end E
};
}  // namespace conchoid_slot

// The motion parameter: Q's angle and a step counter that follows the rod's period of two turns
// when A lies on the circle.
struct ConchoidPhase {
  float theta;  // Q's angle from the top of the circle, clockwise; back to 0 when |theta| reaches 2 pi
  int counter;  // signed step count, back to 0 when its absolute value reaches 200
  int n;        // |counter| of this position, taken before the counter's wrap
};
constexpr int conchoid_turn_steps = 100;

struct ConchoidRod {
  float qx, qy;  // Q on the circle
  float ex, ey;  // the rod's end E, at distance L from Q
  float hx, hy;  // the generating point's foot on the rod
  float gx, gy;  // the generating point G
};

void load_conchoid_defaults();
bool conchoid_a_on_circle();                              // C_y - A_y equals r exactly
void step_conchoid(ConchoidPhase& phase, int direction);  // direction -1, 0 or +1 steps
void place_conchoid(ConchoidPhase phase, ConchoidRod& rod);
// The instantaneous pole; where Q passes through A on the circle, the top of the circle.
void conchoid_pole(int& iok, float& px, float& py, ConchoidPhase phase, const ConchoidRod& rod);

void define_conchoid_motion();   // set-up: A's height, the generating point and circle
void animate_conchoid_motion();  // motion: trajectory or envelope of the circle
