// ruled_steps.cpp -- the ruled surface's wire model and point-wise section, on the shared steps.
#include "records.h"
#include "ruled_surface.h"
#include "space_views.h"
#include "surface_steps.h"

namespace {

// The defined segment, in normal mode, for the point-wise section.
void draw_defined_segment(int icol) {
  const RuledGenerator& g = ruled_generator;
  draw_segment_views(g.x[1], g.y[1], g.z[1], g.x[2], g.y[2], g.z[2], icol);
}

}  // namespace

void draw_ruled_wire_model() { run_wire_model(8, draw_ruled_generator_at); }

void cut_ruled_surface_pointwise() {
  const RuledGenerator& g = ruled_generator;
  static float px[most_division_points], py[most_division_points], pz[most_division_points];
  // The longest segment (113.1, across the whole space) has 114 divisions; the buffers hold more.
  int n = division_count(g.length);
  if (n >= most_division_points) n = most_division_points - 1;
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(n);
    px[i] = g.x[1] + t * (g.x[2] - g.x[1]);
    py[i] = g.y[1] + t * (g.y[2] - g.y[1]);
    pz[i] = g.z[1] + t * (g.z[2] - g.z[1]);
  }
  run_pointwise_section(px, py, pz, n, draw_defined_segment);
}
