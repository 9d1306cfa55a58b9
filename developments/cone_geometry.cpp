// cone_geometry.cpp -- the cone's points, lengths, developed points and section.
#include <cmath>

#include "cone.h"
#include "plane_geometry.h"
#include "step_bar.h"

// Computes the cone in stages that share one ConeFigure, each reading what earlier ones wrote:
// base points, vertex plan and height, generator lengths, developed points in rising order, then
// the section and its developed points. Moving the vertex leaves the later results stale until
// their stages run again.
ConeFigure cone{};

static const float pi = 4.0f * std::atan(1.0f);

// 35 · pi / 18 is about 6.11; 36 such sides add up to the base's full circumference.
float cone_arc_step() { return cone_r * pi / 18.0f; }

void compute_cone_base(ConeFigure& f) {
  for (int i = 1; i < cone_points; ++i) {
    // Starting at -pi puts point 1 at the left end and point 19 at the right end, which
    // truncated_cone_outline relies on.
    float theta = static_cast<float>(i - 1) * pi / 18.0f - pi;
    f.px[i] = cone_cx + cone_r * std::cos(theta);
    f.py[i] = cone_cy + cone_r * std::sin(theta);
  }
  f.px[cone_points] = f.px[1];
  f.py[cone_points] = f.py[1];
}

void place_cone_vertex(ConeFigure& f, float x, float y) {
  float dx = x - cone_cx;
  float dy = y - cone_cy;
  float d = std::sqrt(dx * dx + dy * dy);
  const float inner = cone_r - 2.0f;
  // A pick 40 from the centre is pulled back along its own direction to 33. The snapping below
  // only moves the vertex nearer the centre, so it stays within that limit.
  if (d > inner) {
    dx *= inner / d;
    dy *= inner / d;
  }
  f.vx = cone_cx + dx;
  f.vy = cone_cy + dy;
  if (std::fabs(f.vx - cone_cx) < 2.0f) f.vx = cone_cx;
  if (std::fabs(f.vy - cone_cy) < 2.0f) f.vy = cone_cy;
}

void place_cone_height(ConeFigure& f, const Pick& p) {
  f.vz = (p.tnr == 0 || p.y > 90.0f) ? 90.0f : p.y;
  if (f.vz < cone_z0 + 1.0f) f.vz = cone_z0;
}

void compute_cone_lengths(ConeFigure& f) {
  for (int i = 1; i <= cone_points; ++i) {
    float dx = f.vx - f.px[i];
    float dy = f.vy - f.py[i];
    f.l[i] = std::sqrt(dx * dx + dy * dy + f.vz * f.vz);
  }
}

void develop_cone_point(ConeFigure& f, int i) {
  if (i == 1) {
    const float half_sixth = pi / 6.0f;
    // With a length of 60 the first point lies 30 left of the apex and about 51.96 below it.
    f.dx[1] = cone_ax - f.l[1] * std::sin(half_sixth);
    f.dy[1] = cone_ay - f.l[1] * std::cos(half_sixth);
    return;
  }
  // A triangle that cannot close keeps the previous point rather than a stale one.
  f.dx[i] = f.dx[i - 1];
  f.dy[i] = f.dy[i - 1];
  construct_triangle_vertex(f.dx[i], f.dy[i], f.l[i], cone_ax, cone_ay, f.l[i - 1], f.dx[i - 1], f.dy[i - 1],
                            cone_arc_step());
}

// Heights, at x, of the lines from the pivot to the base's right end and to the vertex.
static float below_line_height(float x) {
  // The base's right end is 80 from the pivot and 10 lower, so at x = -95 the line stands at 5.
  return cone_kz + (x - cone_kx) * (cone_z0 - cone_kz) / (cone_cx + cone_r - cone_kx);
}
static float vertex_line_height(const ConeFigure& f, float x) {
  return cone_kz + (x - cone_kx) * (f.vz - cone_kz) / (f.vx - cone_kx);
}

bool cone_section_accepted(const ConeFigure& f, const Pick& p) {
  if (p.tnr == 0) return false;
  // At the pivot's own x both lines stand at 10, so no height passes; a trace through an accepted
  // pick therefore has a finite slope.
  return p.y >= below_line_height(p.x) && p.y <= vertex_line_height(f, p.x) - 5.0f;
}

void compute_cone_section(ConeFigure& f) {
  float m = (f.tz - cone_kz) / (f.tx - cone_kx);
  for (int i = 1; i <= cone_points; ++i) {
    // t is the share of the generator from base to vertex at which its height equals the trace's.
    // A level trace (m = 0) with the vertex at 50 gives 10 / 50 = 0.2.
    float t = (m * (f.px[i] - cone_kx) - cone_z0 + cone_kz) / ((f.vz - cone_z0) - m * (f.vx - f.px[i]));
    f.sx[i] = f.px[i] + t * (f.vx - f.px[i]);
    f.sy[i] = f.py[i] + t * (f.vy - f.py[i]);
    f.sz[i] = cone_z0 + t * (f.vz - cone_z0);
  }
}

void develop_cone_section(ConeFigure& f, int i) {
  float dx = f.vx - f.sx[i];
  float dy = f.vy - f.sy[i];
  float dz = f.vz - f.sz[i];
  // The part of the generator left above the cut, as a share of its length: t = 0.2 gives k = 0.8.
  // The development keeps true lengths, so the same share applies from its apex.
  float k = std::sqrt(dx * dx + dy * dy + dz * dz) / f.l[i];
  f.ex[i] = cone_ax + (f.dx[i] - cone_ax) * k;
  f.ey[i] = cone_ay + (f.dy[i] - cone_ay) * k;
}

void truncated_cone_outline(const ConeFigure& f, float* qx, float* qy) {
  // Runs round the outline: base left, base right, section right, section left. Both output arrays
  // need room for four values.
  const float x[4] = {f.px[1], f.px[19], f.sx[19], f.sx[1]};
  const float y[4] = {cone_z0, cone_z0, f.sz[19], f.sz[1]};
  for (int k = 0; k < 4; ++k) {
    qx[k] = x[k];
    qy[k] = y[k];
  }
}
