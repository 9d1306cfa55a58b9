// dotted_circle.cpp -- dotted circles: dots sent in batches of one polymarker each, so a circle of
// any radius needs no more than a small fixed buffer.
#include "dotted_circle.h"

#include <cmath>

#include "geometry.h"
#include "gks.h"

namespace {

constexpr float dot_spacing = 2.0f;            // arc length between dots, world units
constexpr float half_pi = 1.570796251296997f;  // a quarter turn, as the dot count takes it
constexpr float half_turn_arc = 3.1415f;       // arc each way from P, as an angle
constexpr float large_radius = 150.0f;         // beyond it only a quarter of that arc is drawn

// Beyond this many steps a circle reaches far off the drawing area; the bound also keeps the
// conversion to an integer defined whatever the radius.
constexpr float most_steps = 1 << 20;

int step_count(float steps) { return static_cast<int>(std::fmin(steps, most_steps)); }

struct DotBatch {
  float x[64];  // dots waiting, world units
  float y[64];
  int count;
};

void flush(DotBatch& batch) {
  if (batch.count > 0) GPM(batch.count, batch.x, batch.y);
  batch.count = 0;
}

void add_dot(DotBatch& batch, float x, float y) {
  if (batch.count == 64) flush(batch);
  batch.x[batch.count] = x;
  batch.y[batch.count] = y;
  ++batch.count;
}

}  // namespace

void draw_dotted_circle(float cx, float cy, float r, int icol) {
  r = std::abs(r);
  if (r == 0.0f) return;
  const float delta = dot_spacing / r;
  GSPMCI(icol);
  GSMK(1);
  DotBatch batch{};
  add_dot(batch, cx, cy + r);
  add_dot(batch, cx + r, cy);
  add_dot(batch, cx, cy - r);
  add_dot(batch, cx - r, cy);
  const int m = step_count((half_pi - 0.5f * delta) / delta);
  for (int i = 1; i <= m; ++i) {
    float theta = static_cast<float>(i) * delta;
    float s = r * std::sin(theta);
    float c = r * std::cos(theta);
    add_dot(batch, cx + s, cy + c);
    add_dot(batch, cx + s, cy - c);
    add_dot(batch, cx - s, cy + c);
    add_dot(batch, cx - s, cy - c);
  }
  flush(batch);
}

void draw_dotted_circle_through(float cx, float cy, float px, float py, int icol) {
  const float r = distance_2d(cx, cy, px, py);
  if (r == 0.0f) return;
  const float dphi = dot_spacing / r;
  const float h = r > large_radius ? half_turn_arc / 4 : half_turn_arc;
  const int count = step_count((2 * h + dphi) / dphi);
  const float ux = px - cx;
  const float uy = py - cy;
  GSPMCI(icol);
  GSMK(1);
  DotBatch batch{};
  for (int i = 0; i < count; ++i) {
    float phi = -h + static_cast<float>(i) * dphi;
    float co = std::cos(phi);
    float si = std::sin(phi);
    add_dot(batch, cx + co * ux - si * uy, cy + si * ux + co * uy);
  }
  flush(batch);
}
