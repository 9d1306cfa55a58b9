// cyclic_section_moving.cpp -- section 1 of the cyclic surface: the moving circle cuts the plane in
// up to two points, and two pens follow the two branches of the section.
#include <cmath>

#include "cyclic_surface.h"
#include "geometry.h"
#include "gks.h"
#include "helicoids_frame.h"
#include "helicoids_keys.h"
#include "metric.h"
#include "records.h"
#include "screen.h"
#include "section_geometry.h"
#include "section_plane.h"
#include "space_views.h"
#include "surface_steps.h"

namespace {

constexpr float two_pi = 6.2831855f;
constexpr float off_axis = 0.001f;

const HelicalSurfaceColours& c = surface_colours;

struct SpacePoint {
  float x, y, z;
};

SpacePoint circle_point(const MovedCircle& m, float s, float t) {
  return {m.cx + s * m.ux + t * m.vx, m.cy + s * m.uy + t * m.vy, m.cz + s * m.uz + t * m.vz};
}

}  // namespace

void cut_cyclic_surface_moving() {
  const CyclicGenerator& g = cyclic_generator;
  const PlaneEquation plane = section_plane_equation(screw.p);
  const float step = plane.frontal ? two_pi / 160 : 0.25f / screw.vo;
  const int circle_colour = xor_colour(c.slot[3], c.slot[1]);
  // A circle centred on the axis in a frontal plane through the axis: the moving circle is kept
  // just off the axis. The defined circle keeps its centre.
  const bool shift = plane.frontal && std::fabs(plane.d) < section_tolerance && g.d == 0;
  const float dxy = shift ? off_axis : 0;
  set_write_mode(6);
  draw_cyclic_generator_at(0, circle_colour);
  set_write_mode(3);
  draw_principal_section_plane(2, screw.p, screw.rmax, screw.hmax, c.slot[5]);
  show_helicoids_prompt(14);
  set_write_mode(6);
  float phi = 0;
  bool first = true, met_before = false;
  int ix = 0, iy = 0, iact = 0;
  for (;;) {
    phi = stepped_angle(phi, ix, iy, step);
    MovedCircle m = moved_cyclic_generator(phi, dxy, dxy);
    set_write_mode(3);
    float p1[2], p2[2], a = 0, b = 0, cc = 0;
    bool met = false;
    SpacePoint q1{}, q2{};
    if (!circle_section_line(plane, m.cy, m.cz, m.uy, m.uz, m.vy, m.vz, p1, p2, a, b, cc)) {
      if (std::fabs(cc) <= section_tolerance)
        draw_moved_circle(m, c.slot[4]);  // the circle lies in the plane
    } else {
      int iok = 0;
      float xa = 0, ya = 0, xb = 0, yb = 0;
      intersect_line_circle_both(iok, xa, ya, xb, yb, p1[0], p1[1], p2[0], p2[1], 0, 0, 1);
      met = iok >= 1;
      q1 = circle_point(m, xa, ya);
      q2 = circle_point(m, xb, yb);
    }
    if (!met && met_before)
      draw_segment_views_plain(pen_3d.x, pen_3d.y, pen_3d.z, second_pen_3d.x, second_pen_3d.y,
                               second_pen_3d.z, c.slot[4]);
    if (met) {
      if (!met_before && !first) draw_segment_views_plain(q1.x, q1.y, q1.z, q2.x, q2.y, q2.z, c.slot[4]);
      bool q1_first = plane.frontal ? !(q2.x < q1.x) : false;
      const SpacePoint& one = q1_first ? q1 : q2;
      const SpacePoint& two = q1_first ? q2 : q1;
      int idraw = met_before ? 1 : 0;
      pen_line_to_3d(idraw, c.slot[4], one.x, one.y, one.z);
      second_pen_line_to_3d(idraw, c.slot[4], two.x, two.y, two.z);
    }
    met_before = met;
    first = false;
    set_write_mode(6);
    draw_moved_circle(m, circle_colour);
    read_key_move_xy(ix, iy, iact);
    draw_moved_circle(m, circle_colour);
    if (iact == 1 || iact == -1) break;
  }
  draw_cyclic_generator_at(0, circle_colour);
  set_write_mode(3);
}
