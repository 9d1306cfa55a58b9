// segment_entry.cpp -- the entry of the generating segment: one end point moves at a time (Tab
// switches), within its distance from the axis, its height and the segment's least length.
#include "geometry.h"
#include "gks.h"
#include "keys.h"
#include "projection.h"
#include "records.h"
#include "revolution_frame.h"
#include "screen.h"
#include "segment_topic.h"
#include "view_drawing.h"

namespace {

constexpr float move_step = 2.5f;
constexpr float least_length = 10;

// The segment in the three images and joints at the plan and elevation of the moving end point.
void draw_moving_segment(int end, int icol, int joint_colour) {
  const SegmentGenerator& g = segment_generator;
  draw_segment_views_marked(g.x[1], g.y[1], g.z[1], g.x[2], g.y[2], g.z[2], icol);
  draw_joint(plan_x(g.x[end]), plan_y(g.y[end]), joint_colour);
  draw_joint(plan_x(g.x[end]), elevation_y(g.z[end]), joint_colour);
}

bool segment_within_limits(int end) {
  const SegmentGenerator& g = segment_generator;
  return distance_2d(g.x[end], g.y[end], 0, 0) <= view_origins.largest_distance && g.z[end] >= 0 &&
         g.z[end] <= view_origins.largest_height &&
         distance_3d(g.x[1], g.y[1], g.z[1], g.x[2], g.y[2], g.z[2]) >= least_length;
}

void move_end_point(int end, int ix, int iy, int iz) {
  SegmentGenerator& g = segment_generator;
  float x = g.x[end], y = g.y[end], z = g.z[end];
  // Right moves the plan image to the right, Up moves it up, PgUp raises the point.
  g.x[end] -= move_step * static_cast<float>(ix);
  g.y[end] -= move_step * static_cast<float>(iy);
  g.z[end] += move_step * static_cast<float>(iz);
  if (segment_within_limits(end)) return;
  g.x[end] = x;
  g.y[end] = y;
  g.z[end] = z;
}

}  // namespace

void define_segment_surface() {
  const RevolutionSurfaceColours& c = revolution_colours;
  const int moving = xor_colour(c.entry[3], c.entry[1]);
  const int joint_colour = xor_colour(14, c.entry[1]);
  fill_drawing_area(c.entry[1]);
  draw_rotation_axis(c.entry[2]);
  draw_revolution_title(1, c.entry[6]);
  show_segment_prompt(1);
  int end = 2;
  int ix = 0, iy = 0, iz = 0, ir = 0, iact = 2;
  set_write_mode(6);
  draw_wide_monge_dot_grid(8);
  for (;;) {
    // The image is redrawn only after a move or a switch; any other key leaves the one on screen.
    if (ix + iy + iz != 0 || iact == 2) draw_moving_segment(end, moving, joint_colour);
    do read_keys(ix, iy, iz, ir, iact);
    while (ir != 0);
    if (iact == 1 || iact == -1) break;
    // Tested on the keys just read, as the drawing above will be on the next pass.
    if (ix + iy + iz != 0 || iact == 2) draw_moving_segment(end, moving, joint_colour);
    if (iact == 2) end = 3 - end;
    move_end_point(end, ix, iy, iz);
  }
  draw_wide_monge_dot_grid(8);
  draw_moving_segment(end, moving, joint_colour);
  set_write_mode(3);
  const SegmentGenerator& g = segment_generator;
  draw_segment_views_marked(g.x[1], g.y[1], g.z[1], g.x[2], g.y[2], g.z[2], c.entry[8]);
}
