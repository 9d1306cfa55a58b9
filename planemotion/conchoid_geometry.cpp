// conchoid_geometry.cpp -- positions and poles of the conchoid motion. The angle is summed in
// single precision step by step: 100 steps of pi/50 reach 2 pi exactly there, which keeps the
// angle's wrap in step with the counter.
#include <cmath>
#include <numbers>

#include "conchoid.h"
#include "geometry.h"
#include "records.h"

namespace {

float& slot(int i) { return mechanism.slot[i]; }

constexpr float pi = std::numbers::pi_v<float>;
const float angle_step = pi / 50.0f;

// Q passes through A: the rod lies along the circle's tangent at A.
bool q_at_a(ConchoidPhase phase) { return conchoid_a_on_circle() && (phase.n == 50 || phase.n == 150); }

void rod_end(ConchoidPhase phase, ConchoidRod& rod) {
  float length = slot(conchoid_slot::rod_length);
  if (q_at_a(phase)) {
    float s = phase.n == 50 ? -1.0f : 1.0f;
    float sign = phase.counter > 0 ? 1.0f : -1.0f;
    rod.ex = slot(conchoid_slot::a_x) + s * length * sign;
    rod.ey = slot(conchoid_slot::a_y);
    return;
  }
  // Past A the rod keeps turning the same way, so E lies on the far side of Q from A.
  bool past_a = conchoid_a_on_circle() && phase.n > 50 && phase.n < 150;
  int iok = 0;
  point_along(iok, rod.ex, rod.ey, rod.qx, rod.qy, slot(conchoid_slot::a_x), slot(conchoid_slot::a_y),
              past_a ? -length : length);
}

}  // namespace

void load_conchoid_defaults() {
  const float defaults[10] = {0.0f, 0.0f, -40.0f, 0.0f, 0.0f, 20.0f, 0.0f, 20.0f, 0.0f, 90.0f};
  for (int i = 1; i <= 9; ++i) slot(i) = defaults[i];
}

bool conchoid_a_on_circle() {
  return slot(conchoid_slot::centre_y) - slot(conchoid_slot::a_y) == slot(conchoid_slot::radius);
}

void step_conchoid(ConchoidPhase& phase, int direction) {
  phase.theta += direction * angle_step;
  phase.counter += direction;
  phase.n = std::abs(phase.counter);
  if (std::fabs(phase.theta) >= 2.0f * pi) phase.theta = 0.0f;
  if (phase.n >= 2 * conchoid_turn_steps) phase.counter = 0;
}

void place_conchoid(ConchoidPhase phase, ConchoidRod& rod) {
  rod.qx = slot(conchoid_slot::centre_x) + slot(conchoid_slot::radius) * std::sin(phase.theta);
  rod.qy = slot(conchoid_slot::centre_y) + slot(conchoid_slot::radius) * std::cos(phase.theta);
  rod_end(phase, rod);
  float ux = (rod.qx - rod.ex) / slot(conchoid_slot::rod_length);
  float uy = (rod.qy - rod.ey) / slot(conchoid_slot::rod_length);
  rod.hx = rod.qx + slot(conchoid_slot::point_along) * ux;
  rod.hy = rod.qy + slot(conchoid_slot::point_along) * uy;
  rod.gx = rod.hx + slot(conchoid_slot::point_across) * uy;
  rod.gy = rod.hy - slot(conchoid_slot::point_across) * ux;
}

// The rod slides through A, so the pole lies on the rod's normal at A; Q runs round the circle,
// so it lies on Q's radius. Where Q passes through A both lines are the vertical diameter and the
// pole is its far end (in single precision Q is then only close to A, and the two lines would
// meet at a false point).
void conchoid_pole(int& iok, float& px, float& py, ConchoidPhase phase, const ConchoidRod& rod) {
  if (q_at_a(phase)) {
    iok = 1;
    px = slot(conchoid_slot::centre_x);
    py = slot(conchoid_slot::centre_y) + slot(conchoid_slot::radius);
    return;
  }
  float ax = slot(conchoid_slot::a_x), ay = slot(conchoid_slot::a_y);
  intersect_lines(iok, px, py, ax, ay, ax - (rod.qy - ay), ay + (rod.qx - ax), rod.qx, rod.qy,
                  slot(conchoid_slot::centre_x), slot(conchoid_slot::centre_y));
}
