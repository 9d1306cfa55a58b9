// ruled_definition.cpp -- defining the ruled surface: the segment's ends, the reduced pitch, the
// sense and the section plane. A key takes off what it changes and draws it again changed, so the
// segment, the pitch bar and the sense mark stay on screen throughout.
#include <cmath>

#include "geometry.h"
#include "gks.h"
#include "helicoids_frame.h"
#include "helicoids_keys.h"
#include "marks.h"
#include "projection.h"
#include "records.h"
#include "ruled_surface.h"
#include "screen.h"
#include "section_plane.h"
#include "space_views.h"

namespace {

constexpr float coordinate_step = 2.5f;
constexpr float pitch_step = 1.0f;

const HelicalSurfaceColours& c = surface_colours;

// What one key changes: the segment with its chosen end, the pitch bar, the sense mark.
struct Shown {
  bool segment;  // the segment and the star at its chosen end
  bool pitch;    // the bar of height vo
  bool sense;    // the sense arrow
};

void draw_shown(const Shown& shown, int end, int segment_colour, int mark_colour, int star_colour) {
  const RuledGenerator& g = ruled_generator;
  if (shown.segment) {
    draw_segment_views(g.x[1], g.y[1], g.z[1], g.x[2], g.y[2], g.z[2], segment_colour);
    draw_big_star_marker(plan_x(g.x[end]), plan_y(g.y[end]), star_colour);
    draw_big_star_marker(plan_x(g.x[end]), elevation_y(g.z[end]), star_colour);
  }
  if (shown.pitch) draw_pitch_or_sense_mark(screw.vo, 0, mark_colour);
  if (shown.sense) draw_pitch_or_sense_mark(screw.vo, screw.sense, mark_colour);
}

// A new label in place of the old one, in normal mode.
void exchange_label(void (*draw_label)(int, int), int& drawn, int now) {
  if (now == drawn) return;
  set_write_mode(3);
  draw_label(drawn, c.slot[1]);
  draw_label(now, c.slot[6]);
  set_write_mode(6);
  drawn = now;
}

bool end_within_limits(int end) {
  const RuledGenerator& g = ruled_generator;
  return distance_2d(0, 0, g.x[end], g.y[end]) <= screw.rmax && g.z[end] >= 0 && g.z[end] <= screw.hmax;
}

}  // namespace

void define_ruled_surface() {
  RuledGenerator& g = ruled_generator;
  const int segment_colour = xor_colour(c.slot[3], c.slot[1]);
  const int mark_colour = xor_colour(c.slot[2], c.slot[1]);
  const int star_colour = xor_colour(14, c.slot[1]);
  const int plane_colour = xor_colour(c.slot[5], c.slot[1]);
  static int end = 2;
  static int kind_drawn = 1, closure_drawn = 1;
  end = 2;
  kind_drawn = closure_drawn = 1;
  show_helicoids_prompt(6);
  draw_helicoids_title(4, 1);
  draw_ruled_kind_label(1, c.slot[6]);
  draw_ruled_closure_label(1, c.slot[6]);
  set_write_mode(6);
  if (screw.plane_defined) draw_principal_section_plane(1, screw.p, screw.rmax, screw.hmax, plane_colour);
  Shown shown{true, true, true};  // the first pass draws everything
  for (;;) {
    draw_shown(shown, end, segment_colour, mark_colour, star_colour);
    exchange_label(draw_ruled_kind_label, kind_drawn, ruled_kind());
    exchange_label(draw_ruled_closure_label, closure_drawn, ruled_closure());
    int ix = 0, iy = 0, iz = 0, ir = 0, iv = 0, is = 0, iact = 0;
    do read_key_generator(ix, iy, iz, ir, iv, is, iact);
    while (ir != 0);  // the radius keys belong to the circle
    if (iact == 1 || iact == -1) break;
    if (iact == 3)
      choose_principal_section_plane(screw.plane_defined, screw.p, screw.rmax, screw.hmax, plane_colour, 6);
    // Only what this key changes comes off, to be drawn again changed; the rest stays as it is.
    shown = {ix != 0 || iy != 0 || iz != 0 || iact == 2, iv != 0, is != 0};
    draw_shown(shown, end, segment_colour, mark_colour, star_colour);
    if (iv != 0) {
      float old = screw.vo;
      screw.vo += pitch_step * static_cast<float>(iv);
      if (screw.vo < 0 || screw.vo > screw.hmax) screw.vo = old;
    }
    if (is != 0) screw.sense = is;
    if (iact == 2) end = 3 - end;
    if (ix != 0 || iy != 0 || iz != 0) {
      float ox = g.x[end], oy = g.y[end], oz = g.z[end];
      // In the plan (abscissa x0 - x, ordinate y0 - y) the end moves with the arrow.
      g.x[end] -= coordinate_step * static_cast<float>(ix);
      g.y[end] -= coordinate_step * static_cast<float>(iy);
      g.z[end] += coordinate_step * static_cast<float>(iz);
      if (!end_within_limits(end)) g.x[end] = ox, g.y[end] = oy, g.z[end] = oz;
    }
  }
  set_write_mode(3);
  fill_drawing_area(c.slot[1]);
  draw_helicoids_title(3, c.slot[6]);
  draw_screw_axis(screw.hmax, c.slot[2]);
  draw_pitch_or_sense_mark(screw.vo, 0, c.slot[2]);
  draw_pitch_or_sense_mark(screw.vo, screw.sense, c.slot[2]);
  set_write_mode(6);
  draw_ruled_generator_at(0, segment_colour);
  set_write_mode(3);
  g.length = distance_3d(g.x[1], g.y[1], g.z[1], g.x[2], g.y[2], g.z[2]);
}
