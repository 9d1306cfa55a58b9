// involute.h -- the topic "Evolventní pohyb": a straight line rolling on a fixed circle.
// MechanismParams: 1, 2 centre of the base circle (its top, the first contact point, on y = 20);
// 3 r; 4 half length of the rolling line; 5 h, distance of G from the line; 6 generating circle's
// radius (0 a point); 7 half length and 8 angle (clockwise from the line) of the generating segment.
#pragma once

#include "rolling_motion.h"

// The mechanism slots of the topic, by what they hold.
namespace involute_slot {
enum : int {
  centre_x = 1,  // the base circle's centre, x of the first contact point
  centre_y,
  radius,            // its radius r
  line_half_length,  // half length of the rolling line
  point_height,      // h: the generating point above the line
  circle_radius,     // radius of the generating circle (0 a point)
  half_length,       // half length of the generating segment
  segment_angle,     // its angle, clockwise from the line
  unused,            // not used
};
}  // namespace involute_slot

constexpr float involute_line_y = 20.0f;  // the rolling line's height at the start

void load_involute_defaults();   // the topic's slots and a point generator, on every entry
void define_involute_motion();   // set-up: r, h, the generating circle, Tab: the segment
void animate_involute_motion();  // the motion with trajectory or envelope

int involute_quarter_steps();                         // steps per quarter turn: G moves about 2 a step
void involute_position(float t, RollingPosition& p);  // the line rolled on by t; cx, cy: its point below G
