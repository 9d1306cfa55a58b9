// cylinder_geometry.cpp -- the cylinder's points, its normal section, the section's true size and
// its rectification, and the parts of the hidden strips that the top base leaves in sight.
#include <cmath>

#include "cylinder.h"
#include "plane_geometry.h"

CylinderFigure cylinder{};

static const float pi = 4.0f * std::atan(1.0f);

void compute_cylinder_base(CylinderFigure& f) {
  for (int i = 1; i <= 36; ++i) {
    float phi = static_cast<float>(i - 1) * pi / 18.0f + pi / 2.0f;
    f.bx[i] = cylinder_cx + cylinder_r * std::cos(phi);
    f.by[i] = cylinder_cy + cylinder_r * std::sin(phi);
  }
  for (int i = 37; i <= cylinder_points; ++i) {
    f.bx[i] = f.bx[i - 36];
    f.by[i] = f.by[i - 36];
  }
}

void place_cylinder_axis(CylinderFigure& f, float ax, float az) {
  if (std::fabs(ax - cylinder_cx) < 3.0f || ax < cylinder_cx) ax = cylinder_cx;
  if (std::fabs(az - cylinder_z0) < 3.0f || az < cylinder_z0) az = cylinder_z0;
  // A pick on the axis' foot gives no direction: the cylinder stands upright.
  f.theta =
      (ax == cylinder_cx && az == cylinder_z0) ? pi / 2.0f : std::atan2(az - cylinder_z0, ax - cylinder_cx);
  f.d = cylinder_axis * std::cos(f.theta);
  f.top_z = cylinder_z0 + cylinder_axis * std::sin(f.theta);
  f.mx = cylinder_cx + f.d / 2.0f;
  f.mz = cylinder_z0 + (f.top_z - cylinder_z0) / 2.0f;
}

void compute_section_point(CylinderFigure& f, int i) {
  float ux = std::cos(f.theta), uz = std::sin(f.theta);
  project_point_on_line(f.nx[i], f.nz[i], f.bx[i], cylinder_z0, ux, uz, f.mx, f.mz);
  f.ny[i] = f.by[i];
  f.g[i] = std::hypot(f.nx[i] - f.bx[i], f.nz[i] - cylinder_z0);
  if (i > 10) {
    float dx = f.nx[i] - f.nx[i - 1], dy = f.ny[i] - f.ny[i - 1], dz = f.nz[i] - f.nz[i - 1];
    f.c[i] = std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  float off = f.ny[i] - cylinder_cy;
  f.rx[i] = f.nx[i] - off * ux;
  f.rz[i] = f.nz[i] - off * uz;
}

void develop_section_point(CylinderFigure& f, int i) {
  f.y[i] = i == 10 ? section_line_top : f.y[i - 1] - f.c[i];
}

PlanPiece hidden_strip_piece(const CylinderFigure& f, int i, int j) {
  PlanPiece p{};
  // The top base's edge at the height (plan y) of a base point, on the side facing the base.
  float top_cx = cylinder_cx + f.d;
  float b1 = f.bx[i], y1 = f.by[i], b2 = f.bx[j], y2 = f.by[j];
  float m1 = top_cx - (b1 - cylinder_cx), m2 = top_cx - (b2 - cylinder_cx);
  bool open1 = m1 > b1, open2 = m2 > b2;
  auto set = [&p](int k, float x, float y) {
    p.px[k] = x;
    p.py[k] = y;
  };
  auto chords = [&p](int b0, int b1, int r0, int r1) {
    const float base[4] = {p.px[b0], p.py[b0], p.px[b1], p.py[b1]};
    const float rim[4] = {p.px[r0], p.py[r0], p.px[r1], p.py[r1]};
    for (int k = 0; k < 4; ++k) {
      p.base[k] = base[k];
      p.rim[k] = rim[k];
    }
  };
  if (open1 && open2) {
    p.n = 4;
    set(0, b1, y1);
    set(1, m1, y1);
    set(2, m2, y2);
    set(3, b2, y2);
    chords(0, 3, 1, 2);
  } else if (open1 || open2) {
    // The base chord passes under the top base where the mirrored top chord crosses it.
    float xs = b1, ys = y1;
    intersect_lines_plain(xs, ys, b1, y1, b2, y2, m1, y1, m2, y2);
    p.n = 3;
    if (open1) {
      set(0, b1, y1);
      set(1, m1, y1);
      set(2, xs, ys);
      chords(0, 2, 1, 2);
    } else {
      set(0, xs, ys);
      set(1, m2, y2);
      set(2, b2, y2);
      chords(0, 2, 0, 1);
    }
  }
  return p;
}
