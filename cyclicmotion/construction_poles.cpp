// construction_poles.cpp -- the fixed centrode with its numbered poles and the moving centrode at
// the start with the numbered points that will touch them; the divided moving centrode.
#include <cmath>
#include <numbers>

#include "construction.h"
#include "construction_geometry.h"
#include "draw.h"
#include "geometry.h"
#include "gks.h"
#include "pole_label.h"
#include "records.h"
#include "rolling.h"
#include "screen.h"

namespace {

// Draws the two centrodes with the division points that meet as one rolls on the other. The
// numbered picture reads the stored poles and first generator position, so
// show_construction_result(0) has to run before it. The divided circle takes its position from the
// caller, which draws it twice in exclusive-or to show and erase it.
float slot(int i) { return mechanism.slot[i]; }

void draw_numbered_poles(int count) {
  // Twelve steps have thirteen ends, so the poles run to count + 1.
  for (int i = 1; i <= count + 1; ++i) {
    float sx = 0.0f;
    float sy = 0.0f;
    construction_along_radius(pole_points.x[i], pole_points.y[i],
                              slot(construction_slot::fixed_radius) + slot(construction_slot::rolling_radius),
                              sx, sy);
    draw_small_marker(sx, sy, colours.slot[colour_family]);
    draw_big_marker(pole_points.x[i], pole_points.y[i], colours.slot[colour_pole]);
    draw_pole_label(i, pole_points.x[i] - 4.0f, pole_points.y[i] - 7.0f, colours.slot[colour_fixed]);
  }
}

void draw_numbered_division(int count, float s1x, float s1y) {
  for (int i = 1; i <= count; ++i) {
    // Point i meets pole i because the arcs match: by default 132 * 5 degrees on the fixed
    // centrode equals 22 * 30 degrees here. Point 13 would fall on point 1, so the loop stops at
    // count.
    float turn = -static_cast<float>(i - 1) * (2.0f * std::numbers::pi_v<float>) / static_cast<float>(count);
    float mx = 0.0f;
    float my = 0.0f;
    rotate_point(mx, my, pole_points.x[1], pole_points.y[1], s1x, s1y, turn);
    draw_small_marker(mx, my, colours.slot[colour_family]);
    float lx = 0.0f;
    float ly = 0.0f;
    int iok = 0;
    point_along(iok, lx, ly, s1x, s1y, mx, my, slot(construction_slot::rolling_radius) - 5.0f);
    draw_pole_label(i, lx - 4.0f, ly, colours.slot[colour_family]);
  }
}

}  // namespace

void number_construction_poles() {
  int count = generator.slot[generator_count];
  draw_hollow_circle(slot(construction_slot::centre_x), slot(construction_slot::centre_y),
                     slot(construction_slot::fixed_radius), colours.slot[colour_fixed]);
  // The box hides the centrode below y = -35 and must come before the poles, or it could cover
  // what they draw.
  fill_box(-120.0f, -85.0f, 240.0f, 50.0f, 1, colours.slot[colour_background]);
  draw_numbered_poles(count);
  float s1x = 0.0f;
  float s1y = 0.0f;
  construction_along_radius(pole_points.x[1], pole_points.y[1],
                            slot(construction_slot::fixed_radius) + slot(construction_slot::rolling_radius),
                            s1x, s1y);
  draw_small_marker(s1x, s1y, colours.slot[colour_family]);
  draw_circle(s1x, s1y, slot(construction_slot::rolling_radius), colours.slot[colour_family]);
  draw_numbered_division(count, s1x, s1y);
  float gx = generator_points.x[1];
  float gy = generator_points.y[1];
  if (generator.slot[generator_kind] == 0)
    draw_big_marker(gx, gy, colours.slot[colour_family]);
  else
    draw_line(gx - slot(construction_slot::half_length), gy, gx + slot(construction_slot::half_length), gy, 1,
              colours.slot[colour_family]);
}

// The plane really turns by 7 t in the default walk, but phi = t is enough: the missing 6 t is 30
// degrees a step, exactly one joint spacing, so the figure looks the same and a joint sits on each
// pole.
void draw_divided_moving_centrode(float xc, float yc, float r, float phi, int icol) {
  constexpr int n = 36;
  constexpr float pi = std::numbers::pi_v<float>;
  float a0 = -pi / 2.0f - phi;  // first vertex straight below the centre, turned clockwise by phi
  float vx[n];
  float vy[n];
  for (int j = 0; j < n; ++j) {
    float a = a0 + static_cast<float>(j) * 2.0f * pi / static_cast<float>(n);
    vx[j] = xc + r * std::cos(a);
    vy[j] = yc + r * std::sin(a);
  }
  for (int j = 0; j < n; j += 3) draw_joint(vx[j], vy[j], icol);
  GSLN(1);
  GSFACI(icol);
  GSFAIS(0);
  // The hollow fill area closes itself, so the first vertex is not repeated.
  GFA(n, vx, vy);
  GSPMCI(icol);
  GSMK(1);
  GPM(n, vx, vy);
}
