// marks.h -- helicoids' small drawings: the arrowhead, the asterisk marker, the 30-vertex circle and
// the dot grid of the Monge half.
#pragma once

void draw_arrowhead(float x1, float y1, float x2, float y2, int icol);  // solid head at P2, length 3
void draw_big_star_marker(float x, float y, int icol);                  // asterisk, scale 2
void draw_polygon_circle(float xc, float yc, float r, int icol);        // hollow 30-gon
void draw_monge_dot_grid();  // white dots at x -100..-20 and y -75..75, 10 apart
