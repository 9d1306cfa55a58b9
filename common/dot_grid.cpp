// dot_grid.cpp -- the dot grids behind the set-up screens, one marker call per dot.
#include "gks.h"
#include "screen.h"

// Dots every 10 units over x -110..110 and y -ylimit..ylimit, row by row from the bottom.
static void draw_grid(float ylimit, int icol) {
  const float xlimit = 110.0f;
  int ncols = static_cast<int>((2.0f * xlimit + 10.0f) / 10.0f);
  int nrows = static_cast<int>((2.0f * ylimit + 10.0f) / 10.0f);
  GSPMCI(icol);
  GSMK(1);
  for (int j = 0; j < nrows; ++j) {
    float y = -ylimit + 10.0f * static_cast<float>(j);
    for (int i = 0; i < ncols; ++i) {
      float x = -xlimit + 10.0f * static_cast<float>(i);
      GPM(1, &x, &y);
    }
  }
}

void draw_dot_grid(int icol) { draw_grid(70.0f, icol); }

void draw_dot_grid_tall(int icol) { draw_grid(75.0f, icol); }
