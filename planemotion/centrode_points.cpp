// centrode_points.cpp -- the positions of the centrode topic's rod, its poles, the fixed
// centrode and the moving centrode carried to a position.
#include <algorithm>

#include "centrode.h"
#include "draw.h"
#include "geometry.h"
#include "gks.h"
#include "records.h"
#include "screen.h"

MovingCentrodeLocal moving_centrode_local{};
MovingCentrodePlaced moving_centrode_placed{};

// The rod's far end lies beyond F at this many rod lengths from A.
static constexpr float far_end_lengths = 6.0f;

int centrode_count() {
  return std::clamp(2 * generator.slot[centrode_generator_slot::half_count] + 1, 1, centrode_max_positions);
}

int centrode_shown_position() {
  generator.slot[centrode_generator_slot::shown] =
      std::clamp(generator.slot[centrode_generator_slot::shown], 1, centrode_count());
  return generator.slot[centrode_generator_slot::shown];
}

void centrode_position(int i, CentrodePosition& r) {
  const float* s = mechanism.slot;
  float fx = s[centrode_slot::f_x], fy = s[centrode_slot::f_y];
  r.ax = static_cast<float>(i - 1) * s[centrode_slot::step] + s[centrode_slot::range_x] -
         s[centrode_slot::half_range];
  r.ay = s[centrode_slot::line_y];
  int iok = 0;
  point_along(iok, r.bx, r.by, r.ax, r.ay, fx, fy, -s[centrode_slot::rod_length]);
  point_along(iok, r.cx, r.cy, r.ax, r.ay, fx, fy, far_end_lengths * s[centrode_slot::rod_length]);
  // The normal of the line at A meets the normal of the rod at F here (measured from F's x, so
  // that the pole stays right should F leave the axis of the range).
  float dx = r.ax - fx;
  r.px = r.ax;
  r.py = s[centrode_slot::line_y] - (dx * dx / s[centrode_slot::f_depth] + s[centrode_slot::f_depth]);
}

void place_in_rod_frame(const CentrodePosition& r, float x, float y, float& px, float& py) {
  float l = mechanism.slot[centrode_slot::rod_length];
  px = (x * (r.bx - r.ax) + y * (r.ay - r.by)) / l + r.ax;
  py = (x * (r.by - r.ay) + y * (r.bx - r.ax)) / l + r.ay;
}

static void store_local_pole(int i, const CentrodePosition& r) {
  float dx = r.bx - r.ax, dy = r.by - r.ay;
  moving_centrode_local.x[i] = line_distance(r.px, r.py, r.ax - dy, r.ay + dx, r.ax, r.ay);
  moving_centrode_local.y[i] = line_distance(r.px, r.py, r.ax, r.ay, r.bx, r.by);
}

void compute_centrode_points(int mode) {
  int k = centrode_shown_position();
  for (int i = 1; i <= centrode_count(); ++i) {
    CentrodePosition r{};
    centrode_position(i, r);
    pen_line_to(r.px, r.py, i - 1, colours.slot[colour_pole]);
    if (mode == 0) store_local_pole(i, r);
    if (mode == 1 && i == k) {
      draw_line(r.cx, r.cy, r.bx, r.by, 1, colours.slot[colour_family]);
      draw_big_marker(r.ax, r.ay, colours.slot[colour_family]);
      draw_big_marker(r.px, r.py, colours.slot[colour_pole]);
    }
  }
}

void draw_moving_centrode(int mode, int i, int icol) {
  CentrodePosition r{};
  centrode_position(i, r);
  draw_joint(r.ax, r.ay, icol);
  draw_line(r.cx, r.cy, r.bx, r.by, 1, icol);
  int n = centrode_count();
  if (mode != 2)
    for (int j = 1; j <= n; ++j)
      place_in_rod_frame(r, moving_centrode_local.x[j], moving_centrode_local.y[j],
                         moving_centrode_placed.x[j], moving_centrode_placed.y[j]);
  GSPLCI(icol);
  GSLN(1);
  GPL(n, &moving_centrode_placed.x[1], &moving_centrode_placed.y[1]);
  GSMK(1);
  GSPMCI(icol);
  GPM(n, &moving_centrode_placed.x[1], &moving_centrode_placed.y[1]);
}
