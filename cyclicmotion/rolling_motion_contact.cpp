// rolling_motion_contact.cpp -- the generating figure, the envelope's contact points and the
// construction through the pole, as the three rolling motions draw them.
#include "draw.h"
#include "geometry.h"
#include "rolling_motion.h"

namespace {

// A line of zero length is left out: there is nothing to show, and its dot drawn in
// exclusive-or over another element would punch a hole in it.
void draw_construction_line(float x1, float y1, float x2, float y2, int icol) {
  if (x1 == x2 && y1 == y2) return;
  draw_line(x1, y1, x2, y2, 3, icol);
}

void draw_tangent_construction(const RollingPosition& p, const RollingColours& c) {
  draw_construction_line(p.px, p.py, p.gx, p.gy, c.normal);
  draw_perpendicular(p.px, p.py, p.gx, p.gy, c.tangent);
}

void draw_circle_construction(const RollingFigure& f, const RollingPosition& p, const RollingColours& c) {
  int iok = 0;
  float kx = 0.0f;
  float ky = 0.0f;
  point_along(iok, kx, ky, p.gx, p.gy, p.px, p.py, f.radius);
  if (iok != 1) return;  // G at the pole: every normal of the circle passes through it
  float fx = 2.0f * p.gx - kx;
  float fy = 2.0f * p.gy - ky;
  // From outside the circle the line runs from the pole; from inside only across the circle.
  if (distance_2d(p.gx, p.gy, p.px, p.py) > f.radius) {
    draw_construction_line(p.px, p.py, fx, fy, c.normal);
  } else {
    draw_construction_line(kx, ky, fx, fy, c.normal);
  }
  draw_joint(kx, ky, c.tangent);
  draw_joint(fx, fy, c.tangent);
}

void draw_segment_construction(const RollingPosition& p, const RollingColours& c) {
  int iok = 0;
  float kx = 0.0f;
  float ky = 0.0f;
  foot_of_perpendicular(iok, kx, ky, p.px, p.py, p.e1x, p.e1y, p.e2x, p.e2y);
  if (iok < 1) return;
  draw_joint(kx, ky, c.tangent);
  draw_construction_line(p.px, p.py, kx, ky, c.normal);
}

}  // namespace

void draw_rolling_figure(const RollingFigure& f, const RollingPosition& p, int icol) {
  if (f.circle) draw_circle(p.gx, p.gy, f.radius, icol);
  if (f.segment) draw_line(p.e1x, p.e1y, p.e2x, p.e2y, 1, icol);
}

void mark_rolling_contact(const RollingFigure& f, const RollingPosition& p, int icol) {
  int iok = 0;
  float kx = 0.0f;
  float ky = 0.0f;
  if (f.circle) {
    point_along(iok, kx, ky, p.gx, p.gy, p.px, p.py, f.radius);
    if (iok != 1) return;
    draw_small_marker(kx, ky, icol);
    draw_small_marker(2.0f * p.gx - kx, 2.0f * p.gy - ky, icol);
  } else if (f.segment) {
    foot_of_perpendicular(iok, kx, ky, p.px, p.py, p.e1x, p.e1y, p.e2x, p.e2y);
    if (iok >= 1) draw_small_marker(kx, ky, icol);
  }
}

// A figure that is a point and a circle at once gets the circle's construction: its envelope is
// what the prompt offers.
void draw_rolling_construction(const RollingFigure& f, const RollingPosition& p, const RollingColours& c) {
  if (f.circle) {
    draw_circle_construction(f, p, c);
  } else if (f.segment) {
    draw_segment_construction(p, c);
  } else {
    draw_tangent_construction(p, c);
  }
}
