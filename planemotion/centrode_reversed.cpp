// centrode_reversed.cpp -- the centrodes of the reversed motion: the rod is held at the shown
// position and the former fixed plane (A's line, F and the fixed centrode) moves about it; the
// poles of this motion fall on the moving centrode of the direct one, which is therefore the
// fixed centrode of the reversed motion.
#include "centrode.h"
#include "draw.h"
#include "gks.h"
#include "planemotion_frame.h"
#include "records.h"
#include "screen.h"

namespace {

// The plane's point (x, y) in the rod's frame at position r (inverse of place_in_rod_frame).
void to_rod_frame(const CentrodePosition& r, float x, float y, float& fx, float& fy) {
  float l = mechanism.slot[centrode_slot::rod_length];
  float ex = (r.bx - r.ax) / l, ey = (r.by - r.ay) / l;
  float dx = x - r.ax, dy = y - r.ay;
  fx = dx * ex + dy * ey;
  fy = dy * ex - dx * ey;
}

// The point of the fixed plane that lies at (x, y) when the rod stands at `now`, seen from the
// rod held at `held`.
void carry(const CentrodePosition& now, const CentrodePosition& held, float x, float y, float& cx,
           float& cy) {
  float fx = 0.0f, fy = 0.0f;
  to_rod_frame(now, x, y, fx, fy);
  place_in_rod_frame(held, fx, fy, cx, cy);
}

// The fixed centrode of the direct motion carried by the reversed motion, polyline and dots.
void draw_carried_fixed_centrode(const CentrodePosition& now, const CentrodePosition& held, int icol) {
  float xs[centrode_max_positions], ys[centrode_max_positions];
  int n = centrode_count();
  for (int j = 1; j <= n; ++j) {
    CentrodePosition r{};
    centrode_position(j, r);
    carry(now, held, r.px, r.py, xs[j - 1], ys[j - 1]);
  }
  GSPLCI(icol);
  GSLN(1);
  GPL(n, xs, ys);
  GSMK(1);
  GSPMCI(icol);
  GPM(n, xs, ys);
}

// The former fixed plane at position i, with the two normals that locate the pole: the normal
// of A's line at the held A and the normal of the held rod at F. Drawn again it disappears.
void draw_reversed_position(int i, int, const CentrodePosition& held, const CentrodeColours& c) {
  const float* s = mechanism.slot;
  CentrodePosition now{};
  centrode_position(i, now);
  float half = s[centrode_slot::half_range] + s[centrode_slot::rod_length];
  float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f, fx = 0.0f, fy = 0.0f, qx = 0.0f, qy = 0.0f;
  carry(now, held, s[centrode_slot::range_x] - half, s[centrode_slot::line_y], x1, y1);
  carry(now, held, s[centrode_slot::range_x] + half, s[centrode_slot::line_y], x2, y2);
  carry(now, held, s[centrode_slot::f_x], s[centrode_slot::f_y], fx, fy);
  carry(now, held, now.px, now.py, qx, qy);
  draw_line(x1, y1, x2, y2, 1, c.moving);
  draw_joint(fx, fy, c.moving);
  draw_carried_fixed_centrode(now, held, c.pole_joint);
  draw_centrode_construction_line(held.ax, held.ay, qx, qy, c.construction);
  draw_centrode_construction_line(fx, fy, qx, qy, c.construction);
  draw_joint(qx, qy, c.contact);
}

void draw_held_rod(const CentrodePosition& held) {
  draw_line(held.cx, held.cy, held.bx, held.by, 1, colours.slot[colour_family]);
  draw_big_marker(held.ax, held.ay, colours.slot[colour_family]);
}

}  // namespace

void construct_reversed_centrode() {
  CentrodeColours c{};
  compute_centrode_colours(c);
  begin_centrode_step(title_moving_centrode, prompt_reversed_centrode);
  int k = centrode_shown_position();
  CentrodePosition held{};
  centrode_position(k, held);
  draw_held_rod(held);
  int i = 0;
  step_with_held_rod(k, held, c, draw_reversed_position, i);
  // Both centrodes of the reversed motion: the held one and the carried one, touching at the pole.
  CentrodePosition now{};
  centrode_position(i, now);
  draw_moving_centrode(0, k, colours.slot[colour_contact]);
  draw_carried_fixed_centrode(now, held, colours.slot[colour_pole]);
}
