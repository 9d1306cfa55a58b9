// four_bar_setup.cpp -- the four-bar linkage's set-up: keypad 4/6 move the crank pivot along the
// ground line, keypad 8/2 lengthen and shorten the crank, the arrows move the coupler point.
// A change that leaves its limits or cannot be assembled is refused with the bell.
#include <cmath>

#include "draw.h"
#include "four_bar.h"
#include "gks.h"
#include "keys.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"
#include "screen.h"

namespace {

constexpr float setup_step = 2.5f;
constexpr float crank_min = 5.0f;
constexpr float crank_max = 50.0f;
constexpr float pivot_limit = 110.0f;  // the crank pivot stays on the dot grid
constexpr float point_limit = 100.0f;  // the coupler point stays within twice the coupler's length

float& slot(int i) { return mechanism.slot[i]; }

// The linkage as the motion starts; iok 0 when it cannot be assembled.
void start_position(int& iok, FourBarPosition& pos) {
  FourBarCycle cycle{};
  four_bar_cycle(iok, cycle);
  if (iok != 1) return;
  float phi = 0.0f;
  int side = 0;
  four_bar_crank(cycle, four_bar_start_step(cycle), phi, side);
  four_bar_position(iok, pos, phi, side);
}

bool within_limits(int i, float value) {
  if (i == 1) return std::fabs(value) <= pivot_limit;
  if (i == 3) return value >= crank_min && value <= crank_max;
  return std::fabs(value) <= point_limit;
}

// Tries the value in the slot and puts the old one back: true when the linkage still closes.
bool change_allowed(int i, float value) {
  if (!within_limits(i, value)) return false;
  float old = slot(i);
  slot(i) = value;
  int iok = 0;
  FourBarPosition pos{};
  start_position(iok, pos);
  slot(i) = old;
  return iok == 1;
}

// The slot a key changes and its step direction; 0 when the key asks for no change.
int changed_slot(int inx, int iny, int ix, int iy, int& sign) {
  sign = inx + iny + ix + iy;
  if (inx != 0) return 1;
  if (iny != 0) return 3;
  if (ix != 0) return 8;
  if (iy != 0) return 9;
  return 0;
}

void draw_figure(const FourBarPosition& pos, int moving, int pivot) {
  draw_big_marker(slot(four_bar_slot::crank_x), slot(four_bar_slot::crank_y), pivot);
  draw_four_bar(pos, moving);
}

}  // namespace

void define_four_bar() {
  SchemeColours c{};
  compute_scheme_colours(c);
  int pivot = xor_colour(colours.slot[colour_fixed], colours.slot[colour_background]);
  begin_scheme_setup(title_four_bar, prompt_four_bar_setup, false);
  draw_big_marker(slot(four_bar_slot::rocker_x), slot(four_bar_slot::rocker_y), c.fixed);
  set_write_mode(6);
  int iok = 0;
  FourBarPosition pos{};
  start_position(iok, pos);
  draw_figure(pos, c.moving, pivot);
  for (;;) {
    int inx = 0, iny = 0, ix = 0, iy = 0, iact = 0;
    read_key_arrows_num(inx, iny, ix, iy, iact);
    if (iact != action_none) break;
    int sign = 0;
    int i = changed_slot(inx, iny, ix, iy, sign);
    if (i == 0) continue;
    float value = slot(i) + sign * setup_step;
    if (!change_allowed(i, value)) {
      sound_bell();
      continue;
    }
    draw_figure(pos, c.moving, pivot);
    slot(i) = value;
    start_position(iok, pos);
    draw_figure(pos, c.moving, pivot);
  }
  set_write_mode(3);
}
