// construction_geometry_test.cpp -- the construction topic's positions against the rolling
// formulas, and the congruences the point-wise construction relies on.
#include <gtest/gtest.h>

#include <cmath>

#include "construction.h"
#include "construction_geometry.h"
#include "cyclic_session.h"
#include "geometry.h"
#include "records.h"
#include "rolling.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr float tol = 2e-3f;  // coordinates up to 160 in single precision, through a few steps

void load_with(float d, int kind) {
  start_cyclic_session("");
  load_construction_defaults();
  mechanism.slot[8] = d;
  generator.slot[1] = kind;
  show_construction_result(0);
}

double cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

TEST(ConstructionDefaults, LoadedEvenAfterACountOfZero) {
  // Another topic may leave the count at 0; the angle step must not become infinite.
  generator.slot[2] = 0;
  for (float& s : mechanism.slot) s = 0.0f;
  load_construction_defaults();
  const float expected[] = {
      0, -10, -132, 132, 22, 6, static_cast<float>(-pi / 6), static_cast<float>(pi / 36), 22.001f, 30};
  for (int i = 1; i <= 9; ++i) EXPECT_NEAR(mechanism.slot[i], expected[i], 1e-5) << "slot " << i;
  EXPECT_EQ(generator.slot[1], 0);
  EXPECT_EQ(generator.slot[2], 12);
  start_cyclic_session("");
  show_construction_result(0);
  for (int i = 1; i <= 13; ++i) {
    EXPECT_TRUE(std::isfinite(pole_points.x[i]) && std::isfinite(pole_points.y[i])) << i;
    EXPECT_TRUE(std::isfinite(generator_points.x[i]) && std::isfinite(generator_points.y[i])) << i;
  }
}

TEST(ConstructionGeometry, StartContactAndCentre) {
  load_with(22.001f, 0);
  float px = 0, py = 0, sx = 0, sy = 0;
  construction_start_contact(px, py);
  EXPECT_NEAR(px, -76.0f, 1e-4);
  EXPECT_NEAR(py, -132.0 + 132.0 * std::cos(pi / 6), 1e-4);
  construction_along_radius(px, py, 154.0f, sx, sy);
  EXPECT_NEAR(sx, -87.0f, 1e-4);
  EXPECT_NEAR(sy, -132.0 + 154.0 * std::cos(pi / 6), 1e-4);
  // The stored first step is the set-up's start position: G straight above the start centre.
  EXPECT_NEAR(generator_points.x[1], sx, 1e-4);
  EXPECT_NEAR(generator_points.y[1], sy + 22.001f, 1e-4);
}

// Pole, moving centre and generating point at every step: the contact point runs 5 degrees a
// step clockwise about F from 30 degrees left of the top, and the moving plane turns 7 times that.
TEST(ConstructionGeometry, PolesCentresAndPointsAtEachStep) {
  for (float d : {0.001f, 10.001f, 22.001f, 42.001f}) {
    load_with(d, 0);
    for (int i = 1; i <= 13; ++i) {
      double theta = -pi / 6 + (i - 1) * pi / 36;
      double phi = (i - 1) * 7 * pi / 36;
      double sx = -10 + 154 * std::sin(theta), sy = -132 + 154 * std::cos(theta);
      EXPECT_NEAR(pole_points.x[i], -10 + 132 * std::sin(theta), tol) << d << " step " << i;
      EXPECT_NEAR(pole_points.y[i], -132 + 132 * std::cos(theta), tol) << d << " step " << i;
      StepTriangle t{};
      construction_step_triangle(i, t);
      EXPECT_NEAR(t.sx, sx, tol) << d << " step " << i;
      EXPECT_NEAR(t.sy, sy, tol) << d << " step " << i;
      EXPECT_NEAR(generator_points.x[i], sx + d * std::sin(phi), tol) << d << " step " << i;
      EXPECT_NEAR(generator_points.y[i], sy + d * std::cos(phi), tol) << d << " step " << i;
    }
  }
}

TEST(ConstructionGeometry, RolledPositionMatchesTheStepsAtTheirAngles) {
  load_with(30.001f, 0);
  for (int i : {1, 4, 13}) {
    float cx = 0, cy = 0, sx = 0, sy = 0, gx = 0, gy = 0;
    float step = static_cast<float>(i - 1);
    // Five fine steps of 1 degree make one construction step.
    construction_position(5 * step * mechanism.slot[7] / 5,
                          5 * step * 6 * mechanism.slot[7] / 5 - mechanism.slot[6], cx, cy, sx, sy, gx, gy);
    EXPECT_NEAR(cx, pole_points.x[i], tol) << i;
    EXPECT_NEAR(cy, pole_points.y[i], tol) << i;
    EXPECT_NEAR(gx, generator_points.x[i], tol) << i;
    EXPECT_NEAR(gy, generator_points.y[i], tol) << i;
  }
}

// The start triangle S1, M(i), Z1(i) and the triangle S(i), P(i), Z(i) at step i are congruent
// and equally oriented: the construction carries one onto the other.
TEST(ConstructionGeometry, TransferredTrianglesAreCongruent) {
  for (int kind : {0, 1}) {
    for (float d : {4.001f, 16.001f, 22.001f, 36.001f}) {
      load_with(d, kind);
      float s1x = 0, s1y = 0;
      construction_along_radius(pole_points.x[1], pole_points.y[1], 154.0f, s1x, s1y);
      for (int i = 1; i <= 13; ++i) {
        StepTriangle t{};
        construction_step_triangle(i, t);
        float px = pole_points.x[i], py = pole_points.y[i];
        std::string where =
            "kind " + std::to_string(kind) + " d " + std::to_string(d) + " step " + std::to_string(i);
        EXPECT_NEAR(distance_2d(s1x, s1y, t.mx, t.my), 22.0f, tol) << where;
        EXPECT_NEAR(distance_2d(t.sx, t.sy, px, py), 22.0f, tol) << where;
        EXPECT_NEAR(distance_2d(s1x, s1y, t.z1x, t.z1y), distance_2d(t.sx, t.sy, t.zx, t.zy), tol) << where;
        EXPECT_NEAR(distance_2d(t.z1x, t.z1y, t.mx, t.my), distance_2d(t.zx, t.zy, px, py), tol) << where;
        double a1 = cross(t.mx - s1x, t.my - s1y, t.z1x - s1x, t.z1y - s1y);
        double a = cross(px - t.sx, py - t.sy, t.zx - t.sx, t.zy - t.sy);
        EXPECT_NEAR(a1, a, 0.05) << where;  // same signed area: same orientation
      }
    }
  }
}

// The start circle's point M(i) is the one that touches P(i): the arc from P(1) to P(i) on the
// fixed centrode equals the arc from P(1) to M(i) on the moving one, 30 degrees a step.
TEST(ConstructionGeometry, DivisionPointsOfTheStartCircle) {
  load_with(22.001f, 0);
  float s1x = 0, s1y = 0;
  construction_along_radius(pole_points.x[1], pole_points.y[1], 154.0f, s1x, s1y);
  double a1 = std::atan2(pole_points.y[1] - s1y, pole_points.x[1] - s1x);
  for (int i = 1; i <= 13; ++i) {
    StepTriangle t{};
    construction_step_triangle(i, t);
    double a = a1 + (i - 1) * pi / 6;  // counter-clockwise
    EXPECT_NEAR(t.mx, s1x + 22 * std::cos(a), tol) << i;
    EXPECT_NEAR(t.my, s1y + 22 * std::sin(a), tol) << i;
  }
}

// For a segment the construction point is the foot from the pole: the envelope's contact point
// lies on the segment's line and the normal there passes through the pole; its start counterpart
// lies on the start segment's line right above or below M(i).
TEST(ConstructionGeometry, SegmentContactPoints) {
  for (float d : {2.001f, 22.001f, 40.001f}) {
    load_with(d, 1);
    float g1y = generator_points.y[1];
    for (int i = 1; i <= 13; ++i) {
      StepTriangle t{};
      construction_step_triangle(i, t);
      std::string where = "d " + std::to_string(d) + " step " + std::to_string(i);
      EXPECT_NEAR(line_distance(t.zx, t.zy, t.e1x, t.e1y, t.e2x, t.e2y), 0.0f, tol) << where;
      double dot = (t.e2x - t.e1x) * (pole_points.x[i] - t.zx) + (t.e2y - t.e1y) * (pole_points.y[i] - t.zy);
      EXPECT_NEAR(dot / 60.0, 0.0, tol) << where;
      EXPECT_NEAR(distance_2d(t.e1x, t.e1y, t.e2x, t.e2y), 60.0f, tol) << where;
      EXPECT_NEAR(t.z1y, g1y, tol) << where;
      EXPECT_NEAR(t.z1x, t.mx, tol) << where;
    }
  }
}

// With the generating distance at its smallest the segment's direction comes from G - S of length
// 0.001, held in coordinates near 100 (a float step there is 8e-6), scaled by L/d = 30000: the
// ends stay finite and less than a world unit from where the exact direction puts them (about
// 0.67 at worst, some 3 pixels of a 1280-pixel window: the rounding of G, not a fault to guard).
TEST(ConstructionGeometry, SegmentDirectionAtTheSmallestDistance) {
  load_with(0.001f, 1);
  for (int i = 1; i <= 61; ++i) {
    double phi = (i - 1) * 7 * pi / 180;
    float cx = 0, cy = 0, sx = 0, sy = 0, gx = 0, gy = 0, e1x = 0, e1y = 0, e2x = 0, e2y = 0;
    float step = static_cast<float>(i - 1);
    float a = mechanism.slot[7] / 5;
    construction_position(step * a, step * mechanism.slot[5] * a - mechanism.slot[6], cx, cy, sx, sy, gx, gy);
    construction_segment_ends(gx, gy, sx, sy, e1x, e1y, e2x, e2y);
    ASSERT_TRUE(std::isfinite(e1x) && std::isfinite(e1y) && std::isfinite(e2x) && std::isfinite(e2y)) << i;
    double off = std::hypot(e1x - (gx - 30 * std::cos(phi)), e1y - (gy + 30 * std::sin(phi)));
    EXPECT_LT(off, 1.0) << i;
  }
}

TEST(RotatePoint, TurnsClockwise) {
  struct Case {
    float x, y, xc, yc, a, ex, ey;
  };
  const Case cases[] = {
      {1, 0, 0, 0, static_cast<float>(pi / 2), 0, -1},
      {0, 1, 0, 0, static_cast<float>(pi / 2), 1, 0},
      {3, 2, 1, 2, static_cast<float>(-pi / 2), 1, 4},  // negative: counter-clockwise
      {5, 5, 5, 5, 1.0f, 5, 5},
  };
  for (const Case& c : cases) {
    float xr = 0, yr = 0;
    rotate_point(xr, yr, c.x, c.y, c.xc, c.yc, c.a);
    EXPECT_NEAR(xr, c.ex, 1e-6);
    EXPECT_NEAR(yr, c.ey, 1e-6);
  }
}

}  // namespace
