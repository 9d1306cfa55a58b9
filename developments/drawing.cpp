// drawing.cpp -- segments, triangles, quadrilaterals and polygons over the GKS primitives.
#include "drawing.h"

#include "draw.h"
#include "gks.h"

// Draws by setting the GKS attributes a figure needs just before its primitive, so callers pass
// style and colour with each call. The filled shapes end in fill_polygon, where GKS closes the
// figure itself. Segments put the linetype back to solid, which keeps later hollow outlines solid
// too.
void draw_segment(float x1, float y1, float x2, float y2, int ltype, int colour) {
  draw_line(x1, y1, x2, y2, ltype, colour);
  GSLN(1);
}

void fill_polygon(int n, const float* px, const float* py, int style, int colour) {
  GSFAIS(style);
  GSFACI(colour);
  GFA(n, px, py);
}

void fill_triangle(float x1, float y1, float x2, float y2, float x3, float y3, int style, int colour) {
  float px[3] = {x1, x2, x3};
  float py[3] = {y1, y2, y3};
  fill_polygon(3, px, py, style, colour);
}

void fill_quad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int style,
               int colour) {
  float px[4] = {x1, x2, x3, x4};
  float py[4] = {y1, y2, y3, y4};
  fill_polygon(4, px, py, style, colour);
}

void fill_and_outline(int n, const float* px, const float* py, int fill_colour, int edge_colour) {
  fill_polygon(n, px, py, 1, fill_colour);
  fill_polygon(n, px, py, 0, edge_colour);
}
