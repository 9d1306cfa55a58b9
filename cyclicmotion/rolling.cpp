// rolling.cpp -- turning a point about a centre and the dotted arcs of Poncelet's construction.
#include "rolling.h"

#include <cmath>

#include "geometry.h"
#include "gks.h"

void rotate_point(float& xr, float& yr, float x, float y, float xc, float yc, float a) {
  float c = std::cos(a);
  float s = std::sin(a);
  float dx = x - xc;
  float dy = y - yc;
  xr = xc + dx * c + dy * s;
  yr = yc - dx * s + dy * c;
}

namespace {

void draw_dot(float x, float y) { GPM(1, &x, &y); }

}  // namespace

void draw_dotted_arc(float x, float y, float xc, float yc, float a, int icol) {
  float rho = distance_2d(xc, yc, x, y);
  if (rho < 5.0f) return;  // too short an arc to read as one
  float delta = 1.0f / rho;
  GSPMCI(icol);
  GSMK(1);
  draw_dot(x, y);
  // a·rho rather than a/delta: the same count without the rounding of 1/rho (10 and 0.8 give 8).
  int n = static_cast<int>(a * rho);
  for (int k = 1; k <= n; ++k) {
    float t = static_cast<float>(k) * delta;
    float xr = 0.0f;
    float yr = 0.0f;
    rotate_point(xr, yr, x, y, xc, yc, -t);
    draw_dot(xr, yr);
    rotate_point(xr, yr, x, y, xc, yc, t);
    draw_dot(xr, yr);
  }
}
