// cycloidal.h -- the topic "Cykloidální pohyb": a circle rolling along a straight line.
// MechanismParams: 1, 2 start centre of the rolling circle; 3 r; 4, 5 middle of the fixed line;
// 6 half length of the fixed line; 7 h, distance of G from the centre; 8 generating circle's
// radius (0 a point); 9 half length of the generating segment.
#pragma once

#include "rolling_motion.h"

// The mechanism slots of the topic, by what they hold.
namespace cycloidal_slot {
enum : int {
  centre_x = 1,  // the rolling circle's centre at the start
  centre_y,
  radius,  // its radius r
  line_x,  // middle of the fixed line
  line_y,
  line_half_length,  // half length of the fixed line
  point_height,      // h: the generating point above the centre
  circle_radius,     // radius of the generating circle (0 a point)
  half_length,       // half length of the generating segment
};
}  // namespace cycloidal_slot

void load_cycloidal_defaults();   // the topic's slots and a point generator, on every entry
void define_cycloidal_motion();   // set-up: r, h, the generating circle or segment
void animate_cycloidal_motion();  // the motion with trajectory or envelope

int cycloidal_quarter_steps();  // steps per quarter turn: the faster of G and the rim ~3 a step
void cycloidal_position(float t, RollingPosition& p);  // the rolling circle turned by t
bool cycloidal_in_range(float t);  // the centre within 20 behind and 180 ahead of its start
