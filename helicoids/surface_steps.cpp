// surface_steps.cpp -- the wire model and section 2 of both surfaces, on the generator drawings and
// division points each surface hands in.
#include "surface_steps.h"

#include <cmath>

#include "axonometry.h"
#include "draw.h"
#include "gks.h"
#include "helicoids_frame.h"
#include "helicoids_keys.h"
#include "marks.h"
#include "metric.h"
#include "projection.h"
#include "records.h"
#include "screen.h"
#include "section_plane.h"
#include "space_views.h"

namespace {

constexpr float two_pi = 6.2831855f;
constexpr int wire_steps_per_turn = 60;

const HelicalSurfaceColours& c = surface_colours;

// The frontal plane y = D of a negative parameter p.
float frontal_plane_y(float p) {
  const ViewOrigins& o = view_origins.origins;
  return o.y0 - o.z0 - p;
}

// Reach of the half-plane mark from the axis.
float half_plane_reach() { return screw.rmax + 5.0f; }

// The chosen half-plane of a frontal plane: a dotted line on its plan trace from the axis towards
// the intersection the half-plane selects.
void draw_half_plane_mark(int h, int icol) {
  const ViewOrigins& o = view_origins.origins;
  float y = o.z0 + screw.p;
  draw_line(o.x0, y, o.x0 + static_cast<float>(2 * h - 3) * half_plane_reach(), y, 3, icol);
}

void draw_joint_views(float x, float y, float z, int icol) {
  draw_joint(plan_x(x), plan_y(y), icol);
  draw_joint(plan_x(x), elevation_y(z), icol);
  draw_joint(axonometry_b_u(x, y), axonometry_b_v(x, y, z), icol);
}

void draw_marker_views(float x, float y, float z, int icol) {
  draw_small_marker(plan_x(x), plan_y(y), icol);
  draw_small_marker(plan_x(x), elevation_y(z), icol);
  draw_small_marker(axonometry_b_u(x, y), axonometry_b_v(x, y, z), icol);
}

// The construction of S from P in colour w: P's rotation path, the lift in elevation and
// axonometry, and the head at S in the plan pointing along the rotation.
void draw_construction(float px, float py, float pz, float sx, float sy, float sz, float ang, int w) {
  mark_section_point(px, py, pz, ang, w);
  float xe = plan_x(sx);
  draw_line(xe, elevation_y(pz), xe, elevation_y(sz), 3, w);
  draw_arrowhead(xe, elevation_y(pz), xe, elevation_y(sz), w);
  float u = axonometry_b_u(sx, sy);
  draw_line(u, axonometry_b_v(sx, sy, pz), u, axonometry_b_v(sx, sy, sz), 3, w);
  draw_arrowhead(u, axonometry_b_v(sx, sy, pz), u, axonometry_b_v(sx, sy, sz), w);
  float s = ang >= 0 ? 1.0f : -1.0f;
  draw_arrowhead(plan_x(sx) - s * sy, plan_y(sy) + s * sx, plan_x(sx), plan_y(sy), w);
}

}  // namespace

float stepped_angle(float phi, int ix, int iy, float step) {
  return phi + static_cast<float>(iy * screw.sense) * step - static_cast<float>(ix) * step;
}

int division_count(float length) {
  int n = 2 * static_cast<int>(std::round(length / 2));
  return n == 0 ? 2 : n;
}

void run_wire_model(int prompt, DrawGeneratorAt draw_generator) {
  const int moving = xor_colour(c.slot[3], c.slot[1]);
  const int over_wire = xor_colour(c.slot[3], c.slot[7]);
  const float dphi = two_pi / wire_steps_per_turn;
  // Positions are whole steps, so a position swept before is recognised exactly.
  int k = 0, lo = 0, hi = -1;  // the swept range starts empty
  int ix = 0, iy = 0, iact = 0;
  show_helicoids_prompt(prompt);
  set_write_mode(6);
  draw_generator(0, moving);
  for (;;) {
    k += iy * screw.sense - ix;
    float phi = static_cast<float>(k) * dphi;
    bool swept = lo <= k && k <= hi;
    draw_generator(phi, swept ? over_wire : moving);
    read_key_move_xy(ix, iy, iact);
    if (swept) {
      draw_generator(phi, over_wire);
    } else {
      set_write_mode(3);
      draw_generator(phi, c.slot[7]);
      set_write_mode(6);
    }
    if (iact == 1 || iact == -1) break;
    if (k > hi) hi = k;
    if (k < lo) lo = k;
  }
  draw_generator(0, moving);
  set_write_mode(3);
}

bool helix_section_point(float px, float py, float pz, int m, int h, float& sx, float& sy, float& sz,
                         float& ang) {
  if (screw.p < 0) {
    float d = frontal_plane_y(screw.p);
    float rho = std::sqrt(px * px + py * py);
    int iok = 0;
    float xa = 0, ya = 0, xb = 0, yb = 0;
    intersect_line_circle_both(iok, xa, ya, xb, yb, 0, d, -10, d, 0, 0, rho);
    if (iok < 1) return false;
    sx = h == 1 ? xa : xb;
    sy = h == 1 ? ya : yb;
    ang = angle_from_to(px, py, sx, sy);
    sz = pz + (two_pi * static_cast<float>(m) + ang) * static_cast<float>(screw.sense) * screw.vo;
    return true;
  }
  ang = (screw.p - pz) / (static_cast<float>(screw.sense) * screw.vo);
  float cs = std::cos(ang), sn = std::sin(ang);
  sx = px * cs - py * sn;
  sy = px * sn + py * cs;
  sz = screw.p;
  return true;
}

void run_pointwise_section(const float* px, const float* py, const float* pz, int n,
                           void (*draw_generator)(int icol)) {
  const int w = xor_colour(15, c.slot[1]);
  const int half_plane = xor_colour(c.slot[1], c.slot[4]);
  const bool frontal = screw.p < 0;
  draw_principal_section_plane(2, screw.p, screw.rmax, screw.hmax, c.slot[5]);
  // Drawn in normal mode over the copy the step before left: it stands for that copy afterwards.
  draw_generator(c.slot[3]);
  show_helicoids_prompt(frontal ? 11 : 10);
  set_write_mode(6);
  int i = 0, m = 0, h = 2;
  if (frontal) draw_half_plane_mark(h, half_plane);
  for (;;) {
    draw_joint_views(px[i], py[i], pz[i], w);
    float sx = 0, sy = 0, sz = 0, ang = 0;
    bool found = helix_section_point(px[i], py[i], pz[i], m, h, sx, sy, sz, ang);
    if (found) {
      set_write_mode(3);
      draw_marker_views(sx, sy, sz, c.slot[4]);
      set_write_mode(6);
      draw_construction(px[i], py[i], pz[i], sx, sy, sz, ang, w);
    } else {
      mark_section_point(px[i], py[i], pz[i], 6.28f, w);
    }
    int ix = 0, iy = 0, iact = 0;
    read_key_move_xy(ix, iy, iact);
    draw_joint_views(px[i], py[i], pz[i], w);
    if (found)
      draw_construction(px[i], py[i], pz[i], sx, sy, sz, ang, w);
    else
      mark_section_point(px[i], py[i], pz[i], 6.28f, w);
    if (iact == 1 || iact == -1) break;
    int step = ix + iy;
    i += step;
    if (i > n || i < 0) {
      i = i > n ? 0 : n;
      m += screw.sense * step;
    }
    if (iact == 3 && frontal) {
      draw_half_plane_mark(h, half_plane);
      h = 3 - h;
      draw_half_plane_mark(h, half_plane);
      i = 0;
      m = 0;
    }
  }
  if (frontal) draw_half_plane_mark(h, half_plane);
  set_write_mode(3);
}
