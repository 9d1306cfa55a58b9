// cyclic_definition.cpp -- defining the cyclic surface: the circle's distance, angle, height,
// radius and kind, the reduced pitch, the sense and the section plane.
#include <cmath>

#include "cyclic_surface.h"
#include "gks.h"
#include "helicoids_frame.h"
#include "helicoids_keys.h"
#include "records.h"
#include "screen.h"
#include "section_plane.h"
#include "space_views.h"

namespace {

constexpr float length_step = 2.5f;        // distance, height and radius
constexpr float angle_step = 0.19634955f;  // π/16
constexpr float pitch_step = 1.0f;
constexpr float smallest_radius = 2.5f;

const HelicalSurfaceColours& c = surface_colours;

void exchange_kind(int kind) {
  CyclicGenerator& g = cyclic_generator;
  if (kind == g.kind) return;
  int mode = set_write_mode(3);
  draw_cyclic_kind_label(g.kind, c.slot[1]);
  draw_cyclic_kind_label(kind, c.slot[6]);
  set_write_mode(mode);
  g.kind = kind;
}

bool fits(float d, float r) { return std::fabs(d) + r <= screw.rmax; }

// The distance bounces at the limit: one step the other way, and later presses go that way too.
// When that step breaks the limit as well, the distance stays.
void move_distance(int iy, float& step) {
  CyclicGenerator& g = cyclic_generator;
  float d = g.d + step * static_cast<float>(iy);
  if (!fits(d, g.r)) {
    step = -step;
    d = g.d + step * static_cast<float>(iy);
    if (!fits(d, g.r)) d = g.d;
  }
  g.d = d;
}

void draw_marks(bool pitch, bool sense, int icol) {
  if (pitch) draw_pitch_or_sense_mark(screw.vo, 0, icol);
  if (sense) draw_pitch_or_sense_mark(screw.vo, screw.sense, icol);
}

}  // namespace

void define_cyclic_surface() {
  CyclicGenerator& g = cyclic_generator;
  const int circle_colour = xor_colour(c.slot[3], c.slot[1]);
  const int mark_colour = xor_colour(c.slot[2], c.slot[1]);
  const int plane_colour = xor_colour(c.slot[5], c.slot[1]);
  static float distance_step = length_step;
  distance_step = length_step;
  show_helicoids_prompt(12);
  draw_helicoids_title(4, 1);
  draw_cyclic_kind_label(g.kind, c.slot[6]);
  set_write_mode(6);
  if (screw.plane_defined) draw_principal_section_plane(1, screw.p, screw.rmax, screw.hmax, plane_colour);
  int iv = 1, is = 1;  // the first pass draws both marks
  for (;;) {
    derive_cyclic_generator();
    draw_cyclic_generator_at(0, circle_colour);
    draw_marks(iv != 0, is != 0, mark_colour);
    int ix = 0, iy = 0, iz = 0, ir = 0, iact = 0;
    read_key_generator(ix, iy, iz, ir, iv, is, iact);
    if (iact == 1 || iact == -1) break;
    if (iact == 3)
      choose_principal_section_plane(screw.plane_defined, screw.p, screw.rmax, screw.hmax, plane_colour, 12);
    // The circle comes off at every key; a mark only when this key changes it, so both marks stay.
    draw_cyclic_generator_at(0, circle_colour);
    draw_marks(iv != 0, is != 0, mark_colour);
    if (iy != 0) move_distance(iy, distance_step);
    if (ix != 0) g.a -= angle_step * static_cast<float>(ix);
    if (iz != 0) {
      float z = g.z + length_step * static_cast<float>(iz);
      if (z >= 0 && z <= screw.hmax) g.z = z;
    }
    if (ir != 0) {
      float r = g.r + length_step * static_cast<float>(ir);
      if (r >= smallest_radius && fits(g.d, r)) g.r = r;
    }
    if (iv != 0) {
      float vo = screw.vo + pitch_step * static_cast<float>(iv);
      if (vo >= 0 && vo <= screw.hmax) screw.vo = vo;
      if (screw.vo == 0 && g.kind == 3) exchange_kind(2);
    }
    if (is != 0) screw.sense = is;
    if (iact == 2) exchange_kind(g.kind == 1 ? (screw.vo == 0 ? 2 : 3) : g.kind == 3 ? 2 : 1);
  }
  set_write_mode(3);
  fill_drawing_area(c.slot[1]);
  draw_helicoids_title(5, c.slot[6]);
  draw_screw_axis(screw.hmax, c.slot[2]);
  draw_marks(true, true, c.slot[2]);
  set_write_mode(6);
  draw_cyclic_generator_at(0, circle_colour);
  set_write_mode(3);
}
