// reversed_motion.cpp -- the topic " VRATNÝ POHYB": a slider crank moved step by step, and its
// reversed motion, in which the rod is held where it stands and the former fixed plane moves.
// Everything is drawn in exclusive-or mode, so a switch of the motion only swaps colours and
// switching twice gives the same picture back.
#include <cmath>
#include <numbers>

#include "draw.h"
#include "geometry.h"
#include "gks.h"
#include "keys.h"
#include "planemotion_frame.h"
#include "screen.h"
#include "topics.h"

namespace {

constexpr int steps_per_turn = 100;
constexpr float centre_x = 0.0f;  // fixed centre O
constexpr float centre_y = -20.0f;
constexpr float crank = 30.0f;                // |OB|
constexpr float wheel = 10.0f;                // circle about the crank end B
constexpr float rod = crank + wheel;          // |BC|
constexpr float base_circle = crank - wheel;  // circle about O that the wheel touches
constexpr float guide_length = crank + rod;   // C never gets farther from O than this
constexpr float guide_toward_x = 0.0f;        // the guide runs from O towards this point
constexpr float guide_toward_y = -10.0f;

// One position of the mechanism: the crank end B and the rod's end C on the guide.
struct ReversedPosition {
  float bx, by;
  float cx, cy;
};

// A rigid motion of the plane: p -> (tx, ty) + rotation(p - (ox, oy)).
struct PlaneMotion {
  float ox, oy;
  float cos_turn, sin_turn;
  float tx, ty;
};

float step_angle() { return 2.0f * std::numbers::pi_v<float> / static_cast<float>(steps_per_turn); }

// The direct motion at step k: B turned by k steps about O, C on the guide at the rod's length
// from B. Of the two crossings of the guide's line the one farther along the guide is taken, so
// that C stays on the drawn guide (the other one lies behind O).
ReversedPosition direct_position(int k) {
  float psi = static_cast<float>(k) * step_angle();
  ReversedPosition p{};
  p.bx = centre_x + crank * std::cos(psi);
  p.by = centre_y + crank * std::sin(psi);
  int iok = 0;
  float xa = centre_x, ya = centre_y, xb = centre_x, yb = centre_y;
  intersect_line_circle(iok, xa, ya, xb, yb, centre_x, centre_y, guide_toward_x, guide_toward_y, p.bx, p.by,
                        rod);
  p.cx = xb;
  p.cy = yb;
  return p;
}

// The motion that carries the rod from position `from` onto position `to`.
PlaneMotion rod_motion(const ReversedPosition& from, const ReversedPosition& to) {
  float ux = (from.cx - from.bx) / rod, uy = (from.cy - from.by) / rod;
  float vx = (to.cx - to.bx) / rod, vy = (to.cy - to.by) / rod;
  return PlaneMotion{from.bx, from.by, ux * vx + uy * vy, ux * vy - uy * vx, to.bx, to.by};
}

void apply_motion(const PlaneMotion& m, float x, float y, float& mx, float& my) {
  float dx = x - m.ox, dy = y - m.oy;
  mx = m.tx + m.cos_turn * dx - m.sin_turn * dy;
  my = m.ty + m.sin_turn * dx + m.cos_turn * dy;
}

// The parts of the frame plane (O, the circle about it and the guide), carried by m.
void draw_frame_plane(const PlaneMotion& m, int icol) {
  int iok = 0;
  float ex = centre_x, ey = centre_y;
  point_along(iok, ex, ey, centre_x, centre_y, guide_toward_x, guide_toward_y, guide_length);
  float ox = 0.0f, oy = 0.0f, gx = 0.0f, gy = 0.0f;
  apply_motion(m, centre_x, centre_y, ox, oy);
  apply_motion(m, ex, ey, gx, gy);
  draw_circle(ox, oy, base_circle, icol);
  draw_joint(ox, oy, icol);
  draw_line(ox, oy, gx, gy, 1, icol);
}

// The parts of the rod plane: the wheel about B, the joints at B and C and the rod.
void draw_rod_plane(const ReversedPosition& p, int icol) {
  draw_circle(p.bx, p.by, wheel, icol);
  draw_joint(p.bx, p.by, icol);
  draw_joint(p.cx, p.cy, icol);
  draw_line(p.bx, p.by, p.cx, p.cy, 1, icol);
}

const PlaneMotion held{0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f};

struct ReversedState {
  bool reversed;  // the rod is held, the frame plane moves
  int k;          // step of the crank, 0 to steps_per_turn - 1
  int held_k;     // step at which the rod is held in the reversed motion
  int fixed_colour;
  int moving_colour;
};

// What stays while the mechanism steps: the frame plane in the direct motion, the held rod in
// the reversed one. Drawn a second time it disappears.
void draw_fixed_parts(const ReversedState& s) {
  if (s.reversed)
    draw_rod_plane(direct_position(s.held_k), s.fixed_colour);
  else
    draw_frame_plane(held, s.fixed_colour);
}

void draw_moving_parts(const ReversedState& s) {
  ReversedPosition now = direct_position(s.k);
  if (s.reversed)
    draw_frame_plane(rod_motion(now, direct_position(s.held_k)), s.moving_colour);
  else
    draw_rod_plane(now, s.moving_colour);
}

// Space: the planes change roles where they stand, so the picture keeps its shape.
void switch_motion(ReversedState& s) {
  draw_fixed_parts(s);
  s.reversed = !s.reversed;
  s.held_k = s.k;
  draw_fixed_parts(s);
}

}  // namespace

void show_reversed_motion() {
  ReversedState s{false, 0, 0, xor_colour(colours.slot[colour_fixed], colours.slot[colour_background]),
                  xor_colour(colours.slot[colour_moving], colours.slot[colour_background])};
  fill_drawing_area(colours.slot[colour_background]);
  draw_planemotion_title(title_reversed, colours.slot[colour_title]);
  show_planemotion_prompt(prompt_reversed);
  set_write_mode(6);
  draw_fixed_parts(s);
  for (;;) {
    draw_moving_parts(s);
    int ix = 0, iact = 0;
    read_key_lr(ix, iact);
    // The last position stays on screen.
    if (iact == action_enter || iact == action_esc) break;
    draw_moving_parts(s);
    if (iact == action_space) switch_motion(s);
    s.k = (s.k + ix + steps_per_turn) % steps_per_turn;
  }
  set_write_mode(3);
}
