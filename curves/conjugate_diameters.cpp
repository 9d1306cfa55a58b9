// conjugate_diameters.cpp -- two conjugate diameters of the ellipse moved round together, with the
// parallelogram of tangents at their ends.
#include "conic_points.h"
#include "constructions.h"
#include "curves_frame.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "records.h"
#include "screen.h"

namespace {

// Moves a pair of ellipse diameters with the arrow keys in exclusive-or mode. Each turn of the key
// loop draws the figure, waits for a key and draws the same figure again to erase it, and only
// then changes the indices. The keys move k1 alone; k2 is derived from it anew each time, so the
// two diameters stay conjugate.
constexpr int dotted = 3;

void draw_diameters(int k1, int k2) {
  const float x1 = curve_points.x[k1], y1 = curve_points.y[k1];
  const float x2 = curve_points.x[k2], y2 = curve_points.y[k2];
  const int point = xor_colour(4, 7);
  const int diameter = xor_colour(9, 7);
  const int side = xor_colour(15, 7);
  draw_joint(x1, y1, point);
  draw_joint(-x1, -y1, point);
  draw_joint(x2, y2, point);
  draw_joint(-x2, -y2, point);
  draw_line(x1, y1, -x1, -y1, 1, diameter);
  draw_line(x2, y2, -x2, -y2, 1, diameter);
  // The corners are the sums and differences of the two end points: ends (40, 0) and (0, 30) give
  // this side from (40, -30) to (40, 30), which touches the ellipse at the first end.
  draw_line(x1 - x2, y1 - y2, x1 + x2, y1 + y2, dotted, side);
  draw_line(-x1 - x2, -y1 - y2, -x1 + x2, -y1 + y2, dotted, side);
  draw_line(-x1 + x2, -y1 + y2, x1 + x2, y1 + y2, dotted, side);
  draw_line(-x1 - x2, -y1 - y2, x1 - x2, y1 - y2, dotted, side);
}

}  // namespace

int conjugate_index(int k1) {
  int k2 = curve_params.steps + k1;
  // Indices run from 1, so k2 equal to the count is kept. With 40 steps and 160 points, k1 = 130
  // gives 170, which wraps to 10.
  if (k2 > curve_params.point_count) k2 -= curve_params.point_count;
  return k2;
}

void construct_conjugate_diameters() {
  if (conic_on_screen() != ellipse_kind) return;
  show_curves_prompt(prompt_conjugate);
  const int count = curve_params.point_count;
  int k1 = curve_params.steps / 2;
  int k2 = conjugate_index(k1);
  set_write_mode(6);
  int action = 0;
  do {
    draw_diameters(k1, k2);
    int ix = 0;
    read_key_move(action, ix);
    draw_diameters(k1, k2);
    k1 = wrap_point_index(k1 - ix, count);
    k2 = conjugate_index(k1);
  } while (action != action_enter && action != action_esc);
  set_write_mode(3);
}
