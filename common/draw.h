// draw.h -- thin drawing routines over the GKS output primitives. Each sets the attributes it
// relies on before it draws (fill_centred_box leaves the linetype alone) and leaves them set.
#pragma once

// The pen: drawing "to" a point draws from the held point and then holds the new one.
struct PenPosition {
  float x;  // last point of the pen, world units
  float y;
};
extern PenPosition pen_position;

void draw_line(float x1, float y1, float x2, float y2, int ltype, int icol);  // one segment
void pen_line_to(float x, float y, int idraw, int icol);                      // idraw 0 only moves the pen
void draw_big_marker(float x, float y, int icol);                             // circle marker, scale 2
void draw_small_marker(float x, float y, int icol);                           // circle marker, scale 1
void draw_joint(float x, float y, int icol);                     // 12-gon of radius 0.8 with dots
void draw_hollow_circle(float xc, float yc, float r, int icol);  // exact circle, no dots
void draw_circle(float xc, float yc, float r, int icol);         // 40-gon with a dot at each vertex
void fill_box(float x0, float y0, float w, float h, int istyle, int icol);  // istyle 0 hollow, 1 solid
void fill_centred_box(float xc, float yc, float dx, float dy, int istyle, int icol);  // half sizes dx, dy
