// envelope_of_circles.cpp -- circles of radius |d| carried along the conic: their envelope is the
// offset curve. Each circle is erased as the next one comes, or kept on screen in white.
#include "envelope_of_circles.h"

#include <algorithm>

#include "conic_points.h"
#include "dotted_circle.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "records.h"

namespace {

constexpr int kept_circle_colour = 15;

}  // namespace

int next_envelope_index(int k, int dir, int count, bool closed) {
  k -= dir;
  if (closed) return k < 1 ? count : k > count ? 1 : k;
  return std::clamp(k, 1, std::max(count, 1));
}

void show_envelope_of_circles(float d, int count, int icol) {
  const CurvePoints& c = curve_points;
  count = std::clamp(count, 1, curve_points_max);
  const bool closed = conic_on_screen() == ellipse_kind;
  int k = std::clamp(curve_params.steps / 2, 1, count);
  bool erase_each = true;
  int action = 0;
  do {
    if (erase_each) {
      draw_dotted_circle(c.x[k], c.y[k], d, icol);
    } else {
      set_write_mode(3);
      draw_dotted_circle(c.x[k], c.y[k], d, kept_circle_colour);
      set_write_mode(6);
    }
    draw_joint(c.x[k], c.y[k], icol);
    int direction = 0;
    read_key_move(action, direction);
    if (action == action_insert) erase_each = !erase_each;
    if (erase_each) draw_dotted_circle(c.x[k], c.y[k], d, icol);
    draw_joint(c.x[k], c.y[k], icol);
    k = next_envelope_index(k, direction, count, closed);
  } while (action != action_enter && action != action_esc);
}
