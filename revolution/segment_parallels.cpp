// segment_parallels.cpp -- the parallel circles of the segment surface: a point moves along the
// generating segment (Up towards B, Down towards A) and its parallel circle follows it; Insert
// keeps the circle on screen.
#include "gks.h"
#include "keys.h"
#include "records.h"
#include "revolution_frame.h"
#include "scene.h"
#include "screen.h"
#include "segment_topic.h"
#include "view_drawing.h"

namespace {

constexpr int points_along = 20;  // the segment is walked in this many steps

void draw_point_and_parallel(int j, int icol) {
  float x = 0, y = 0, z = 0;
  point_on_segment(static_cast<float>(j) / points_along, x, y, z);
  draw_parallel_circle(x, y, z, icol);
  mark_joint_views(x, y, z, icol);
}

}  // namespace

void draw_segment_parallels() {
  const RevolutionSurfaceColours& c = revolution_colours;
  const int moving = xor_colour(c.entry[3], c.entry[1]);
  int j = points_along / 2, ix = 0, iy = 0, iz = 0, ir = 0, iact = 0;
  show_segment_prompt(3);
  for (;;) {
    set_write_mode(6);
    draw_point_and_parallel(j, moving);
    do read_keys(ix, iy, iz, ir, iact);
    while (ix != 0 || iz != 0 || ir != 0 || iact == 2);
    draw_point_and_parallel(j, moving);
    set_write_mode(3);
    if (iact == 1 || iact == -1) break;
    if (iact == 3) {
      float x = 0, y = 0, z = 0;
      point_on_segment(static_cast<float>(j) / points_along, x, y, z);
      draw_parallel_circle(x, y, z, c.entry[7]);
    }
    int next = j + iy;
    if (next >= 0 && next <= points_along) j = next;
  }
}
