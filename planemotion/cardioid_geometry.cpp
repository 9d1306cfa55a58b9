// cardioid_geometry.cpp -- positions and poles of the cardioid motion.
#include <cmath>

#include "cardioid.h"
#include "geometry.h"
#include "records.h"

namespace {
float& slot(int i) { return mechanism.slot[i]; }
}  // namespace

void load_cardioid_defaults() {
  // Index 0 is filler. The last value is |AC| + r = 56.56854 + 10, the farthest A gets from the
  // tangent, so the drawn y axis reaches A at every angle.
  const float defaults[10] = {0.0f, -20.0f, -35.0f, 20.0f, 5.0f, 10.0f, 0.0f, 10.0f, 0.0f, 66.56854f};
  for (int i = 1; i <= 9; ++i) slot(i) = defaults[i];
  segment.slot[cardioid_segment_slot::half_length] = 50.0f;
  segment.slot[cardioid_segment_slot::angle] = 0.0f;
  generator.slot[generator_kind] = 0;
  generator.slot[generator_count] = 0;
}

void place_cardioid(float theta, float along, CardioidFrame& f) {
  float s = std::sin(theta);
  float c = std::cos(theta);
  f.tx = slot(cardioid_slot::centre_x) + slot(cardioid_slot::radius) * s;
  f.ty = slot(cardioid_slot::centre_y) + slot(cardioid_slot::radius) * c;
  int iok = 0;
  // The second point is one unit from T, so the line is always defined and iok is not tested. The
  // loaded values at theta = 0 give T (20, 15) and F (-20, 15).
  foot_of_perpendicular(iok, f.fx, f.fy, slot(cardioid_slot::a_x), slot(cardioid_slot::a_y), f.tx, f.ty,
                        f.tx - c, f.ty + s);
  f.ux = c;
  f.uy = -s;
  f.vx = s;
  f.vy = c;
  f.hx = f.fx + along * f.vx;
  f.hy = f.fy + along * f.vy;
  f.gx = f.hx + slot(cardioid_slot::point_x) * f.ux;
  f.gy = f.hy + slot(cardioid_slot::point_x) * f.uy;
  float half = segment.slot[cardioid_segment_slot::half_length];
  float phi = segment.slot[cardioid_segment_slot::angle];
  // The direction is -cos(phi) u + sin(phi) v: at phi = 0 the first end lies on the negative x
  // side of G.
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
  float tx = slot(cardioid_slot::centre_x) + slot(cardioid_slot::radius) * s;
  float ty = slot(cardioid_slot::centre_y) + slot(cardioid_slot::radius) * c;
  // The lines cross at right angles unless the radius is 0, which leaves T on C; at theta = 0 the
  // loaded values give (20, -35).
  intersect_lines(iok, px, py, slot(cardioid_slot::a_x), slot(cardioid_slot::a_y),
                  slot(cardioid_slot::a_x) - c, slot(cardioid_slot::a_y) + s, tx, ty,
                  slot(cardioid_slot::centre_x), slot(cardioid_slot::centre_y));
}

float cardioid_motion_offset() {
  float d = distance_2d(slot(cardioid_slot::a_x), slot(cardioid_slot::a_y), slot(cardioid_slot::centre_x),
                        slot(cardioid_slot::centre_y));
  // Set-up steps of 2.5 starting from 10 cannot land on d - r = 46.57; offsets 45 and 47.5 both
  // become 46.57, while 42.5 stays.
  if (slot(cardioid_slot::point_x) == 0.0f &&
      std::fabs(slot(cardioid_slot::point_y) + slot(cardioid_slot::radius) - d) < 2.0f)
    return d - slot(cardioid_slot::radius);
  return slot(cardioid_slot::point_y);
}
