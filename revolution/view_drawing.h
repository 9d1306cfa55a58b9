// view_drawing.h -- revolution's drawing primitives over its three images: the axes, the dot grid,
// marked lines, dotted pens, spaced dots, point markers in all views and the 40-gon circle.
#pragma once

#include "draw.h"

// The two dotted pens (each draws from its held point) and the last spaced dot.
struct DotPens {
  PenPosition first;   // pen_dot_line_to (the plan of a curve)
  PenPosition second;  // pen_dot_line_to_twin (its axonometry)
};
extern DotPens dot_pens;
struct LastDotPosition {
  float x;  // last dot plot_spaced_dot drew (or was given with flag 0)
  float y;
};
extern LastDotPosition last_dot_position;

// ---- Axes and grid (linetype 4 is the dash-dotted line of axes) ------------------------------
void draw_rotation_axis(int icol);                 // vertical axis in plan, elevation and axonometry
void draw_rotation_axis_opt(int iflag, int icol);  // the same, without the axonometry when iflag = 2
void draw_crossing_axes(int iflag, int icol);      // vertical and second axis; iflag 2: no axonometry
void draw_wide_monge_dot_grid(int icol);           // 11 x 16 dots over the Monge half

// ---- Lines and markers -----------------------------------------------------------------------
// A segment; one seen end-on (both ends within 0.1) also gets a plus marker so it stays visible.
void draw_line_marked(float x1, float y1, float x2, float y2, int ltype, int icol);
void draw_segment_views_marked(float x1, float y1, float z1, float x2, float y2, float z2, int icol);
// Line from the pen's point and a dot at (x, y) when iflag is not 0; the pen then holds (x, y).
void pen_dot_line_to(float x, float y, int iflag, int icol);
void pen_dot_line_to_twin(float x, float y, int iflag, int icol);
// A dot at least 1.5 from the last one (iflag 0 only records the point).
void plot_spaced_dot(float x, float y, int iflag, int icol);
void mark_point_views(float x, float y, float z, int icol);                  // plus markers, 3 images
void mark_point_pair_views(float x, float y1, float y2, float z, int icol);  // two points, 5 markers
void mark_joint_views(float x, float y, float z, int icol);                  // joint symbols, 3 images
void mark_joint_pair_views(float x, float y1, float y2, float z, int icol);  // two points, 5 joints
void draw_circle_outline_40(float xc, float yc, float r, int icol);          // hollow 40-gon with dots
// Dots at the vertices of an outline just drawn; left out in exclusive-or mode, where they would
// fall on the outline's own pixels and cancel them.
void draw_vertex_dots(int n, const float* px, const float* py, int icol);
