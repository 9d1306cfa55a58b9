// segment_section.cpp -- the section of the segment surface by the projecting plane, found in two
// ways: by turning the generating segment and meeting each position with the plane, and by
// meeting the plane with the parallel circles of points along the segment. Every point found stays
// marked in the three images; Insert finds them all at once.
#include <cmath>

#include "gks.h"
#include "kernel.h"
#include "keys.h"
#include "records.h"
#include "revolution_frame.h"
#include "scene.h"
#include "screen.h"
#include "section_plane.h"
#include "segment_topic.h"
#include "view_drawing.h"

namespace {

constexpr float turn_step = 6.2831855f / 60;
constexpr int steps_per_turn = 60;
constexpr int points_along = 20;

// Section of the segment turned by k steps: its point marked, or the segment itself when it lies
// in the plane.
void cut_turned_segment(int k) {
  TurnedSegment t = turn_segment(-static_cast<float>(k) * turn_step);
  int iok = 0;
  float x = 0, y = 0, z = 0;
  intersect_segment_plane(iok, x, y, z, t.xa, t.ya, t.za, t.xb, t.yb, t.zb);
  int icol = revolution_colours.entry[4];
  if (iok == 1) mark_point_views(x, y, z, icol);
  if (iok == 2) draw_segment_views_marked(t.xa, t.ya, t.za, t.xb, t.yb, t.zb, icol);
}

// Section of the parallel circle of the j-th point along the segment: its two points, or the whole
// circle when it lies in the plane.
void cut_parallel(int j) {
  float x = 0, y = 0, z = 0;
  point_on_segment(static_cast<float>(j) / points_along, x, y, z);
  int iok = 0;
  float xa = 0, ya = 0, za = 0, xb = 0, yb = 0, zb = 0;
  intersect_parallel_plane(iok, xa, ya, za, xb, yb, zb, 0, 0, z, std::hypot(x, y));
  int icol = revolution_colours.entry[4];
  if (iok == 1) {
    mark_point_views(xa, ya, za, icol);
    mark_point_views(xb, yb, zb, icol);
  }
  if (iok == 2) draw_parallel_circle(x, y, z, icol);
}

void draw_turned_segment(int k, int icol) {
  TurnedSegment t = turn_segment(-static_cast<float>(k) * turn_step);
  draw_segment_views_marked(t.xa, t.ya, t.za, t.xb, t.yb, t.zb, icol);
}

void draw_parallel_of(int j, int icol) {
  float x = 0, y = 0, z = 0;
  point_on_segment(static_cast<float>(j) / points_along, x, y, z);
  draw_parallel_circle(x, y, z, icol);
}

// One section method: a position stepped by the arrows, its figure drawn in exclusive-or, its
// section points drawn for good; Insert cuts every position.
struct SectionMethod {
  int positions;                         // positions 0..positions-1 (wrapping) or 0..positions (clamped)
  bool wraps;                            // the positions go round (a turn) or stop at the ends (a segment)
  int start;                             // the first position
  void (*draw)(int position, int icol);  // the figure at a position (drawn twice to erase it)
  void (*cut)(int position);             // its section points, drawn for good
};

int next_position(const SectionMethod& m, int position, int step) {
  int next = position + step;
  if (m.wraps) return (next % m.positions + m.positions) % m.positions;
  return next < 0 || next > m.positions ? position : next;
}

void run_section_method(const SectionMethod& m) {
  const RevolutionSurfaceColours& c = revolution_colours;
  const int moving = xor_colour(c.entry[3], c.entry[1]);
  int position = m.start, ix = 0, iy = 0, iz = 0, ir = 0, iact = 0;
  show_segment_prompt(4);
  for (;;) {
    m.cut(position);
    set_write_mode(6);
    m.draw(position, moving);
    do read_keys(ix, iy, iz, ir, iact);
    while (iz != 0 || ir != 0 || iact == 2);
    m.draw(position, moving);
    set_write_mode(3);
    if (iact == 1 || iact == -1) break;
    if (iact == 3) {
      int last = m.wraps ? m.positions - 1 : m.positions;
      for (int p = 0; p <= last; ++p) m.cut(p);
    }
    position = next_position(m, position, ix + iy);
  }
}

}  // namespace

void cut_segment_surface_rotating() {
  run_section_method({steps_per_turn, true, 0, draw_turned_segment, cut_turned_segment});
}

void cut_segment_surface_by_parallels() {
  run_section_method({points_along, false, points_along / 2, draw_parallel_of, cut_parallel});
}

void run_segment_section_menu() {
  const RevolutionSurfaceColours& c = revolution_colours;
  if (!choose_projecting_section_plane()) return;
  draw_revolution_title(2, c.entry[6]);
  int method = 1;
  for (;;) {
    choose_section_task(method);
    if (method == 1) {
      cut_segment_surface_rotating();
      method = 2;
    } else if (method == 2) {
      cut_segment_surface_by_parallels();
      method = 3;
    } else {
      break;
    }
  }
  draw_revolution_title(1, c.entry[6]);
}
