// drawing.h -- the small drawing routines of developments beside the shared ones (fill_box draws
// its rectangles, draw_big_marker marks its points). Colours and styles are GKS indices.
#pragma once

// One segment in the linetype given (1 solid, 2 dashed, 3 dotted, 4 dash-dotted); solid again after.
void draw_segment(float x1, float y1, float x2, float y2, int ltype, int colour);
// style 1 solid, 0 hollow; the linetype in force outlines a hollow figure.
void fill_triangle(float x1, float y1, float x2, float y2, float x3, float y3, int style, int colour);
void fill_quad(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4, int style,
               int colour);
// A fill area of n points, solid in one colour and then outlined in another.
void fill_and_outline(int n, const float* px, const float* py, int fill_colour, int edge_colour);
// A fill area of n points in one style and colour.
void fill_polygon(int n, const float* px, const float* py, int style, int colour);
