// rolling_motion_contact.cpp -- the generating figure, the envelope's contact points and the
// construction through the pole, as the three rolling motions draw them.
#include "draw.h"
#include "pole_construction.h"
#include "rolling_motion.h"

void draw_rolling_figure(const RollingFigure& f, const RollingPosition& p, int icol) {
  if (f.circle) draw_circle(p.gx, p.gy, f.radius, icol);
  if (f.segment) draw_line(p.e1x, p.e1y, p.e2x, p.e2y, 1, icol);
}

void mark_rolling_contact(const RollingFigure& f, const RollingPosition& p, int icol) {
  if (f.circle) {
    mark_circle_contact(p.px, p.py, p.gx, p.gy, f.radius, icol);
  } else if (f.segment) {
    mark_segment_contact(p.px, p.py, p.e1x, p.e1y, p.e2x, p.e2y, foot_on_line, icol);
  }
}

// A figure that is a point and a circle at once gets the circle's construction: its envelope is
// what the prompt offers.
void draw_rolling_construction(const RollingFigure& f, const RollingPosition& p, const RollingColours& c) {
  const PoleConstructionColours pc{c.normal, c.tangent};
  if (f.circle) {
    construct_circle_contact(p.px, p.py, p.gx, p.gy, f.radius, pc);
  } else if (f.segment) {
    construct_segment_contact(p.px, p.py, p.e1x, p.e1y, p.e2x, p.e2y, foot_on_line, pc);
  } else {
    construct_point_tangent(p.px, p.py, p.gx, p.gy, pc);
  }
}
