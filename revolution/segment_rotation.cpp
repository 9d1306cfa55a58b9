// segment_rotation.cpp -- the generating segment turned about the axis in steps of 6 degrees; each
// position it passes stays as a trail, so the surface appears as its rulings.
#include <cstdlib>

#include "gks.h"
#include "keys.h"
#include "records.h"
#include "revolution_frame.h"
#include "screen.h"
#include "segment_topic.h"
#include "view_drawing.h"

namespace {

constexpr float turn_step = 6.2831855f / 60;
constexpr int steps_per_turn = 60;

void draw_turned(const TurnedSegment& t, int icol) {
  draw_segment_views_marked(t.xa, t.ya, t.za, t.xb, t.yb, t.zb, icol);
}

}  // namespace

void rotate_segment_generator() {
  const RevolutionSurfaceColours& c = revolution_colours;
  const int moving = xor_colour(c.entry[3], c.entry[7]);
  int k = 0, ix = 0, iy = 0, iz = 0, ir = 0, iact = 0;
  show_segment_prompt(2);
  for (;;) {
    // Turned clockwise by k steps (Right turns the plan image clockwise); k counts one turn at most.
    TurnedSegment t = turn_segment(-static_cast<float>(k) * turn_step);
    // At the starting position the segment at rest is already on screen.
    if (k != 0) {
      draw_turned(t, c.entry[7]);
      set_write_mode(6);
      draw_turned(t, moving);
    }
    do read_keys(ix, iy, iz, ir, iact);
    while (iy != 0 || iz != 0 || ir != 0);
    if (k != 0) draw_turned(t, moving);
    k += ix;
    if (std::abs(k) >= steps_per_turn) k -= k > 0 ? steps_per_turn : -steps_per_turn;
    set_write_mode(3);
    if (iact == 1 || iact == -1) break;
  }
  const SegmentGenerator& g = segment_generator;
  draw_segment_views_marked(g.x[1], g.y[1], g.z[1], g.x[2], g.y[2], g.z[2], c.entry[8]);
}
