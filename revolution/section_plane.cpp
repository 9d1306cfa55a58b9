// section_plane.cpp -- the projecting section plane: a trace perpendicular to its normal at angle
// ALPHA, at distance D from the image of the axis, in the plan (KIND 1, a vertical plane) or in the
// elevation (KIND 2, a plane perpendicular to the elevation). A key that would take the trace out
// of its view is refused.
#include "section_plane.h"

#include <cmath>

#include "gks.h"
#include "kernel.h"
#include "keys.h"
#include "projection.h"
#include "records.h"
#include "revolution_frame.h"
#include "screen.h"
#include "view_drawing.h"
#include "views.h"

namespace {

constexpr float pi = 3.1415927f;
constexpr float turn_step = pi / 180;
constexpr float shift_step = 1.0f;
constexpr float outline_radius = 60;
constexpr int outline_points = 8;
constexpr float margin = 0.1f;

// A point of the trace in space: on the plan at mid-height, or on the elevation at y = 0.
void trace_point_in_space(float px, float py, float& x, float& y, float& z) {
  const ViewOrigins& o = view_origins.origins;
  x = o.x0 - px;
  if (section_trace.kind == 1) {
    y = o.y0 - py;
    z = view_origins.largest_height / 2;
  } else {
    y = 0;
    z = py - o.z0;
  }
}

void draw_trace_and_plane(int icol) {
  const SectionTrace& t = section_trace;
  draw_line_marked(t.ax, t.ay, t.bx, t.by, 1, icol);
  draw_projecting_section_plane(icol);
}

// What a key may change, kept to take the key back.
struct TraceState {
  int kind;     // plan or elevation trace
  float d;      // distance from the axis' image
  float alpha;  // angle of the normal
};

TraceState saved_state() { return {section_trace.kind, section_trace.d, section_trace.alpha}; }

void restore(const TraceState& s) {
  section_trace.kind = s.kind;
  section_trace.d = s.d;
  section_trace.alpha = s.alpha;
}

void apply_key(int ix, int iy, int iact) {
  SectionTrace& t = section_trace;
  t.alpha -= static_cast<float>(ix) * turn_step;
  t.d += static_cast<float>(iy) * shift_step;
  if (iact != 2) return;
  t.kind = 3 - t.kind;
  float half = view_origins.largest_height / 2;
  if (t.kind == 2 && std::fabs(t.d) > half) t.d = std::copysign(half, t.d);
}

}  // namespace

bool place_section_trace() {
  SectionTrace& t = section_trace;
  const ViewOrigins& o = view_origins.origins;
  float rmax = view_origins.largest_distance, hmax = view_origins.largest_height;
  float y0 = t.kind == 1 ? o.y0 : o.z0 + 0.5f * hmax;
  float p1x = o.x0 + t.d * std::cos(t.alpha), p1y = y0 + t.d * std::sin(t.alpha);
  float p2x = p1x - 10 * std::sin(t.alpha), p2y = p1y + 10 * std::cos(t.alpha);
  float ylow = t.kind == 1 ? -85 - margin : o.z0 - margin;
  float yhigh = t.kind == 1 ? o.z0 + margin : o.z0 + hmax + margin;
  int iok = 0;
  clip_line_to_box(iok, t.ax, t.ay, t.bx, t.by, p1x, p1y, p2x, p2y, o.x0 - rmax - margin, ylow,
                   o.x0 + rmax + margin, yhigh);
  if (iok != 1) return false;
  t.p1x = p1x;
  t.p1y = p1y;
  t.p2x = p2x;
  t.p2y = p2y;
  return true;
}

void draw_projecting_section_plane(int icol) {
  const SectionTrace& t = section_trace;
  float cx = 0, cy = 0, cz = 0, ex = 0, ey = 0, ez = 0;
  trace_point_in_space(t.p1x, t.p1y, cx, cy, cz);
  trace_point_in_space(t.p2x, t.p2y, ex, ey, ez);
  // The trace's direction (unit: P2 lies 10 from P1) and the projecting direction span the plane.
  float dx = (ex - cx) / 10, dy = (ey - cy) / 10, dz = (ez - cz) / 10;
  float qx = 0, qy = 0, qz = 0;
  (t.kind == 1 ? qz : qy) = 1;
  SectionPlane& p = section_plane;
  p.a = dy * qz - dz * qy;
  p.b = dz * qx - dx * qz;
  p.c = dx * qy - dy * qx;
  p.d = p.a * cx + p.b * cy + p.c * cz;
  float pu[outline_points], pv[outline_points];
  for (int k = 0; k < outline_points; ++k) {
    float angle = static_cast<float>(k) * 2 * pi / outline_points;
    float a = outline_radius * std::cos(angle), b = outline_radius * std::sin(angle);
    float x = cx + a * dx + b * qx, y = cy + a * dy + b * qy, z = cz + a * dz + b * qz;
    pu[k] = axonometry_c_u(x, y);
    pv[k] = axonometry_c_v(x, y, z);
  }
  GSLN(3);
  GSFAIS(0);
  GSFACI(icol);
  GFA(outline_points, pu, pv);
}

bool choose_projecting_section_plane() {
  const int moving = xor_colour(revolution_colours.entry[1], 11);
  show_circle_prompt(4);
  set_write_mode(6);
  draw_wide_monge_dot_grid(8);
  // A trace left outside its view starts again from the topic's default.
  bool placed = place_section_trace();
  if (!placed) {
    restore({1, 0, pi / 3});
    placed = place_section_trace();
  }
  int iact = 0;
  while (placed) {
    draw_trace_and_plane(moving);
    int ix = 0, iy = 0, iz = 0, ir = 0;
    do read_keys(ix, iy, iz, ir, iact);
    while (iz != 0 || ir != 0);
    draw_trace_and_plane(moving);
    if (iact == 1 || iact == -1) break;
    TraceState before = saved_state();
    apply_key(ix, iy, iact);
    if (!place_section_trace()) {
      restore(before);
      place_section_trace();
    }
  }
  draw_wide_monge_dot_grid(8);
  set_write_mode(3);
  if (!placed || iact != 1) return false;
  draw_trace_and_plane(revolution_colours.entry[5]);
  return true;
}
