// geometry_test.cpp -- helicoids' projections, key decoders, metric helpers and small drawings
// against hand-computed values.
#include <gtest/gtest.h>

#include <cmath>

#include "axonometry.h"
#include "helicoids_keys.h"
#include "helicoids_session.h"
#include "marks.h"
#include "metric.h"
#include "projection.h"

namespace {

// Checks the module from pure arithmetic up to drawn output, with expected values worked out by
// hand. The projection test loads the surface defaults first, because its expected screen values
// contain those origins, while the metric tests call functions on plain numbers. The key tests
// start a session on a script of key names, call one decoder and compare what it wrote to its
// reference arguments. The drawing tests call a drawing helper and then search the recorded trace
// for the line it should have left.
constexpr float pi = 3.14159265f;

TEST(HelicoidsProjection, PlanElevationAndAxonometries) {
  load_surface_defaults();  // origins (-60, -45, -5, 60, -30)
  // Model x grows to the left on screen, so it is subtracted from the origin: -60 - 30 = -90.
  EXPECT_FLOAT_EQ(plan_x(30), -90);
  EXPECT_FLOAT_EQ(plan_y(10), -55);  // the plan lies below the ground line z0
  EXPECT_FLOAT_EQ(elevation_y(30), 25);
  // A point (10, 20, 30) by hand from the stored coefficients.
  EXPECT_NEAR(axonometry_a_u(10, 20), 0.707107 * 10 + 60, 1e-5);
  EXPECT_NEAR(axonometry_a_v(10, 20, 30), -0.183013 * 30 + 0.965926 * 30 - 30, 1e-5);
  // A height is the z term alone, without the origin: 0.965926 * 30 = 28.97778.
  EXPECT_NEAR(axonometry_a_height(30), 28.97778, 1e-4);
  // The terms are -0.939693 * 10 for x, 0.34202 * 20 for y and the horizontal origin 60, so x and
  // y pull in opposite directions.
  EXPECT_NEAR(axonometry_b_u(10, 20), -9.39693 + 6.8404 + 60, 1e-4);
  EXPECT_NEAR(axonometry_b_v(10, 20, 30), -1.16978 - 6.42788 + 28.19079 - 30, 1e-4);
  EXPECT_NEAR(axonometry_b_height(10), 9.39693, 1e-5);
  EXPECT_FLOAT_EQ(axonometry_b_u(0, 0), 60);
  EXPECT_FLOAT_EQ(axonometry_b_v(0, 0, 0), -30);
}

// Angles run counter-clockwise from the first vector to the second: (1, 0) to (0, 1) is a quarter
// turn, to (0, -1) three quarters. Lengths do not matter, and a zero vector on either side gives
// 0.
TEST(HelicoidsMetric, AngleFromTo) {
  struct Case {
    float ux, uy, vx, vy, expected;
  };
  const Case cases[] = {
      {1, 0, 0, -1, 1.5f * pi},
      {0, 1, 1, 0, 1.5f * pi},
      {2, 2, 1, 1, 0},
      {1, 0, 0, 1, 0.5f * pi},
      {-1, 0, 1, 0, pi},
      {0, 0, 1, 0, 0},
      {1, 0, 0, 0, 0},
      // A difference a hair below zero would round up to a whole turn: it is the angle 0.
      {1, 1e-8f, 1, 0, 0},
  };
  for (const Case& c : cases) {
    float a = angle_from_to(c.ux, c.uy, c.vx, c.vy);
    EXPECT_NEAR(a, c.expected, 1e-5) << c.ux << "," << c.uy << " -> " << c.vx << "," << c.vy;
    EXPECT_GE(a, 0);
    // The bound is strict: the result lies in [0, 2π), so a whole turn must come back as 0.
    EXPECT_LT(a, 2 * pi);
  }
}

TEST(HelicoidsMetric, LineCircleBothStatuses) {
  int iok = 9;
  // The 7s are sentinels that show whether a call wrote its points.
  float xa = 7, ya = 7, xb = 7, yb = 7;
  // Two equal points define no line: the status is -1 and xa keeps its sentinel.
  intersect_line_circle_both(iok, xa, ya, xb, yb, 1, 1, 1, 1, 0, 0, 5);
  EXPECT_EQ(iok, -1);
  EXPECT_EQ(xa, 7);
  // The line y = 6 misses the circle of radius 5, so the status is 0 and xb stays as it was.
  intersect_line_circle_both(iok, xa, ya, xb, yb, -10, 6, 10, 6, 0, 0, 5);
  EXPECT_EQ(iok, 0);
  EXPECT_EQ(xb, 7);
  // The line y = 10 from x = 0 towards -10 and the circle of radius 31.62 (the default segment's
  // first end): A is met first going towards -x, so A = (30, 10) and B = (-30, 10).
  intersect_line_circle_both(iok, xa, ya, xb, yb, 0, 10, -10, 10, 0, 0, std::sqrt(1000.0f));
  EXPECT_EQ(iok, 1);
  EXPECT_NEAR(xa, 30, 1e-4);
  EXPECT_NEAR(ya, 10, 1e-6);
  EXPECT_NEAR(xb, -30, 1e-4);
  // A tangent gives two equal points.
  intersect_line_circle_both(iok, xa, ya, xb, yb, -10, 5, 10, 5, 0, 0, 5);
  EXPECT_EQ(iok, 1);
  EXPECT_NEAR(xa, xb, 1e-5);
}

TEST(HelicoidsMetric, DistancePointLine) {
  // With both line points equal, the result is the distance to that point: (3, 4) is 5 from the
  // origin.
  EXPECT_FLOAT_EQ(distance_point_line(0, 0, 3, 4, 3, 4), 5);
  EXPECT_FLOAT_EQ(distance_point_line(0, 0, 30, 10, -30, 10), 10);
  EXPECT_FLOAT_EQ(distance_3d(0, 0, 0, 2, 3, 6), 7);
}

// One script and the values expected from a decoder, listed in the order of its reference
// arguments.
struct KeyCase {
  const char* script;
  std::vector<int> outputs;
};

TEST(HelicoidsKeys, MoveX) {
  const KeyCase cases[] = {
      {"Left", {-1, 0}}, {"Right", {1, 0}},          {"Enter", {0, 1}}, {"Esc", {0, -1}},
      {"Ins", {0, 2}},   {"Up Tab + Right", {1, 0}},  // keys outside the table are read over
  };
  for (const KeyCase& c : cases) {
    start_session(c.script);
    // Starting from 5, which no case expects, proves that the decoder also writes the zeros and
    // does not just leave unused outputs alone.
    int ix = 5, iact = 5;
    read_key_move_x(ix, iact);
    EXPECT_EQ((std::vector<int>{ix, iact}), c.outputs) << c.script;
  }
}

TEST(HelicoidsKeys, MoveXY) {
  const KeyCase cases[] = {
      {"Left", {-1, 0, 0}}, {"Right", {1, 0, 0}}, {"Down", {0, -1, 0}},
      {"Up", {0, 1, 0}},    {"Enter", {0, 0, 1}}, {"Esc", {0, 0, -1}},
      {"Ins", {0, 0, 2}},   {"Tab", {0, 0, 3}},   {"PgUp 8 Up", {0, 1, 0}},
  };
  for (const KeyCase& c : cases) {
    start_session(c.script);
    int ix = 5, iy = 5, iact = 5;
    read_key_move_xy(ix, iy, iact);
    EXPECT_EQ((std::vector<int>{ix, iy, iact}), c.outputs) << c.script;
  }
}

// The digits 2 and 8 change the second output here, whereas the arrow Up is read over.
TEST(HelicoidsKeys, HelixShape) {
  const KeyCase cases[] = {
      {"Left", {-1, 0, 0, 0}}, {"2", {0, -1, 0, 0}},  {"8", {0, 1, 0, 0}},    {"+", {0, 0, 1, 0}},
      {"-", {0, 0, -1, 0}},    {"Ins", {0, 0, 0, 2}}, {"Esc", {0, 0, 0, -1}}, {"Up Tab Enter", {0, 0, 0, 1}},
  };
  for (const KeyCase& c : cases) {
    start_session(c.script);
    int ix = 5, iv = 5, is = 5, iact = 5;
    read_key_helix_shape(ix, iv, is, iact);
    EXPECT_EQ((std::vector<int>{ix, iv, is, iact}), c.outputs) << c.script;
  }
}

// Arrows and digits are separate keys: Up and Down set the second output, 8 and 2 the fifth. Each
// radius key has an unshifted twin, so "<" and "," decode alike.
TEST(HelicoidsKeys, Generator) {
  // Tab gives 2 and Insert 3 here, the other way round from read_key_move_xy.
  const KeyCase cases[] = {
      {"Right", {1, 0, 0, 0, 0, 0, 0}},     {"Down", {0, -1, 0, 0, 0, 0, 0}},
      {"PgUp", {0, 0, 1, 0, 0, 0, 0}},      {"PgDn", {0, 0, -1, 0, 0, 0, 0}},
      {"<", {0, 0, 0, -1, 0, 0, 0}},        {",", {0, 0, 0, -1, 0, 0, 0}},
      {">", {0, 0, 0, 1, 0, 0, 0}},         {".", {0, 0, 0, 1, 0, 0, 0}},
      {"8", {0, 0, 0, 0, 1, 0, 0}},         {"2", {0, 0, 0, 0, -1, 0, 0}},
      {"+", {0, 0, 0, 0, 0, 1, 0}},         {"-", {0, 0, 0, 0, 0, -1, 0}},
      {"Tab", {0, 0, 0, 0, 0, 0, 2}},       {"Ins", {0, 0, 0, 0, 0, 0, 3}},
      {"Enter", {0, 0, 0, 0, 0, 0, 1}},     {"Esc", {0, 0, 0, 0, 0, 0, -1}},
      {"Home 5 Up", {0, 1, 0, 0, 0, 0, 0}},
  };
  for (const KeyCase& c : cases) {
    start_session(c.script);
    int o[7] = {5, 5, 5, 5, 5, 5, 5};
    read_key_generator(o[0], o[1], o[2], o[3], o[4], o[5], o[6]);
    EXPECT_EQ(std::vector<int>(o, o + 7), c.outputs) << c.script;
  }
}

TEST(HelicoidsKeys, StarRunsThePointerAndNeverReturnsAlone) {
  start_session("* Enter Left");
  int ix = 0, iact = 0;
  read_key_move_x(ix, iact);
  // The pointer took the Enter as its confirmation; the decoder went on to Left.
  EXPECT_EQ(lines_of("GRQLC").size(), 1u);
  // Had the Enter reached the decoder, it would have ended the read with ix = 0.
  EXPECT_EQ(ix, -1);
}

TEST(HelicoidsMarks, Arrowhead) {
  start_session("");
  draw_arrowhead(0, 0, 0.0005f, 0, 4);
  // A shaft of 0.0005 is too short for a head. This must be checked before the next call adds one
  // to the trace.
  EXPECT_TRUE(lines_of("GFA").empty());
  draw_arrowhead(0, 0, 10, 0, 4);
  std::vector<std::string> heads = lines_with("GFA t=1 m=s c=4 is=1 n=3");
  ASSERT_EQ(heads.size(), 1u);
  std::vector<TracePoint> p = points_of(heads[0]);
  // The tip sits at the shaft's end, and the base lies 3 back with 1 to either side: (7, 1) and
  // (7, -1).
  EXPECT_FLOAT_EQ(p[0].x, 10);
  EXPECT_FLOAT_EQ(p[1].x, 7);
  EXPECT_FLOAT_EQ(p[1].y, 1);
  EXPECT_FLOAT_EQ(p[2].y, -1);
}

TEST(HelicoidsMarks, StarCircleAndDotGrid) {
  start_session("");
  draw_big_star_marker(1, 2, 14);
  EXPECT_EQ(lines_with("GPM t=1 m=s c=14 mk=3 sc=2 n=1 1,2").size(), 1u);
  draw_polygon_circle(10, 0, 5, 3);
  std::vector<std::string> circle = lines_with("GFA t=1 m=s c=3 is=0 n=30");
  ASSERT_EQ(circle.size(), 1u);
  std::vector<TracePoint> p = points_of(circle[0]);
  EXPECT_NEAR(p[29].x, 15, 1e-5);  // the last vertex at the angle 2π
  // Vertex i stands at (i + 1) * 12 degrees, so index 14 is at 180 degrees: 10 - 5 = 5.
  EXPECT_NEAR(p[14].x, 5, 1e-5);
  draw_monge_dot_grid();
  std::vector<std::string> dots = lines_with("GPM t=1 m=s c=15 mk=1");
  ASSERT_EQ(dots.size(), 1u);
  std::vector<TracePoint> d = points_of(dots[0]);
  // Nine columns from -100 to -20 and sixteen rows from -75 to 75 fit a spacing of 10 both ways,
  // 144 dots in a single marker call.
  ASSERT_EQ(d.size(), 9u * 16u);
  EXPECT_FLOAT_EQ(d.front().x, -100);
  EXPECT_FLOAT_EQ(d.front().y, -75);
  EXPECT_FLOAT_EQ(d.back().x, -20);
  EXPECT_FLOAT_EQ(d.back().y, 75);
}

}  // namespace
