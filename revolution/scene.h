// scene.h -- the parts of a scene of revolution in its three images: parallel circles, the
// generating circle, the surfaces about the vertical and the second axis, the sphere, and the
// auxiliary plane and sphere. Each draws in the colour given and in the caller's write mode, so in
// exclusive-or mode drawing a figure again with the same arguments erases it.
#pragma once

// The parallel circle through (x, y, z) about the axis: 30-gons in plan and axonometry, dots at the
// plan vertices, its elevation segment.
void draw_parallel_circle(float x, float y, float z, int icol);
void draw_parallel_circle_pens(float x, float y, float z, int icol);  // drawn finely through the dot pens
void draw_parallel_circle_dots(float x, float y, float z, int icol);  // dots about 2 apart, no elevation
// Dots of the circle about (xc, yc) through (x, y) at height z, its elevation segment dotted.
void draw_aux_circle_vertical(float x, float y, float xc, float yc, float z, int icol);
// The circle about the second axis through (x, y, z): dots in axonometry, dotted traces in plan
// and elevation.
void draw_aux_circle_inclined(float x, float y, float z, int icol);
// The generating circle turned by phi about the axis.
void draw_circle_generator(float phi, int icol);
// The cone or cylinder of AxialSurface / InclinedSurface: outline in icol, hidden rims dotted in
// icol_hidden.
void draw_axial_surface(int icol, int icol_hidden);
void draw_inclined_surface(int icol, int icol_hidden);
// The horizontal auxiliary plane z: its elevation trace and its square in axonometry.
void draw_aux_plane(float z, int icol);
// The auxiliary sphere of radius r about the crossing of the axes; iflag 2 leaves out the axonometry.
void draw_aux_sphere(float r, int iflag, int icol);
// The sphere of SphereSurface: contour circles, centre joints, axis lines; iflag 2: no axonometry.
void draw_sphere_surface(int icol, int icol_axis, int iflag);
