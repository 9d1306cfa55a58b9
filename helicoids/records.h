// records.h -- helicoids' shared records: the colours, screw and generators that a surface topic's
// driver loads on entry and its steps share, and the two pens of the space views.
#pragma once

// Colour indices of a surface topic, slots 1 to 7 (slot 0 unused so that indices read as written).
struct HelicalSurfaceColours {
  int slot[8];  // 1 background, 2 axis and marks, 3 generator, 4 section, 5 plane, 6 title, 7 wire
};
struct ScrewParams {
  int sense;           // +1 or -1: the lift per radian is sense * vo
  float vo;            // reduced pitch
  bool plane_defined;  // a section plane has been chosen
  float p;             // section plane: p >= 0 the plane z = p, p < 0 the plane y = y0 - z0 - p
  float rmax;          // largest distance from the axis
  float hmax;          // largest height
};
struct RuledGenerator {
  float x[3];  // end points 1 and 2 (entry 0 unused)
  float y[3];
  float z[3];
  float length;  // written by the definition, read by the section checks
};
struct CyclicGenerator {
  int kind;  // 1 horizontal circle, 2 circle in an axial plane, 3 circle normal to the helix
  float x;   // centre
  float y;
  float z;
  float d;   // signed distance of the centre from the axis
  float a;   // angle of the centre about the axis
  float r;   // radius
  float ux;  // U: radial vector of length r in the circle's plane
  float uy;
  float uz;
  float vx;  // V: the second vector of length r, perpendicular to U
  float vy;
  float vz;
};
struct PenPosition3D {
  float x;  // the point the pen holds
  float y;
  float z;
};

extern HelicalSurfaceColours surface_colours;
extern ScrewParams screw;
extern RuledGenerator ruled_generator;
extern CyclicGenerator cyclic_generator;
extern PenPosition3D pen_3d;         // the pen of pen_line_to_3d
extern PenPosition3D second_pen_3d;  // the pen of second_pen_line_to_3d

// Loads what both surface topics start from: colours, view origins and the screw with no plane.
void load_surface_defaults();
