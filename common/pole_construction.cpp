// pole_construction.cpp -- the tangent and the envelope's contact points found through the pole.
#include "pole_construction.h"

#include "draw.h"
#include "geometry.h"

namespace {

// A line of zero length is left out: there is nothing to show, and its dot drawn in
// exclusive-or over another element would punch a hole in it.
void draw_construction_line(float x1, float y1, float x2, float y2, int icol) {
  if (x1 == x2 && y1 == y2) return;
  draw_line(x1, y1, x2, y2, 3, icol);
}

// The contact point K nearer to P and the opposite one F; false when G lies at P.
bool circle_contact(float px, float py, float gx, float gy, float r, float& kx, float& ky, float& fx,
                    float& fy) {
  int iok = 0;
  point_along(iok, kx, ky, gx, gy, px, py, r);
  if (iok != 1) return false;  // every normal of the circle passes through the pole
  fx = 2.0f * gx - kx;
  fy = 2.0f * gy - ky;
  return true;
}

bool segment_contact(float px, float py, float x1, float y1, float x2, float y2, int least_iok, float& kx,
                     float& ky) {
  int iok = 0;
  foot_of_perpendicular(iok, kx, ky, px, py, x1, y1, x2, y2);
  return iok >= least_iok;
}

}  // namespace

void construct_point_tangent(float px, float py, float gx, float gy, const PoleConstructionColours& c) {
  if (gx == px && gy == py) return;
  draw_line(px, py, gx, gy, 3, c.line);
  draw_perpendicular(px, py, gx, gy, c.tangent);
}

void construct_circle_contact(float px, float py, float gx, float gy, float r,
                              const PoleConstructionColours& c) {
  float kx = 0.0f, ky = 0.0f, fx = 0.0f, fy = 0.0f;
  if (!circle_contact(px, py, gx, gy, r, kx, ky, fx, fy)) return;
  draw_joint(kx, ky, c.tangent);
  draw_joint(fx, fy, c.tangent);
  if (distance_2d(gx, gy, px, py) > r) {
    draw_construction_line(px, py, fx, fy, c.line);
  } else {
    draw_construction_line(kx, ky, fx, fy, c.line);
  }
}

void construct_segment_contact(float px, float py, float x1, float y1, float x2, float y2, int least_iok,
                               const PoleConstructionColours& c) {
  float kx = 0.0f, ky = 0.0f;
  if (!segment_contact(px, py, x1, y1, x2, y2, least_iok, kx, ky)) return;
  draw_joint(kx, ky, c.tangent);
  draw_construction_line(px, py, kx, ky, c.line);
}

void mark_circle_contact(float px, float py, float gx, float gy, float r, int icol) {
  float kx = 0.0f, ky = 0.0f, fx = 0.0f, fy = 0.0f;
  if (!circle_contact(px, py, gx, gy, r, kx, ky, fx, fy)) return;
  draw_small_marker(kx, ky, icol);
  draw_small_marker(fx, fy, icol);
}

void mark_segment_contact(float px, float py, float x1, float y1, float x2, float y2, int least_iok,
                          int icol) {
  float kx = 0.0f, ky = 0.0f;
  if (segment_contact(px, py, x1, y1, x2, y2, least_iok, kx, ky)) draw_small_marker(kx, ky, icol);
}
