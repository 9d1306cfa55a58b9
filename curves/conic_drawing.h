// conic_drawing.h -- the conics drawn from their stored points with axes, foci and markers, each
// drawing preceded by its parameter readout. Drawn in the background colour they disappear.
#pragma once

void draw_ellipse(int icurve, int iaxes);    // readout "a,b ="; outline, axes, vertices
void draw_parabola(int icurve, int iaxes);   // readout "p ="; curve, axis, focus, directrix
void draw_hyperbola(int icurve, int iaxes);  // readout "a,b ="; branches, asymptotes, axes
void draw_conic(int kind, int icurve, int iaxes);

// The drawing area filled with the background; the console row goes with it, the console line
// blanked first.
void clear_drawing_area();

// Stored points first .. first + count - 1 as one polyline (linetype 1).
void draw_curve_polyline(int first, int count, int icol);
// The hyperbola's left branch and its vertex marker drawn over in the background colour.
void hide_left_branch();
