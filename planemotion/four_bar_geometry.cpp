// four_bar_geometry.cpp -- the four-bar linkage's crank range, assembly, positions and pole.
// The distance d from the crank end A to the rocker pivot grows with the crank's angle from the
// ground line A0 -> B0; the linkage closes where d lies between |rocker - coupler| and
// rocker + coupler, which gives the crank's dead points.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw.h"
#include "four_bar.h"
#include "geometry.h"
#include "records.h"

namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float two_pi = 2.0f * std::numbers::pi_v<float>;

float& slot(int i) { return mechanism.slot[i]; }

// Angle between the crank and the ground line at which d reaches the given value.
float crank_angle_for(float g, float r1, float d) {
  float c = (g * g + r1 * r1 - d * d) / (2.0f * g * r1);
  return std::acos(std::clamp(c, -1.0f, 1.0f));
}

// A rocking crank follows a cosine of the cycle's phase: it slows down into each dead point, stops
// there and turns back, and the rocker and coupler pass the dead point at a finite speed (at a
// dead point they move with the square root of the crank's angle, with the phase linearly).
// The count is a multiple of 4 so that both dead points and the start fall on steps, and makes
// the crank's fastest step, in the middle of its range, that of a full turn.
void set_rocking(FourBarCycle& cycle, float low, float high) {
  cycle.full_turn = 0;
  cycle.phi_low = low;
  cycle.phi_high = high;
  float nominal = two_pi / four_bar_turn_steps;
  int quarters = std::max(1, static_cast<int>(std::lround(0.25f * pi * (high - low) / nominal)));
  cycle.steps = 4 * quarters;
  cycle.step = two_pi / cycle.steps;
}

// The rocker end of a dead point, where the two circles only touch: the limited precision of the
// crank's end may put them a hair apart, which must not stop the motion there.
bool touching_point(float ax, float ay, float& bx, float& by) {
  float c = slot(four_bar_slot::coupler_length);
  float r3 = slot(four_bar_slot::rocker_radius);
  float d = distance_2d(ax, ay, slot(four_bar_slot::rocker_x), slot(four_bar_slot::rocker_y));
  float tol = 1e-3f * (r3 + c);
  bool at_dead_point = std::fabs(d - (r3 + c)) <= tol || std::fabs(d - std::fabs(r3 - c)) <= tol;
  if (d == 0.0f || !at_dead_point) return false;
  float a = (c * c - r3 * r3 + d * d) / (2.0f * d);
  bx = ax + a * (slot(four_bar_slot::rocker_x) - ax) / d;
  by = ay + a * (slot(four_bar_slot::rocker_y) - ay) / d;
  return true;
}

}  // namespace

void load_four_bar_defaults() {
  const float defaults[10] = {0.0f, -40.0f, 0.0f, 30.0f, 30.0f, 0.0f, 30.0f, 50.0f, 25.0f, 10.0f};
  for (int i = 1; i <= 9; ++i) slot(i) = defaults[i];
}

void four_bar_cycle(int& iok, FourBarCycle& cycle) {
  float gx = slot(four_bar_slot::rocker_x) - slot(four_bar_slot::crank_x);
  float gy = slot(four_bar_slot::rocker_y) - slot(four_bar_slot::crank_y);
  float g = distance_2d(slot(four_bar_slot::crank_x), slot(four_bar_slot::crank_y),
                        slot(four_bar_slot::rocker_x), slot(four_bar_slot::rocker_y));
  float r1 = slot(four_bar_slot::crank_radius);
  float lo = std::fabs(slot(four_bar_slot::rocker_radius) - slot(four_bar_slot::coupler_length));
  float hi = slot(four_bar_slot::rocker_radius) + slot(four_bar_slot::coupler_length);
  iok = 0;
  if (g == 0.0f || r1 <= 0.0f || std::fabs(g - r1) > hi || g + r1 < lo) return;
  iok = 1;
  float ground = std::atan2(gy, gx);
  float psi_min = std::fabs(g - r1) >= lo ? 0.0f : crank_angle_for(g, r1, lo);
  float psi_max = g + r1 <= hi ? pi : crank_angle_for(g, r1, hi);
  if (psi_min == 0.0f && psi_max == pi) {
    cycle.full_turn = 1;
    cycle.phi_low = 0.0f;
    cycle.phi_high = ground + 0.5f * pi;
    cycle.steps = four_bar_turn_steps;
    cycle.step = two_pi / four_bar_turn_steps;
  } else if (psi_min == 0.0f) {
    set_rocking(cycle, ground - psi_max, ground + psi_max);
  } else if (psi_max == pi) {
    set_rocking(cycle, ground + psi_min, ground + two_pi - psi_min);
  } else {
    set_rocking(cycle, ground + psi_min, ground + psi_max);
  }
}

int four_bar_period(FourBarCycle cycle) { return cycle.steps; }

int four_bar_start_step(FourBarCycle cycle) { return cycle.full_turn ? 0 : cycle.steps / 4; }

void four_bar_crank(FourBarCycle cycle, int k, float& phi, int& side) {
  int period = four_bar_period(cycle);
  k = ((k % period) + period) % period;
  if (cycle.full_turn) {
    phi = cycle.phi_high - k * cycle.step;
    side = four_bar_side;
    return;
  }
  // Clockwise from the upper dead point to the lower one, then back in the other assembly.
  float middle = 0.5f * (cycle.phi_low + cycle.phi_high);
  float half = 0.5f * (cycle.phi_high - cycle.phi_low);
  phi = std::clamp(middle + half * std::cos(k * cycle.step), cycle.phi_low, cycle.phi_high);
  side = 2 * k < period ? four_bar_side : -four_bar_side;
}

void four_bar_position(int& iok, FourBarPosition& pos, float phi, int side) {
  float ax = slot(four_bar_slot::crank_x) + slot(four_bar_slot::crank_radius) * std::cos(phi);
  float ay = slot(four_bar_slot::crank_y) + slot(four_bar_slot::crank_radius) * std::sin(phi);
  float bx = pos.bx;
  float by = pos.by;
  intersect_circles(iok, side, bx, by, ax, ay, slot(four_bar_slot::coupler_length),
                    slot(four_bar_slot::rocker_x), slot(four_bar_slot::rocker_y),
                    slot(four_bar_slot::rocker_radius));
  if (iok == 0 && touching_point(ax, ay, bx, by)) iok = 1;
  if (iok != 1) return;
  pos.phi = phi;
  pos.side = side;
  pos.ax = ax;
  pos.ay = ay;
  pos.bx = bx;
  pos.by = by;
  bar_point(0, pos.gx, pos.gy, slot(four_bar_slot::point_along), slot(four_bar_slot::point_across), ax, ay,
            bx, by, 0);
}

void four_bar_pole(int& iok, float& px, float& py, const FourBarPosition& pos) {
  intersect_lines(iok, px, py, slot(four_bar_slot::crank_x), slot(four_bar_slot::crank_y), pos.ax, pos.ay,
                  slot(four_bar_slot::rocker_x), slot(four_bar_slot::rocker_y), pos.bx, pos.by);
}

void draw_four_bar(const FourBarPosition& pos, int icol) {
  draw_line(slot(four_bar_slot::crank_x), slot(four_bar_slot::crank_y), pos.ax, pos.ay, 1, icol);
  draw_line(slot(four_bar_slot::rocker_x), slot(four_bar_slot::rocker_y), pos.bx, pos.by, 1, icol);
  draw_joint(slot(four_bar_slot::crank_x), slot(four_bar_slot::crank_y), icol);
  draw_joint(slot(four_bar_slot::rocker_x), slot(four_bar_slot::rocker_y), icol);
  float gx = 0.0f;
  float gy = 0.0f;
  bar_point(1, gx, gy, slot(four_bar_slot::point_along), slot(four_bar_slot::point_across), pos.ax, pos.ay,
            pos.bx, pos.by, icol);
}
