// records.cpp -- revolution's global records, zero at start; each topic loads its own values.
#include "records.h"

SegmentGenerator segment_generator{};
RevolutionSurfaceColours revolution_colours{};
SectionTrace section_trace{};
SectionPlane section_plane{};
AxialSurface axial_surface{};
InclinedSurface inclined_surface{};
CircleGenerator circle_generator{};
SphereSurface sphere_surface{};
