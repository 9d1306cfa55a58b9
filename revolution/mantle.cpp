// mantle.cpp -- contour generators and rims of a cone or cylinder in axonometry C. The contour is
// where the mantle turns from facing the viewer to facing away; the search is bounded, as a flat
// cone or a disc never turns.
#include "mantle.h"

#include <cmath>

#include "gks.h"
#include "view_drawing.h"
#include "views.h"

namespace {

constexpr float pi = 3.1415927f;
constexpr float two_pi = 6.2831855f;
constexpr float search_step = 0.1f;
constexpr int rim_segments = 80;        // a whole rim; an arc takes its share
constexpr float hidden_spacing = 0.5f;  // arc length between spaced-dot candidates

float radius_at(const Mantle& m, float s) { return m.r0 + s * (m.r1 - m.r0); }

// The angle where the facing's sign turns, going from pi by step (positive or negative).
bool search_turn(const Mantle& m, float step, float& angle) {
  const bool facing_at_pi = mantle_facing(m, pi) < 0;
  const int most_steps = static_cast<int>(two_pi / std::fabs(step)) + 1;
  for (int k = 1; k <= most_steps; ++k) {
    float a = pi + static_cast<float>(k) * step;
    if ((mantle_facing(m, a) < 0) == facing_at_pi) continue;
    // Halve the last step: the contour generator to well below a pixel.
    float kept = a - step, turned = a;
    for (int i = 0; i < 24; ++i) {
      float mid = 0.5f * (kept + turned);
      if ((mantle_facing(m, mid) < 0) == facing_at_pi)
        kept = mid;
      else
        turned = mid;
    }
    angle = 0.5f * (kept + turned);
    return true;
  }
  return false;
}

void axonometric_point(const Mantle& m, float theta, float s, float& u, float& v) {
  float x = 0, y = 0, z = 0;
  mantle_point(m, theta, s, x, y, z);
  u = axonometry_c_u(x, y);
  v = axonometry_c_v(x, y, z);
}

// The arc of the rim at s from angle a to a + span, as one polyline (so that no vertex is drawn
// twice in exclusive-or mode).
void draw_rim_arc(const Mantle& m, float s, float a, float span, int icol) {
  int n = static_cast<int>(rim_segments * span / two_pi) + 1;
  float pu[rim_segments + 2], pv[rim_segments + 2];
  for (int i = 0; i <= n; ++i) axonometric_point(m, a + span * static_cast<float>(i) / n, s, pu[i], pv[i]);
  GSLN(1);
  GSPLCI(icol);
  GPL(n + 1, pu, pv);
}

void dot_rim_arc(const Mantle& m, float s, float a, float span, int icol) {
  float arc = span * radius_at(m, s);
  int n = static_cast<int>(arc / hidden_spacing) + 1;
  for (int i = 0; i <= n; ++i) {
    float u = 0, v = 0;
    axonometric_point(m, a + span * static_cast<float>(i) / n, s, u, v);
    plot_spaced_dot(u, v, i, icol);
  }
}

}  // namespace

void mantle_point(const Mantle& m, float theta, float s, float& x, float& y, float& z) {
  float rho = radius_at(m, s);
  float along = m.start + s * m.length;
  if (m.about_x) {
    x = along;
    y = rho * std::cos(theta);
    z = m.hc + rho * std::sin(theta);
  } else {
    x = rho * std::cos(theta);
    y = rho * std::sin(theta);
    z = along;
  }
}

float mantle_facing(const Mantle& m, float theta) {
  float c = std::cos(theta), s = std::sin(theta), dr = m.r1 - m.r0;
  if (m.about_x) return triple_product(0, -m.r0 * s, m.r0 * c, m.length, dr * c, dr * s);
  return triple_product(-m.r0 * s, m.r0 * c, 0, dr * c, dr * s, m.length);
}

bool find_contour_angles(const Mantle& m, float& first, float& second) {
  float up = 0, down = 0;
  if (!search_turn(m, search_step, up) || !search_turn(m, -search_step, down)) return false;
  first = down;
  second = up;
  return true;
}

void draw_mantle_axonometry(const Mantle& m, int icol, int icol_hidden) {
  float first = 0, second = 0;
  if (!find_contour_angles(m, first, second)) {
    draw_rim_arc(m, 0, 0, two_pi, icol);
  } else {
    for (float a : {first, second}) {
      float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
      axonometric_point(m, a, 0, u0, v0);
      axonometric_point(m, a, 1, u1, v1);
      draw_line(u0, v0, u1, v1, 1, icol);
    }
    // The arc from the first contour angle to the second, and the rest of the rim.
    float span = std::fmod(second - first + 2 * two_pi, two_pi);
    bool arc_faces = mantle_facing(m, first + 0.5f * span) < 0;
    float visible_from = arc_faces ? first : second;
    float visible_span = arc_faces ? span : two_pi - span;
    draw_rim_arc(m, 0, visible_from, visible_span, icol);
    dot_rim_arc(m, 0, visible_from + visible_span, two_pi - visible_span, icol_hidden);
  }
  if (m.r1 > 0) draw_rim_arc(m, 1, 0, two_pi, icol);
}
