// centrode_moving.cpp -- the direct construction of the moving centrode: the rod moves through
// its positions, and each pole, measured along and across the rod, is carried to the rod held at
// the shown position, where the points make the moving centrode.
#include "centrode.h"
#include "draw.h"
#include "planemotion_frame.h"
#include "screen.h"

namespace {

// The pole's coordinates in the rod's frame as a path A -> foot on the rod's line -> pole.
void draw_rod_coordinates(const CentrodePosition& r, float x, float y, int icol) {
  float fx = 0.0f, fy = 0.0f, px = 0.0f, py = 0.0f;
  place_in_rod_frame(r, x, 0.0f, fx, fy);
  place_in_rod_frame(r, x, y, px, py);
  draw_centrode_construction_line(r.ax, r.ay, fx, fy, icol);
  draw_centrode_construction_line(fx, fy, px, py, icol);
}

// Position i with its pole and the same pole carried to the held position; at the held position
// itself the two coincide and are drawn once. Drawn again it disappears.
void draw_carried_pole(int i, int k, const CentrodePosition& held, const CentrodeColours& c) {
  CentrodePosition r{};
  centrode_position(i, r);
  float x = moving_centrode_local.x[i], y = moving_centrode_local.y[i];
  draw_joint(r.ax, r.ay, c.moving);
  draw_line(r.cx, r.cy, r.bx, r.by, 1, c.moving);
  draw_rod_coordinates(r, x, y, c.construction);
  draw_joint(r.px, r.py, c.pole_joint);
  if (i == k) return;
  float qx = 0.0f, qy = 0.0f;
  place_in_rod_frame(held, x, y, qx, qy);
  draw_rod_coordinates(held, x, y, c.construction);
  draw_joint(qx, qy, c.contact);
}

}  // namespace

void construct_moving_centrode() {
  CentrodeColours c{};
  compute_centrode_colours(c);
  begin_centrode_step(title_moving_centrode, prompt_moving_centrode);
  draw_centrode_guide();
  compute_centrode_points(1);
  int k = centrode_shown_position();
  CentrodePosition held{};
  centrode_position(k, held);
  int i = 0;
  step_with_held_rod(k, held, c, draw_carried_pole, i);
  // The whole moving centrode through the points found, on the held rod.
  draw_moving_centrode(0, k, colours.slot[colour_contact]);
}
