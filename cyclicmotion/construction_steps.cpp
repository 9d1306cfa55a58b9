// construction_steps.cpp -- the point-wise and Poncelet constructions: the start triangle of the
// rolling circle carried to each pole, and the arcs about the poles.
#include <cstdlib>

#include "construction.h"
#include "construction_geometry.h"
#include "cyclicmotion_frame.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "records.h"
#include "rolling.h"
#include "screen.h"

namespace {

constexpr float arc_half_angle = 0.8f;
// Steps at which the point-wise construction leaves out one side of the triangle pair.
constexpr int no_centre_contact_a = 6;
constexpr int no_centre_contact_b = 12;
constexpr int no_centre_point = 12;
constexpr int no_point_contact = 6;

struct StepColours {
  int cg;  // the rolling circle in position i and its lines
  int cs;  // the lines of the start position
};

bool is_segment() { return generator.slot[generator_kind] == 1; }

// One side of the triangle, in the start position and in position i, dotted.
void draw_side_pair(float ax1, float ay1, float bx1, float by1, float ax, float ay, float bx, float by,
                    const StepColours& c) {
  draw_line(ax1, ay1, bx1, by1, 3, c.cs);
  draw_line(ax, ay, bx, by, 3, c.cg);
}

void draw_point_wise_sides(int i, float s1x, float s1y, const StepTriangle& t, const StepColours& c) {
  float px = pole_points.x[i];
  float py = pole_points.y[i];
  if (i != no_centre_contact_a && i != no_centre_contact_b)
    draw_side_pair(s1x, s1y, t.mx, t.my, t.sx, t.sy, px, py, c);
  if (i != no_centre_point) draw_side_pair(s1x, s1y, t.z1x, t.z1y, t.sx, t.sy, t.zx, t.zy, c);
  if (i != no_point_contact) draw_side_pair(t.z1x, t.z1y, t.mx, t.my, t.zx, t.zy, px, py, c);
  if (is_segment()) draw_joint(t.z1x, t.z1y, c.cs);
}

void draw_moving_step(int mode, int i, float s1x, float s1y, const StepTriangle& t, const StepColours& c) {
  draw_circle(t.sx, t.sy, mechanism.slot[construction_slot::rolling_radius], c.cg);
  draw_joint(t.sx, t.sy, c.cg);
  draw_generating_figure(generator_points.x[i], generator_points.y[i], t.e1x, t.e1y, t.e2x, t.e2y, c.cg);
  if (mode == 1)
    draw_point_wise_sides(i, s1x, s1y, t, c);
  else
    draw_side_pair(t.mx, t.my, t.z1x, t.z1y, pole_points.x[i], pole_points.y[i], t.zx, t.zy, c);
}

void draw_step_mark(int mode, int i, const StepTriangle& t) {
  if (mode == 1)
    draw_small_marker(t.zx, t.zy, colours.slot[colour_title]);
  else
    draw_dotted_arc(t.zx, t.zy, pole_points.x[i], pole_points.y[i], arc_half_angle,
                    colours.slot[colour_family]);
}

}  // namespace

void construct_trajectory_steps(int mode) {
  StepColours c{xor_colour(colours.slot[colour_moving], colours.slot[colour_background]),
                xor_colour(colours.slot[colour_family], colours.slot[colour_background])};
  int last = generator.slot[generator_count] + 1;
  float s1x = 0.0f;
  float s1y = 0.0f;
  construction_along_radius(
      pole_points.x[1], pole_points.y[1],
      mechanism.slot[construction_slot::fixed_radius] + mechanism.slot[construction_slot::rolling_radius],
      s1x, s1y);
  show_cyclicmotion_prompt(prompt_construction_steps);
  set_write_mode(6);
  draw_construction_start(c.cg);
  int i = 1;
  int ix = 0;
  int iact = 0;
  for (;;) {
    i += ix;
    StepTriangle t{};
    construction_step_triangle(i, t);
    set_write_mode(3);
    draw_step_mark(mode, i, t);
    set_write_mode(6);
    draw_moving_step(mode, i, s1x, s1y, t, c);
    do {
      read_key_lr(ix, iact);
    } while (i + ix < 1 || i + ix > last);
    draw_moving_step(mode, i, s1x, s1y, t, c);
    if ((iact == action_enter || iact == action_esc)) break;
  }
  draw_construction_start(c.cg);
  set_write_mode(3);
}
