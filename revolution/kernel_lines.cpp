// kernel_lines.cpp -- segments against lines and the section plane, box edges, and the clipping of
// a trace line to a box.
#include <cmath>

#include "geometry.h"
#include "kernel.h"
#include "projection.h"
#include "records.h"
#include "views.h"

namespace {

// Parameter window on a segment, both limits as single reals.
constexpr float window_low = -0.000001f;
constexpr float window_high = 1.000001f;
constexpr float in_line = 0.1f;    // a point this near a line lies in it
constexpr float in_plane = 0.01f;  // a point this near the plane lies in it
constexpr float shortest_chord = 30;

// Parameter along P1P2 of its meeting with the line P3P4, for a cross product that is not 0.
float line_parameter(float x1, float y1, float x3, float y3, float d34x, float d34y, float cross) {
  return ((x3 - x1) * d34y + (y1 - y3) * d34x) / cross;
}

}  // namespace

void intersect_segments(int& iok, float& xs, float& ys, float x1, float y1, float x2, float y2, float x3,
                        float y3, float x4, float y4) {
  iok = 0;
  float d12x = x2 - x1, d12y = y2 - y1, d34x = x4 - x3, d34y = y4 - y3;
  float cross = d12x * d34y - d12y * d34x;
  if (distance_point_line(x1, y1, x3, y3, x4, y4) <= in_line &&
      distance_point_line(x2, y2, x3, y3, x4, y4) <= in_line) {
    iok = 2;
    return;
  }
  if (cross == 0) return;
  float t = line_parameter(x1, y1, x3, y3, d34x, d34y, cross);
  if (t > window_high || t < window_low) return;
  iok = 1;
  xs = x1 + t * d12x;
  ys = y1 + t * d12y;
}

void intersect_segment_plane(int& iok, float& xs, float& ys, float& zs, float x1, float y1, float z1,
                             float x2, float y2, float z2) {
  iok = 0;
  const SectionPlane& p = section_plane;
  float dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  float nd = p.a * dx + p.b * dy + p.c * dz;
  if (distance_point_plane(x1, y1, z1, p.a, p.b, p.c, p.d) <= in_plane &&
      distance_point_plane(x2, y2, z2, p.a, p.b, p.c, p.d) <= in_plane) {
    iok = 2;
    return;
  }
  if (nd == 0) return;
  float t = (p.d - p.a * x1 - p.b * y1 - p.c * z1) / nd;
  if (t > window_high || t < window_low) return;
  iok = 1;
  xs = x1 + t * dx;
  ys = y1 + t * dy;
  zs = z1 + t * dz;
}

void intersect_line_edge(int& iok, float& xs, float& ys, float x1, float y1, float x2, float y2, float x3,
                         float y3, float x4, float y4) {
  iok = 0;
  float d12x = x2 - x1, d12y = y2 - y1, d34x = x4 - x3, d34y = y4 - y3;
  if ((d12x == 0 && d12y == 0) || (d34x == 0 && d34y == 0)) return;
  float cross = d12x * d34y - d12y * d34x;
  if (std::fabs(cross) < 1e-6f) return;
  float t = line_parameter(x1, y1, x3, y3, d34x, d34y, cross);
  // The end corner belongs to the next edge, so a line through a corner is counted once.
  if (t < window_low || t > 1 - 1e-6f) return;
  iok = 1;
  xs = x1 + t * d12x;
  ys = y1 + t * d12y;
}

void clip_line_to_box(int& iok, float& xa, float& ya, float& xb, float& yb, float x1, float y1, float x2,
                      float y2, float x0, float y0, float xe, float ye) {
  iok = 0;
  const float cx[5] = {x0, xe, xe, x0, x0};
  const float cy[5] = {y0, y0, ye, ye, y0};
  float hx[2] = {0, 0}, hy[2] = {0, 0};
  int hits = 0;
  for (int edge = 0; edge < 4 && hits < 2; ++edge) {
    int found = 0;
    intersect_line_edge(found, hx[hits], hy[hits], cx[edge], cy[edge], cx[edge + 1], cy[edge + 1], x1, y1, x2,
                        y2);
    if (found == 1) ++hits;
  }
  if (hits < 2) return;
  // A trace that only cuts a corner of the box is too short to be worked with.
  if (distance_2d(hx[0], hy[0], hx[1], hy[1]) < shortest_chord) return;
  iok = 1;
  xa = hx[0];
  ya = hy[0];
  xb = hx[1];
  yb = hy[1];
}
