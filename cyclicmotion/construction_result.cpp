// construction_result.cpp -- the poles and generator positions of the construction topic, the walk
// through the poles and the rolled-out trajectory or envelope.
#include <cstdlib>

#include "construction.h"
#include "construction_geometry.h"
#include "cyclicmotion_frame.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "pole_label.h"
#include "records.h"
#include "screen.h"

namespace {

constexpr int fine_steps = 5;  // positions per construction step when the curve is rolled out

struct ResultColours {
  int cg;  // every moving element
  int cw;  // the moving centre's joint, over the white centre markers
  int cs;  // the moving segment, over the grey segments
};

float slot(int i) { return mechanism.slot[i]; }

void compute_construction_points() {
  int count = generator.slot[generator_count];
  for (int i = 1; i <= count + 1; ++i) {
    float step = static_cast<float>(i - 1);
    float sx = 0.0f;
    float sy = 0.0f;
    construction_position(step * slot(construction_slot::step_angle),
                          step * slot(construction_slot::step_angle) * slot(construction_slot::ratio) -
                              slot(construction_slot::start_angle),
                          pole_points.x[i], pole_points.y[i], sx, sy, generator_points.x[i],
                          generator_points.y[i]);
  }
}

// Where the rolling circle stands at position i of the walk (angle step a).
struct ResultPosition {
  float t;         // angle of the contact point from P0
  float cx, cy;    // contact point, the pole
  float sx, sy;    // moving centre
  float gx, gy;    // generating point
  float e1x, e1y;  // segment ends (envelope only)
  float e2x, e2y;
};

void compute_result_position(int i, float a, ResultPosition& p) {
  float step = static_cast<float>(i - 1);
  p.t = step * a;
  construction_position(p.t, step * slot(construction_slot::ratio) * a - slot(construction_slot::start_angle),
                        p.cx, p.cy, p.sx, p.sy, p.gx, p.gy);
  construction_segment_ends(p.gx, p.gy, p.sx, p.sy, p.e1x, p.e1y, p.e2x, p.e2y);
}

void draw_permanent_position(int mode, int i, const ResultPosition& p) {
  if (mode == 1) {
    draw_big_marker(p.cx, p.cy, colours.slot[colour_pole]);
    draw_small_marker(p.sx, p.sy, colours.slot[colour_family]);
    draw_pole_label(i, p.cx - 4.0f, p.cy - 7.0f, colours.slot[colour_fixed]);
  } else if (mode == 2) {
    pen_line_to(p.gx, p.gy, i - 1, colours.slot[colour_title]);
  } else {
    draw_line(p.e1x, p.e1y, p.e2x, p.e2y, 1, 3);
  }
}

void draw_moving_position(int mode, const ResultPosition& p, const ResultColours& c) {
  if (mode == 1) {
    draw_divided_moving_centrode(p.sx, p.sy, slot(construction_slot::rolling_radius), p.t, c.cg);
    if (slot(construction_slot::distance) != slot(construction_slot::rolling_radius))
      draw_joint(p.gx, p.gy, c.cg);
    draw_joint(p.sx, p.sy, c.cw);
  } else {
    draw_circle(p.sx, p.sy, slot(construction_slot::rolling_radius), c.cg);
    if (mode == 2)
      draw_joint(p.gx, p.gy, c.cg);
    else
      draw_line(p.e1x, p.e1y, p.e2x, p.e2y, 1, c.cs);
    draw_joint(p.sx, p.sy, c.cg);
  }
  draw_line(p.sx, p.sy, p.gx, p.gy, 3, c.cg);
}

void walk_positions(int mode, const ResultColours& c) {
  int count = generator.slot[generator_count];
  int n = mode == 1 ? count : fine_steps * count;
  float a = mode == 1 ? slot(construction_slot::step_angle)
                      : slot(construction_slot::step_angle) / static_cast<float>(fine_steps);
  int i = 1;
  int ix = 0;
  int iact = 0;
  for (;;) {
    i += ix;
    ResultPosition p{};
    compute_result_position(i, a, p);
    set_write_mode(3);
    draw_permanent_position(mode, i, p);
    set_write_mode(6);
    draw_moving_position(mode, p, c);
    do {
      read_key_lr(ix, iact);
    } while (i + ix < 1 || i + ix > n + 1);
    draw_moving_position(mode, p, c);
    if ((iact == action_enter || iact == action_esc)) return;
  }
}

}  // namespace

void show_construction_result(int mode) {
  // Colour 3 turns light grey for the rest of the run: the envelope's family is drawn in it.
  GSCR(workstation, 3, 0.85f, 0.85f, 0.85f);
  ResultColours c{xor_colour(colours.slot[colour_moving], colours.slot[colour_background]),
                  xor_colour(colours.slot[colour_moving], colours.slot[colour_family]),
                  xor_colour(colours.slot[colour_moving], 3)};
  if (mode == 0) {
    compute_construction_points();
    return;
  }
  if (mode > 1) show_cyclicmotion_prompt(prompt_construction_trajectory + generator.slot[generator_kind]);
  set_write_mode(6);
  if (mode > 1) draw_construction_start(c.cg);
  walk_positions(mode, c);
  if (mode > 1) draw_construction_start(c.cg);
  set_write_mode(3);
}
