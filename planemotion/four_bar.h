// four_bar.h -- the four-bar linkage: its crank range, one position of the linkage and the topic's
// routines. Mechanism slots: 1, 2 crank pivot; 3 crank radius; 4, 5 rocker pivot; 6 rocker radius;
// 7 coupler length; 8, 9 coupler point along and across the coupler (bar_point's A and B).
#pragma once

// The mechanism slots of the topic, by what they hold.
namespace four_bar_slot {
enum : int {
  crank_x = 1,  // crank pivot
  crank_y,
  crank_radius,
  rocker_x,  // rocker pivot
  rocker_y,
  rocker_radius,
  coupler_length,
  point_along,   // coupler point along the coupler (bar_point's A)
  point_across,  // and across it (B)
};
}  // namespace four_bar_slot

// How the crank can move: a full turn, or to and fro between two dead points.
struct FourBarCycle {
  int full_turn;   // 1 the crank turns fully, 0 it rocks between its dead points
  float phi_low;   // rocking: the lower dead point; full turn: unused
  float phi_high;  // rocking: the upper dead point; full turn: the start angle
  int steps;       // motion steps per cycle (a turn, or there and back)
  float step;      // full turn: crank angle of one step; rocking: phase of one step (the crank
                   // angle is the middle of the range + half the range x cos(phase))
};
constexpr int four_bar_turn_steps = 100;  // crank steps per full turn
constexpr int four_bar_side = -1;         // assembly at the start: rocker end left of A -> B0

// A position of the linkage: the crank end A, the rocker end B and the coupler point G.
struct FourBarPosition {
  float phi;  // crank angle
  int side;   // assembly (intersect_circles' ISIDE)
  float ax, ay;
  float bx, by;
  float gx, gy;
};

// iok 1 when the linkage of the mechanism slots can be assembled at some crank angle, else 0
// (cycle left as it was).
void four_bar_cycle(int& iok, FourBarCycle& cycle);
int four_bar_period(FourBarCycle cycle);      // motion steps until the linkage repeats
int four_bar_start_step(FourBarCycle cycle);  // the step the motion and set-up show first
// Crank angle and assembly at motion step k (0 to period - 1). Right moves the crank clockwise;
// at a dead point the crank reverses and the assembly changes, both assemblies meeting there.
void four_bar_crank(FourBarCycle cycle, int k, float& phi, int& side);
// The linkage at a crank angle and assembly; iok 0 (pos unchanged) when it cannot be assembled.
void four_bar_position(int& iok, FourBarPosition& pos, float phi, int side);
// The pole: the crossing of the crank and rocker lines (iok as intersect_lines).
void four_bar_pole(int& iok, float& px, float& py, const FourBarPosition& pos);
// The moving parts in colour icol: crank, rocker, coupler with its point, their joints.
void draw_four_bar(const FourBarPosition& pos, int icol);
void load_four_bar_defaults();

void define_four_bar();   // set-up: crank pivot, crank radius and coupler point
void animate_four_bar();  // motion: trajectory, poles and the tangent by the pole
