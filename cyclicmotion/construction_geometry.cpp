// construction_geometry.cpp -- where the rolling circle, its generating figure and the transferred
// triangle lie at each step of the construction topic.
#include "construction_geometry.h"

#include <cmath>
#include <numbers>

#include "draw.h"
#include "geometry.h"
#include "records.h"
#include "rolling.h"

namespace {

// Lays out the rolling circle from the mechanism slots: the contact point runs round the fixed
// centrode, and the moving centre and generating point follow on the ray through it. The step
// triangle and the start figure read the stored poles and generator points instead, so
// construction_position must have filled those arrays first.
float slot(int i) { return mechanism.slot[i]; }
float rolling_radius() {
  return slot(construction_slot::fixed_radius) + slot(construction_slot::rolling_radius);
}  // R + r: fixed centre to moving centre
bool is_segment() { return generator.slot[generator_kind] == 1; }

}  // namespace

// With the default slots the top (-10, 0) turned by -30 degrees lands at about (-76, -17.7).
void construction_start_contact(float& x, float& y) {
  rotate_point(x, y, slot(construction_slot::centre_x),
               slot(construction_slot::centre_y) + slot(construction_slot::fixed_radius),
               slot(construction_slot::centre_x), slot(construction_slot::centre_y),
               slot(construction_slot::start_angle));
}

void construction_along_radius(float px, float py, float dist, float& x, float& y) {
  // Contact points lie on the fixed centrode, never at its centre.
  int iok = 0;
  point_along(iok, x, y, slot(construction_slot::centre_x), slot(construction_slot::centre_y), px, py, dist);
}

void construction_position(float t, float turn, float& cx, float& cy, float& sx, float& sy, float& gx,
                           float& gy) {
  float p0x = 0.0f;
  float p0y = 0.0f;
  construction_start_contact(p0x, p0y);
  rotate_point(cx, cy, p0x, p0y, slot(construction_slot::centre_x), slot(construction_slot::centre_y), t);
  construction_along_radius(cx, cy, rolling_radius(), sx, sy);
  float qx = 0.0f;
  float qy = 0.0f;
  construction_along_radius(cx, cy, rolling_radius() + slot(construction_slot::distance), qx, qy);
  // Q already shares the contact's angle, so turn adds only the rest. At default step 2 the ray
  // stands at -25 degrees and turn is 30 + 30 = 60, which puts G 35 degrees clockwise of straight
  // above S.
  rotate_point(gx, gy, qx, qy, sx, sy, turn);
}

void construction_segment_ends(float gx, float gy, float sx, float sy, float& e1x, float& e1y, float& e2x,
                               float& e2y) {
  // The distance divides here and must not be 0; the set-up moves it by 2 from 22.001, so it gets
  // no lower than about 0.001. With G straight above S, E1 is the left end.
  float k = slot(construction_slot::half_length) / slot(construction_slot::distance);
  e1x = gx + k * (sy - gy);
  e1y = gy + k * (gx - sx);
  e2x = 2.0f * gx - e1x;
  e2y = 2.0f * gy - e1y;
}

void construction_step_triangle(int i, StepTriangle& t) {
  float p1x = pole_points.x[1];
  float p1y = pole_points.y[1];
  float pix = pole_points.x[i];
  float piy = pole_points.y[i];
  float g1x = generator_points.x[1];
  float g1y = generator_points.y[1];
  float s1x = 0.0f;
  float s1y = 0.0f;
  construction_along_radius(p1x, p1y, rolling_radius(), s1x, s1y);
  construction_along_radius(pix, piy, rolling_radius(), t.sx, t.sy);
  // The start circle turns 30 degrees counter-clockwise for every pole of the fixed centrode.
  float turn = -static_cast<float>(i - 1) * (std::numbers::pi_v<float> / 2.0f) / 3.0f;
  rotate_point(t.mx, t.my, p1x, p1y, s1x, s1y, turn);
  t.zx = generator_points.x[i];
  t.zy = generator_points.y[i];
  t.z1x = g1x;
  t.z1y = g1y;
  t.e1x = t.e1y = t.e2x = t.e2y = 0.0f;
  if (!is_segment()) return;
  // The ends are taken while Z still holds G(i). The foot of the perpendicular from the pole then
  // replaces it, because the envelope's normal passes through the instantaneous pole.
  construction_segment_ends(t.zx, t.zy, t.sx, t.sy, t.e1x, t.e1y, t.e2x, t.e2y);
  int iok = 0;
  foot_of_perpendicular(iok, t.zx, t.zy, pix, piy, t.e1x, t.e1y, generator_points.x[i],
                        generator_points.y[i]);
  foot_of_perpendicular(iok, t.z1x, t.z1y, t.mx, t.my, g1x - slot(construction_slot::half_length), g1y, g1x,
                        g1y);
}

// The kind is read at each call, so a figure drawn in exclusive-or must be erased before the kind
// changes.
void draw_generating_figure(float gx, float gy, float e1x, float e1y, float e2x, float e2y, int icol) {
  if (is_segment())
    draw_line(e1x, e1y, e2x, e2y, 1, icol);
  else
    draw_joint(gx, gy, icol);
}

void draw_construction_start(int icol) {
  // Taken from the stored step 1 so that every task erases exactly what the last one drew.
  float gx = generator_points.x[1];
  float gy = generator_points.y[1];
  float sx = 0.0f;
  float sy = 0.0f;
  construction_along_radius(pole_points.x[1], pole_points.y[1], rolling_radius(), sx, sy);
  draw_generating_figure(gx, gy, gx - slot(construction_slot::half_length), gy,
                         gx + slot(construction_slot::half_length), gy, icol);
  draw_line(sx, sy, gx, gy, 3, icol);
  draw_circle(sx, sy, slot(construction_slot::rolling_radius), icol);
}
