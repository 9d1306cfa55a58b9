// ruled_section_moving.cpp -- section 1 of the ruled surface: the moving segment cuts the plane and
// the pen joins the points it leaves there.
#include <cmath>

#include "gks.h"
#include "helicoids_frame.h"
#include "helicoids_keys.h"
#include "projection.h"
#include "records.h"
#include "ruled_surface.h"
#include "screen.h"
#include "section_geometry.h"
#include "section_plane.h"
#include "space_views.h"
#include "surface_steps.h"

namespace {

constexpr float two_pi = 6.2831855f;
constexpr float pi = 3.1415927f;

const HelicalSurfaceColours& c = surface_colours;

// A frontal plane through the axis with a generator whose plan line meets the axis: the generator
// passes through the plane as a whole, and only exactly at multiples of π.
bool special_position(const PlaneEquation& plane) {
  if (!plane.frontal || std::fabs(plane.d) >= section_tolerance) return false;
  const RuledGenerator& g = ruled_generator;
  float plan_length = std::hypot(g.x[2] - g.x[1], g.y[2] - g.y[1]);
  return plan_length < section_tolerance ||
         distance_point_line(0, 0, g.x[1], g.y[1], g.x[2], g.y[2]) < section_tolerance;
}

// The ends at phi; in the special position snapped into the plane when within half a step of it.
void moved_ends(float phi, float step, bool special, float (&x)[2], float (&y)[2], float (&z)[2]) {
  screw_point(x[0], y[0], z[0], 1, phi);
  screw_point(x[1], y[1], z[1], 2, phi);
  if (!special) return;
  float g = x[1] != 0 ? std::atan2(y[1], x[1]) : 0;
  if (x[0] != 0) g = std::atan2(y[0], x[0]);
  float k = pi * std::round(g / pi);
  if (std::fabs(k - g) >= step / 2) return;
  screw_point(x[0], y[0], z[0], 1, phi + k - g);
  screw_point(x[1], y[1], z[1], 2, phi + k - g);
}

}  // namespace

void cut_ruled_surface_moving() {
  const PlaneEquation plane = section_plane_equation(screw.p);
  const float step = plane.frontal ? two_pi / 120 : 0.5f / screw.vo;
  const bool special = special_position(plane);
  const int segment_colour = xor_colour(c.slot[3], c.slot[1]);
  draw_principal_section_plane(2, screw.p, screw.rmax, screw.hmax, c.slot[5]);
  show_helicoids_prompt(9);
  set_write_mode(6);
  draw_ruled_generator_at(0, segment_colour);
  float phi = 0;
  bool met_before = false;
  int ix = 0, iy = 0, iact = 0;
  for (;;) {
    phi = stepped_angle(phi, ix, iy, step);
    float x[2], y[2], z[2];
    moved_ends(phi, step, special, x, y, z);
    set_write_mode(3);
    float dy = y[1] - y[0], dz = z[1] - z[0];
    float den = plane.a * dy + plane.b * dz;
    float num = plane.d - plane.a * y[0] - plane.b * z[0];
    bool met = false;
    if (std::fabs(den) < section_tolerance) {
      if (std::fabs(num) < section_tolerance)
        draw_segment_views(x[0], y[0], z[0], x[1], y[1], z[1], c.slot[4]);
    } else {
      float t = num / den;
      if (t >= 0 && t <= 1) {
        met = true;
        pen_line_to_3d(met_before ? 1 : 0, c.slot[4], x[0] + t * (x[1] - x[0]), y[0] + t * dy, z[0] + t * dz);
      }
    }
    met_before = met;
    set_write_mode(6);
    draw_segment_views_plain(x[0], y[0], z[0], x[1], y[1], z[1], segment_colour);
    read_key_move_xy(ix, iy, iact);
    draw_segment_views_plain(x[0], y[0], z[0], x[1], y[1], z[1], segment_colour);
    if (iact == 1 || iact == -1) break;
  }
  draw_ruled_generator_at(0, segment_colour);
  set_write_mode(3);
}
