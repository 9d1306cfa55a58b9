// ruled_topic.cpp -- the ruled surface topic: its defaults, the generator's screw motion and the
// surface's classification.
#include <cmath>

#include "projection.h"
#include "records.h"
#include "ruled_surface.h"
#include "space_views.h"
#include "surface_steps.h"
#include "topics.h"

// Places the ruled surface's segment in space: default ends, the screw motion that moves them, and
// two classifications by height and plan line. Everything works on the record ruled_generator,
// with the ends at indices 1 and 2. The shared driver gets the steps as a table and runs the load
// step first on each entry.
void load_ruled_surface() {
  load_surface_defaults();
  RuledGenerator& g = ruled_generator;
  g.x[1] = 30, g.y[1] = 10, g.z[1] = 0;
  g.x[2] = -30, g.y[2] = 10, g.z[2] = 30;
  // The length stays as the last definition left it, until this visit's definition ends.
}

namespace {

// The length goes in by address, so the check before a section reads its current value.
const SurfaceTopic ruled_topic{3,
                               load_ruled_surface,
                               define_ruled_surface,
                               draw_ruled_wire_model,
                               cut_ruled_surface_moving,
                               cut_ruled_surface_pointwise,
                               &ruled_generator.length};

}  // namespace

void run_ruled_surface_topic() { run_surface_topic(ruled_topic); }

// vo is the rise per radian, not per turn: with vo = 5 and sense = 1, a quarter turn takes (30,
// 10, 0) to about (-10, 30, 7.85).
void screw_point(float& x, float& y, float& z, int k, float phi) {
  const RuledGenerator& g = ruled_generator;
  float c = std::cos(phi), s = std::sin(phi);
  x = g.x[k] * c - g.y[k] * s;
  y = g.x[k] * s + g.y[k] * c;
  z = g.z[k] + phi * static_cast<float>(screw.sense) * screw.vo;
}

void draw_ruled_generator_at(float phi, int icol) {
  float x1, y1, z1, x2, y2, z2;
  screw_point(x1, y1, z1, 1, phi);
  screw_point(x2, y2, z2, 2, phi);
  draw_segment_views_plain(x1, y1, z1, x2, y2, z2, icol);
}

// The comparison is exact, so even a tiny height difference gives 1.
int ruled_kind() { return ruled_generator.z[1] == ruled_generator.z[2] ? 2 : 1; }

int ruled_closure() {
  const RuledGenerator& g = ruled_generator;
  return distance_point_line(0, 0, g.x[1], g.y[1], g.x[2], g.y[2]) < 0.01f ? 2 : 1;
}
