// records.cpp -- helicoids' shared records and the defaults both surface topics load on entry.
#include "records.h"

#include "projection.h"

HelicalSurfaceColours surface_colours{};
ScrewParams screw{};
RuledGenerator ruled_generator{};
CyclicGenerator cyclic_generator{};
PenPosition3D pen_3d{};
PenPosition3D second_pen_3d{};

void load_surface_defaults() {
  surface_colours = {{0, 7, 0, 10, 4, 11, 10, 15}};
  view_origins.origins = {-60, -45, -5, 60, -30};
  const ViewOrigins& o = view_origins.origins;
  screw = {1, 10.0f, false, 30.0f, o.z0 - o.y0, 80.0f};
}
