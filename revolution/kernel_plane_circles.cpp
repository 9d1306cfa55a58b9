// kernel_plane_circles.cpp -- circles against the section plane: a parallel circle (horizontal),
// a circle in a frontal plane, and the generating circle turned about the axis.
#include <cmath>

#include "kernel.h"
#include "records.h"
#include "views.h"

namespace {

constexpr float in_plane = 0.001f;
constexpr float frontal_in_plane = 0.01f;

// The line p u + q v = w of the circle's plane against the circle (uc, vc, r) in that plane. The
// larger coefficient places the line's first point; when both are 0 the planes are parallel and
// there is no line.
void trace_against_circle(int& iok, float& ua, float& va, float& ub, float& vb, float p, float q, float w,
                          float uc, float vc, float r) {
  iok = 0;
  float u1 = 0, v1 = 0;
  if (std::fabs(p) > std::fabs(q)) {
    u1 = w / p;
  } else if (q != 0) {
    v1 = w / q;
  } else {
    return;
  }
  intersect_line_circle_eps(iok, ua, va, ub, vb, u1, v1, u1 - q, v1 + p, uc, vc, r);
}

}  // namespace

void intersect_parallel_plane(int& iok, float& xa, float& ya, float& za, float& xb, float& yb, float& zb,
                              float xc, float yc, float z, float r) {
  iok = 0;
  const SectionPlane& p = section_plane;
  if (std::fabs(p.a) < in_plane && std::fabs(p.b) < in_plane && p.c != 0 &&
      std::fabs(z - p.d / p.c) < in_plane) {
    iok = 2;
    return;
  }
  float ua = 0, va = 0, ub = 0, vb = 0;
  trace_against_circle(iok, ua, va, ub, vb, p.a, p.b, p.d - p.c * z, xc, yc, r);
  if (iok != 1) return;
  xa = ua;
  ya = va;
  za = z;
  xb = ub;
  yb = vb;
  zb = z;
}

void intersect_circle_trace(int& iok, float& xa, float& ya, float& za, float& xb, float& yb, float& zb,
                            float xc, float yc, float zc, float r, float a, float b, float c, float d) {
  iok = 0;
  if (std::fabs(a) < in_plane && std::fabs(c) < in_plane && b != 0 &&
      std::fabs(yc - d / b) < frontal_in_plane) {
    iok = 2;
    return;
  }
  float ua = 0, va = 0, ub = 0, vb = 0;
  trace_against_circle(iok, ua, va, ub, vb, a, c, d - b * yc, xc, zc, r);
  if (iok != 1) return;
  xa = ua;
  ya = yc;
  za = va;
  xb = ub;
  yb = yc;
  zb = vb;
}

void intersect_rotated_circle_plane(int& iok, float& xa, float& ya, float& za, float& xb, float& yb,
                                    float& zb, float phi) {
  const SectionPlane& p = section_plane;
  const CircleGenerator& g = circle_generator;
  // Turning the plane back by phi meets the circle where it stands before it is turned.
  float c = std::cos(phi), s = std::sin(phi);
  float a1 = p.a * c + p.b * s, b1 = -p.a * s + p.b * c;
  intersect_circle_trace(iok, xa, ya, za, xb, yb, zb, g.xc, g.yc, g.zc, g.r, a1, b1, p.c, p.d);
  float x = xa, y = ya;
  rotate_about_axis(xa, ya, x, y, phi);
  x = xb;
  y = yb;
  rotate_about_axis(xb, yb, x, y, phi);
}
