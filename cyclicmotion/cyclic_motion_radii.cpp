// cyclic_motion_radii.cpp -- the cyclic motion's two radii: their stepping rules, the start
// position they give and their console readout.
#include <cmath>
#include <cstdio>

#include "cyclic_motion.h"
#include "gks.h"
#include "records.h"

namespace {

// At p + h = 0 the moving centre sits on the fixed one and nothing would move.
bool radii_sound(float p, float h) { return p + h != 0.0f && p >= 2.0f && std::abs(h) >= 2.0f; }

// Each rule can undo another (2 - 1 = 1 becomes 3, which may be -h), so they are applied until
// none applies; a few rounds always suffice, the bound only guards against a bad start.
constexpr int max_rounds = 8;

}  // namespace

void step_fixed_radius(float& p, float h, int dir) {
  if (dir == 0) return;
  float d = static_cast<float>(dir);
  p += d;
  for (int i = 0; i < max_rounds && !radii_sound(p, h); ++i) {
    if (p + h == 0.0f) {
      p += d;
    } else if (p < 2.0f) {
      p = 3.0f;
    }
  }
}

void step_moving_radius(float p, float& h, int dir) {
  if (dir == 0) return;
  float d = static_cast<float>(dir);
  h += d;
  for (int i = 0; i < max_rounds && !radii_sound(p, h); ++i) {
    if (std::abs(h) < 2.0f) {
      h = 2.0f * d;
    } else if (h + p == 0.0f) {
      h += d;
    }
  }
}

void place_cyclic_start() {
  float* s = mechanism.slot;
  s[cyclic_slot::half_length] = std::abs(s[cyclic_slot::moving_radius]) + 5.0f;
  s[cyclic_slot::moving_y] =
      s[cyclic_slot::centre_y] + s[cyclic_slot::fixed_radius] + s[cyclic_slot::moving_radius];
}

void write_cyclic_readout() {
  char text[40];
  std::snprintf(text, sizeof text, "\rp,h =%4ld%4ld", std::lround(mechanism.slot[cyclic_slot::fixed_radius]),
                std::lround(mechanism.slot[cyclic_slot::moving_radius]));
  console_write(text);
}
