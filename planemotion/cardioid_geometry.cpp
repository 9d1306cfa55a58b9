// cardioid_geometry.cpp -- positions and poles of the cardioid motion.
#include <cmath>

#include "cardioid.h"
#include "geometry.h"
#include "records.h"

namespace {
float& slot(int i) { return mechanism.slot[i]; }
}  // namespace

void load_cardioid_defaults() {
  const float defaults[10] = {0.0f, -20.0f, -35.0f, 20.0f, 5.0f, 10.0f, 0.0f, 10.0f, 0.0f, 66.56854f};
  for (int i = 1; i <= 9; ++i) slot(i) = defaults[i];
  segment.slot[1] = 50.0f;
  segment.slot[2] = 0.0f;
  generator.slot[1] = 0;
  generator.slot[2] = 0;
}

void place_cardioid(float theta, float along, CardioidFrame& f) {
  float s = std::sin(theta);
  float c = std::cos(theta);
  f.tx = slot(3) + slot(5) * s;
  f.ty = slot(4) + slot(5) * c;
  int iok = 0;
  foot_of_perpendicular(iok, f.fx, f.fy, slot(1), slot(2), f.tx, f.ty, f.tx - c, f.ty + s);
  f.ux = c;
  f.uy = -s;
  f.vx = s;
  f.vy = c;
  f.hx = f.fx + along * f.vx;
  f.hy = f.fy + along * f.vy;
  f.gx = f.hx + slot(6) * f.ux;
  f.gy = f.hy + slot(6) * f.uy;
  float half = segment.slot[1];
  float phi = segment.slot[2];
  float wx = -c * std::cos(phi) + s * std::sin(phi);
  float wy = c * std::sin(phi) + s * std::cos(phi);
  f.s1x = f.gx + half * wx;
  f.s1y = f.gy + half * wy;
  f.s2x = 2.0f * f.gx - f.s1x;
  f.s2y = 2.0f * f.gy - f.s1y;
}

void cardioid_pole(int& iok, float& px, float& py, float theta) {
  float s = std::sin(theta);
  float c = std::cos(theta);
  float tx = slot(3) + slot(5) * s;
  float ty = slot(4) + slot(5) * c;
  intersect_lines(iok, px, py, slot(1), slot(2), slot(1) - c, slot(2) + s, tx, ty, slot(3), slot(4));
}

float cardioid_motion_offset() {
  float d = distance_2d(slot(1), slot(2), slot(3), slot(4));
  if (slot(6) == 0.0f && std::fabs(slot(7) + slot(5) - d) < 2.0f) return d - slot(5);
  return slot(7);
}
