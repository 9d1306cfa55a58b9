// records.h -- revolution's global records: the generating figures, the surfaces of the
// intersection topics, the section trace and plane, and the colours of the segment topic.
#pragma once

// The generating segment A B in space (x to the left, y toward the viewer, z up; the z axis is the
// axis of revolution). Index 1 is A, 2 is B; index 0 is unused so that indices read as written.
struct SegmentGenerator {
  float x[3];  // x of A and B
  float y[3];  // y of A and B
  float z[3];  // height of A and B
};
extern SegmentGenerator segment_generator;

// Colours of the surface topics, entries 1..8 (entry 0 unused).
struct RevolutionSurfaceColours {
  int entry[9];  // 1 background, 2 axis, 3 moving figure, 4 section points, 5 section plane,
                 // 6 title, 7 trail of the turned figure, 8 figure at rest
};
extern RevolutionSurfaceColours revolution_colours;

// The trace of the projecting section plane, in screen coordinates of the drawing area.
struct SectionTrace {
  int kind;     // 1 trace in the plan (plane perpendicular to it), 2 trace in the elevation
  float p1x;    // first point of the trace
  float p1y;    // (screen y)
  float p2x;    // second point, 10 along the trace
  float p2y;    // (screen y)
  float d;      // signed distance of the trace from the image of the axis
  float alpha;  // angle of the trace's normal, radians
  float ax;     // the trace clipped to the view: first end
  float ay;     // (screen y)
  float bx;     // second end
  float by;     // (screen y)
};
extern SectionTrace section_trace;

// The section plane a x + b y + c z = d in space coordinates.
struct SectionPlane {
  float a;  // normal
  float b;  // (y component)
  float c;  // (z component)
  float d;  // right-hand side
};
extern SectionPlane section_plane;

// The surface about the vertical axis: a cone with its apex at z = h or a cylinder.
struct AxialSurface {
  int kind;  // 1 cone, 2 cylinder
  float r1;  // base radius of the cone
  float r2;  // radius of the cylinder
  float h;   // height
};
extern AxialSurface axial_surface;

// The surface about the second axis y = 0, z = hc, from x = start to x = start + length; a cone
// has its apex at the far end.
struct InclinedSurface {
  int kind;            // 1 cone, 2 cylinder
  float r1;            // base radius of the cone
  float r2;            // radius of the cylinder
  float length = 100;  // length along the second axis, always 100
  float hc;            // height of the second axis (where it crosses the vertical one)
  float start;         // x at which the surface begins
};
extern InclinedSurface inclined_surface;

// The generating circle, in the frontal plane y = yc.
struct CircleGenerator {
  float xc;  // centre
  float yc;  // (y, the frontal plane of the circle)
  float zc;  // (height)
  float r;   // radius
};
extern CircleGenerator circle_generator;

// A sphere of the intersection topics.
struct SphereSurface {
  float xc;  // centre
  float yc;  // (y)
  float zc;  // (height)
  float r;   // radius
};
extern SphereSurface sphere_surface;
