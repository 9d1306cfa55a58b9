// cyclic_topic.cpp -- the cyclic surface topic: its defaults, the circle's plane vectors by kind and
// the circle's screw motion.
#include <cmath>

#include "cyclic_surface.h"
#include "records.h"
#include "surface_steps.h"
#include "topics.h"

// Keeps the cyclic surface's definition and turns its circle about the axis. The inputs kind, z,
// d, a and r sit in the shared cyclic_generator; derive_cyclic_generator computes the centre's x
// and y and the vectors U and V from them, and screw_circle_point turns these without changing the
// record. Derivation must therefore follow a change of kind, d, a or r, and for kind 3 also of the
// screw's sense or vo, before the circle is used again.
void load_cyclic_surface() {
  load_surface_defaults();
  CyclicGenerator& g = cyclic_generator;
  g.kind = 1;
  g.z = 0;
  g.d = 30.0f;
  g.a = 0;
  g.r = 10.0f;
  derive_cyclic_generator();
}

namespace {

const SurfaceTopic cyclic_topic{5,
                                load_cyclic_surface,
                                define_cyclic_surface,
                                draw_cyclic_wire_model,
                                cut_cyclic_surface_moving,
                                cut_cyclic_surface_pointwise,
                                nullptr};

void turn(float& x, float& y, float x0, float y0, float phi) {
  float c = std::cos(phi), s = std::sin(phi);
  x = x0 * c - y0 * s;
  y = x0 * s + y0 * c;
}

}  // namespace

void run_cyclic_surface_topic() { run_surface_topic(cyclic_topic); }

void derive_cyclic_generator() {
  CyclicGenerator& g = cyclic_generator;
  float ca = std::cos(g.a), sa = std::sin(g.a);
  g.x = g.d * ca;
  g.y = g.d * sa;
  g.ux = g.r * ca, g.uy = g.r * sa, g.uz = 0;
  if (g.kind == 1) {
    g.vx = -g.uy, g.vy = g.ux, g.vz = 0;
    return;
  }
  if (g.kind == 3) {
    // Normal to the helix of the centre: perpendicular to its tangent (-y, x, sense vo).
    float lift = static_cast<float>(screw.sense) * screw.vo;
    // The cross product of U and the tangent, scaled to length r below. With d = 30, a = 0, r = 10
    // and lift = 10, U is (10, 0, 0), the product (0, -100, 300) and V about (0, -3.16, 9.49).
    float vx = g.uy * lift, vy = -g.ux * lift, vz = g.ux * g.x + g.uy * g.y;
    float length = std::sqrt(vx * vx + vy * vy + vz * vz);
    // The length is 0 when, for example, d and vo are both 0; kind 3 then falls through to the
    // vertical V of kind 2 instead of dividing by zero.
    if (length > 0) {
      g.vx = vx * g.r / length, g.vy = vy * g.r / length, g.vz = vz * g.r / length;
      return;
    }
  }
  g.vx = 0, g.vy = 0, g.vz = g.r;
}

void screw_circle_point(float& x, float& y, float& z, int k, float phi) {
  const CyclicGenerator& g = cyclic_generator;
  if (k == 1) {
    turn(x, y, g.x, g.y, phi);
    z = g.z + phi * static_cast<float>(screw.sense) * screw.vo;
  } else if (k == 2) {
    turn(x, y, g.ux, g.uy, phi);
    z = g.uz;
  } else {
    turn(x, y, g.vx, g.vy, phi);
    z = g.vz;
  }
}
