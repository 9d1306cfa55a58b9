// draw.cpp -- lines, the pen, markers, joints, circles and boxes over the GKS primitives.
// Each routine sets the attributes it relies on, so callers need not know what was drawn last.
#include "draw.h"

#include <cmath>
#include <numbers>

#include "gks.h"

PenPosition pen_position{};

static constexpr float big_marker_scale = 2.0f;
static constexpr float small_marker_scale = 1.0f;
static constexpr float joint_radius = 0.8f;
static constexpr float sixth_of_pi = 0.5235988f;
static constexpr float two_pi = 2.0f * std::numbers::pi_v<float>;

void draw_line(float x1, float y1, float x2, float y2, int ltype, int icol) {
  float px[2] = {x1, x2};
  float py[2] = {y1, y2};
  GSPLCI(icol);
  GSLN(ltype);
  GPL(2, px, py);
}

void pen_line_to(float x, float y, int idraw, int icol) {
  if (idraw != 0) draw_line(pen_position.x, pen_position.y, x, y, 1, icol);
  pen_position.x = x;
  pen_position.y = y;
}

static void draw_circle_marker(float x, float y, float scale, int icol) {
  GSPMCI(icol);
  GSMK(4);
  GSMKSC(scale);
  GPM(1, &x, &y);
}

void draw_big_marker(float x, float y, int icol) { draw_circle_marker(x, y, big_marker_scale, icol); }

void draw_small_marker(float x, float y, int icol) { draw_circle_marker(x, y, small_marker_scale, icol); }

// Dots need no scale: a dot marker keeps its size whatever the scale in force.
static void draw_dots(int n, const float* px, const float* py, int icol) {
  GSPMCI(icol);
  GSMK(1);
  GPM(n, px, py);
}

void draw_joint(float x, float y, int icol) {
  float px[12];
  float py[12];
  for (int i = 1; i <= 12; ++i) {
    float angle = static_cast<float>(i) * sixth_of_pi;
    px[i - 1] = x + joint_radius * std::cos(angle);
    py[i - 1] = y + joint_radius * std::sin(angle);
  }
  GSLN(1);
  GSFACI(icol);
  GSFAIS(0);
  GFA(12, px, py);
  // In exclusive-or mode the dots would fall on the outline's own pixels and cancel them, and the
  // joint of a moving bar would all but vanish: there the outline alone shows it.
  if (set_write_mode(0) != 6) draw_dots(12, px, py, icol);
}

void draw_hollow_circle(float xc, float yc, float r, int icol) {
  GSLN(1);
  GSFAIS(0);
  GSFACI(icol);
  draw_gdp_circle(xc, yc, r);
}

void draw_circle(float xc, float yc, float r, int icol) {
  float px[41];
  float py[41];
  for (int i = 1; i <= 40; ++i) {
    float angle = static_cast<float>(i) * two_pi / 40.0f;
    px[i - 1] = xc + r * std::cos(angle);
    py[i - 1] = yc + r * std::sin(angle);
  }
  // The last point is the first one again exactly, so the outline closes without a gap.
  px[40] = px[0];
  py[40] = py[0];
  GSLN(1);
  GSPLCI(icol);
  GPL(41, px, py);
  draw_dots(40, px, py, icol);
}

static void fill_quad(const float* px, const float* py, int istyle, int icol) {
  GSFAIS(istyle);
  GSFACI(icol);
  GFA(4, px, py);
}

void fill_box(float x0, float y0, float w, float h, int istyle, int icol) {
  float px[4] = {x0, x0 + w, x0 + w, x0};
  float py[4] = {y0, y0, y0 + h, y0 + h};
  GSLN(1);
  fill_quad(px, py, istyle, icol);
}

// The linetype is left as the caller set it: a hollow box is outlined in the linetype in force.
void fill_centred_box(float xc, float yc, float dx, float dy, int istyle, int icol) {
  float px[4] = {xc - dx, xc + dx, xc + dx, xc - dx};
  float py[4] = {yc - dy, yc - dy, yc + dy, yc + dy};
  fill_quad(px, py, istyle, icol);
}
