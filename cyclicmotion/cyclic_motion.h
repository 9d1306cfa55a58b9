// cyclic_motion.h -- the topic "Cyklický pohyb": a circle of signed radius h rolling on a fixed
// circle of radius p, outside for h > 0, inside for h < 0.
// MechanismParams: 1, 2 fixed centre; 3 p; 4, 5 moving centre at the start; 6 h; 7 distance of G
// from the moving centre; 8 generating circle's radius (0 a point); 9 the segment's half length.
#pragma once

#include "rolling_motion.h"

// The mechanism slots of the topic, by what they hold.
namespace cyclic_slot {
enum : int {
  centre_x = 1,  // centre of the fixed circle
  centre_y,
  fixed_radius,  // its radius p
  moving_x,      // the moving centre at the start
  moving_y,
  moving_radius,   // h: signed radius of the moving circle
  point_distance,  // distance of the generating point from the moving centre
  circle_radius,   // radius of the generating circle (0 a point)
  half_length,     // half length of the generating segment
};
}  // namespace cyclic_slot

void load_cyclic_defaults();   // the topic's slots and a point generator, on every entry
void define_cyclic_motion();   // set-up: p, h, the generating point, circle or segment
void animate_cyclic_motion();  // the motion with trajectory or envelope

// One key's step of p (keypad 2/8) or h (keypad 4/6), repeated by the rules until they hold:
// p + h != 0 (the moving centre off the fixed one), p >= 2, |h| >= 2. Below 2, p goes to 3 and
// h to 2 with the step's sign (from outside to inside rolling); p = -h and h = -p are stepped over.
void step_fixed_radius(float& p, float h, int dir);
void step_moving_radius(float p, float& h, int dir);
// The start position from p and h: slot 9 := |h| + 5, slot 5 := slot 2 + p + h.
void place_cyclic_start();
// "\rp,h =" and p and h rounded, width 4 each, on the console; each overwrites the last.
void write_cyclic_readout();

int cyclic_sixth_steps();                           // steps per sixth of a turn of the moving centre
void cyclic_position(float t, RollingPosition& p);  // the moving centre turned by t about the fixed one
int cyclic_closing_turns();     // turns of the moving centre after which the trajectory closes
bool cyclic_in_range(float t);  // a sixth of a turn back, forward until the trajectory closes
