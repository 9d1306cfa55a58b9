// evolute.cpp -- the evolute (the centres of curvature) with the osculating circle and its radius
// moved along the conic.
#include "conic_drawing.h"
#include "conic_points.h"
#include "constructions.h"
#include "curves_frame.h"
#include "dotted_circle.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "records.h"
#include "screen.h"

namespace {

// Draws the evolute once, before the switch to mode 6, so it stays on screen while the osculating
// circle is drawn and erased over it in exclusive-or. The circle, its radius and both joints
// depend only on the index k, so repeating the call with the same k removes them.
constexpr int evolute_colour = 9;

void draw_evolute(int kind) {
  const CurvePoints& c = curve_points;
  const int count = curve_params.point_count;
  GSLN(1);
  GSPLCI(evolute_colour);
  if (kind == ellipse_kind) {
    // Reads one entry past the last point to close the curve, so entry count + 1 must be filled.
    GPL(count + 1, &c.xe[1], &c.ye[1]);
  } else if (kind == parabola_kind) {
    GPL(count, &c.xe[1], &c.ye[1]);
  } else {
    // The two branches are stored one after the other; a single polyline would join them with a
    // false line.
    const int branch = count / 2;
    GPL(branch, &c.xe[1], &c.ye[1]);
    GPL(branch, &c.xe[branch + 1], &c.ye[branch + 1]);
  }
}

void draw_osculating_circle(int k) {
  const CurvePoints& c = curve_points;
  const int circle = xor_colour(15, 7);
  draw_dotted_circle_through(c.xe[k], c.ye[k], c.x[k], c.y[k], circle);
  draw_joint(c.xe[k], c.ye[k], circle);
  draw_line(c.xe[k], c.ye[k], c.x[k], c.y[k], 1, xor_colour(11, 7));
  draw_joint(c.x[k], c.y[k], xor_colour(4, 7));
}

}  // namespace

void construct_evolute() {
  const int kind = conic_on_screen();
  if (kind == 0) return;
  show_curves_prompt(prompt_evolute);
  draw_evolute(kind);
  const int count = curve_params.point_count;
  // Starts three quarters of steps along: 40 steps give index 30.
  int k = wrap_point_index(static_cast<int>(0.75f * static_cast<float>(curve_params.steps)), count);
  set_write_mode(6);
  int action = 0;
  do {
    draw_osculating_circle(k);
    int ix = 0;
    read_key_move(action, ix);
    draw_osculating_circle(k);
    k = wrap_point_index(k - ix, count);
  } while (action != action_enter && action != action_esc);
  set_write_mode(3);
}
