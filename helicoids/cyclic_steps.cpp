// cyclic_steps.cpp -- the cyclic surface's wire model and point-wise section, on the shared steps.
#include <cmath>

#include "cyclic_surface.h"
#include "records.h"
#include "surface_steps.h"

namespace {

constexpr float two_pi = 6.2831855f;
constexpr float pi = 3.1415927f;

void draw_defined_circle(int icol) { draw_cyclic_generator_at(0, icol); }

}  // namespace

void draw_cyclic_wire_model() { run_wire_model(13, draw_cyclic_generator_at); }

void cut_cyclic_surface_pointwise() {
  const CyclicGenerator& g = cyclic_generator;
  static float px[most_division_points], py[most_division_points], pz[most_division_points];
  // The largest circle (radius 40) has 252 divisions.
  int n = division_count(pi * g.r * 2);
  if (n >= most_division_points) n = most_division_points - 1;
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) * two_pi / static_cast<float>(n);
    float ct = std::cos(t), st = std::sin(t);
    px[i] = g.x + ct * g.ux + st * g.vx;
    py[i] = g.y + ct * g.uy + st * g.vy;
    pz[i] = g.z + ct * g.uz + st * g.vz;
  }
  run_pointwise_section(px, py, pz, n, draw_defined_circle);
}
