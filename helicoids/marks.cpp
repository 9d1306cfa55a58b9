// marks.cpp -- arrowhead, asterisk marker, 30-vertex circle and the Monge dot grid.
#include "marks.h"

#include <cmath>

#include "gks.h"

namespace {

constexpr float two_pi = 6.2831855f;

}  // namespace

void draw_arrowhead(float x1, float y1, float x2, float y2, int icol) {
  float dx = x2 - x1, dy = y2 - y1;
  float d = std::sqrt(dx * dx + dy * dy);
  // Points this close give no usable direction, and d = 0 would divide by zero below, so nothing
  // is drawn.
  if (d < 0.001f) return;
  // The head is 3 long and 2 wide at its base: from (0, 0) to (10, 0), u is (3, 0) and n is (0,
  // 1), giving the corners (10, 0), (7, 1) and (7, -1).
  float ux = dx * 3 / d, uy = dy * 3 / d;
  float nx = -uy / 3, ny = ux / 3;
  float px[3] = {x2, x2 - ux + nx, x2 - ux - nx};
  float py[3] = {y2, y2 - uy + ny, y2 - uy - ny};
  GSFAIS(1);
  GSFACI(icol);
  GFA(3, px, py);
}

void draw_big_star_marker(float x, float y, int icol) {
  GSPMCI(icol);
  GSMK(3);
  GSMKSC(2.0f);
  GPM(1, &x, &y);
}

void draw_polygon_circle(float xc, float yc, float r, int icol) {
  float px[30], py[30];
  for (int k = 1; k <= 30; ++k) {
    float angle = static_cast<float>(k) * two_pi / 30;
    px[k - 1] = xc + r * std::cos(angle);
    py[k - 1] = yc + r * std::sin(angle);
  }
  GSLN(1);
  GSFAIS(0);
  GSFACI(icol);
  // A fill area closes itself, so the first vertex is not repeated; with style 0 only the outline
  // appears, in the fill colour.
  GFA(30, px, py);
}

void draw_monge_dot_grid() {
  float px[9 * 16], py[9 * 16];
  int n = 0;
  for (int column = 0; column < 9; ++column) {
    for (int row = 0; row < 16; ++row, ++n) {
      px[n] = -100.0f + 10.0f * column;
      py[n] = -75.0f + 10.0f * row;
    }
  }
  GSPMCI(15);
  GSMK(1);
  GSMKSC(2.0f);
  // After the loops n is 9 * 16 = 144, exactly the size of the arrays; a change to either loop
  // bound needs the same change in both declarations.
  GPM(n, px, py);
}
