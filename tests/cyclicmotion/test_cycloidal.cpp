// test_cycloidal.cpp -- the cycloidal motion: set-up limits, steps per quarter turn, the
// generating point and the pole at chosen steps, cusps, the centre's range with Insert, the
// family and its contact points, and the exclusive-or balance.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "cycloidal.h"
#include "records.h"
#include "test_cyclic_motion_session.h"

namespace {

// Set-up keys (ending in Enter), then the motion's keys.
void run_cycloidal(const std::string& setup, const std::string& motion) {
  static constexpr RollingTopic topic{"cycloidal", load_cycloidal_defaults, define_cycloidal_motion,
                                      animate_cycloidal_motion};
  run_rolling(topic, setup, motion);
}

// G at the rolling angle of step k, in double precision.
TracePoint expected_g(int k, int n, double h) {
  double t = 0.0001 + k * (std::numbers::pi / 2 / n);
  double r = mechanism.slot[3];
  return {static_cast<float>(-80 + r * t + h * std::sin(t)), static_cast<float>(r + -20 + h * std::cos(t))};
}

TEST(CycloidalMotion, SetupLimits) {
  struct Case {
    const char* keys;
    float r, h, radius;
    int kind;
  };
  const Case cases[] = {
      {"Enter", 20, 30, 0, 0},
      {"8*5 Enter", 30, 30, 0, 0},
      {"2*9 Enter", 2.5f, 30, 0, 0},
      {"Down*14 Enter", 20, 0, 0, 0},
      {"Left Right*3 Enter", 20, 35, 0, 0},
      {"+ + - - - Enter", 20, 30, 0, 0},
      {"+*3 Tab + Enter", 20, 30, 7.5f, 1},
      {"Up*40 Esc", 20, 130, 0, 0},
  };
  for (const Case& c : cases) {
    start_cyclic_session(c.keys);
    load_cycloidal_defaults();
    define_cycloidal_motion();
    EXPECT_FLOAT_EQ(mechanism.slot[3], c.r) << c.keys;
    EXPECT_FLOAT_EQ(mechanism.slot[7], c.h) << c.keys;
    EXPECT_FLOAT_EQ(mechanism.slot[8], c.radius) << c.keys;
    EXPECT_EQ(generator.slot[1], c.kind) << c.keys;
    EXPECT_FLOAT_EQ(mechanism.slot[2], mechanism.slot[5] + c.r) << c.keys;  // stands on the line
    EXPECT_FLOAT_EQ(mechanism.slot[9], c.r + 5) << c.keys;
    EXPECT_FALSE(gks_test_exhausted()) << c.keys;
  }
  // A segment becomes a point of radius 0 in the next set-up.
  start_cyclic_session("Enter");
  generator.slot[1] = 1;
  mechanism.slot[8] = 7.5f;
  define_cycloidal_motion();
  EXPECT_EQ(generator.slot[1], 0);
  EXPECT_EQ(mechanism.slot[8], 0.0f);
}

TEST(CycloidalMotion, SetupLeavesOnlyTheLastFigure) {
  const char* scripts[] = {"8 8 Up + Tab 2 Down Enter", "+*4 Up*3 2*4 Enter", "Tab Tab 8 Enter"};
  for (const char* s : scripts) {
    start_cyclic_session(s);
    load_cycloidal_defaults();
    define_cycloidal_motion();
    // The rolling circle (outline and dots), its centre (outline and dots) and the radius at least.
    std::vector<std::string> left = xor_left_behind(all_lines());
    EXPECT_GE(left.size(), 5u) << s;
    EXPECT_LE(left.size(), 9u) << s;
    for (const std::string& l : left) EXPECT_EQ(field(l, "c"), std::to_string(green)) << s;
  }
}

TEST(CycloidalMotion, GeneratingPointAtChosenSteps) {
  run_cycloidal("Enter", "Right*20 Left*5 Enter");
  std::vector<TracePoint> ends = trajectory_ends();
  ASSERT_EQ(ends.size(), 25u);
  for (int k : {1, 7, 15, 20}) {
    TracePoint g = expected_g(k, 15, 30);
    EXPECT_NEAR(ends[k - 1].x, g.x, 2e-4) << k;
    EXPECT_NEAR(ends[k - 1].y, g.y, 2e-4) << k;
  }
  TracePoint back = expected_g(15, 15, 30);
  EXPECT_NEAR(ends[24].x, back.x, 2e-4);
  // The pen starts straight above the centre, before the first step.
  std::vector<std::vector<TracePoint>> pieces = points_with("GPL t=1 m=s c=4 lt=1 n=2 ");
  EXPECT_FLOAT_EQ(pieces[0][0].x, -80.0f);
  EXPECT_FLOAT_EQ(pieces[0][0].y, 30.0f);
}

TEST(CycloidalMotion, PoleIsTheContactPointAndTheTangentIsPerpendicular) {
  for (int k : {3, 11, 17}) {
    run_cycloidal("Up*2 Enter", "Right*" + std::to_string(k) + " Ins Left Left Enter");
    int n = cycloidal_quarter_steps();  // h = 35: 18
    EXPECT_EQ(n, 18);
    double t = 0.0001 + k * (std::numbers::pi / 2 / n);
    std::vector<TracePoint> pole = joints(magenta);
    ASSERT_EQ(pole.size(), 2u);  // drawn and erased
    EXPECT_NEAR(pole[0].x, -80 + 20 * t, 1e-3) << k;
    EXPECT_NEAR(pole[0].y, -20, 1e-3) << k;  // on the fixed line, below the centre
    auto normal = points_with("GPL t=1 m=x c=9 lt=3 n=2 ");
    auto tangent = points_with("GPL t=1 m=x c=14 lt=1 n=2 ");
    ASSERT_EQ(normal.size(), 2u);
    ASSERT_EQ(tangent.size(), 2u);
    TracePoint g = expected_g(k, n, 35);
    EXPECT_NEAR(normal[0][1].x, g.x, 1e-3);
    EXPECT_NEAR(normal[0][1].y, g.y, 1e-3);
    float nx = g.x - pole[0].x, ny = g.y - pole[0].y;
    float tx = tangent[0][1].x - tangent[0][0].x, ty = tangent[0][1].y - tangent[0][0].y;
    EXPECT_NEAR((nx * tx + ny * ty) / std::hypot(nx, ny) / std::hypot(tx, ty), 0.0, 1e-5) << k;
    EXPECT_NEAR(std::hypot(tx, ty), 40.0, 1e-3);
    EXPECT_NEAR((tangent[0][0].x + tangent[0][1].x) / 2, g.x, 1e-3);  // through G
    // Left at the second pause was taken as a step back: one piece after the construction.
    EXPECT_EQ(trajectory_ends().size(), static_cast<std::size_t>(k + 1));
    EXPECT_EQ(construction_left_behind(), 0);
  }
}

TEST(CycloidalMotion, CuspWhereThePointLiesOnTheRollingCircle) {
  run_cycloidal("Down*4 Enter", "Right*21 Enter");  // h = r = 20
  int n = cycloidal_quarter_steps();
  ASSERT_EQ(n, 10);
  RollingPosition p{};
  cycloidal_position(0.0001f + 2 * n * ((std::numbers::pi_v<float> / 2) / n), p);
  EXPECT_NEAR(dist({p.gx, p.gy}, {p.px, p.py}), 0.0f, 0.01f);  // G touches the line at the pole
  EXPECT_NEAR(dist({p.gx, p.gy}, {p.cx, p.cy}), 20.0f, 1e-3f);
  // The trajectory comes down to the cusp and goes straight back up.
  std::vector<TracePoint> e = trajectory_ends();
  ASSERT_EQ(e.size(), 21u);
  float ax = e[19].x - e[18].x, ay = e[19].y - e[18].y;
  float bx = e[20].x - e[19].x, by = e[20].y - e[19].y;
  EXPECT_LT((ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by), -0.95f);
  EXPECT_NEAR(e[19].y, -20.0f, 0.01f);
}

TEST(CycloidalMotion, RangeOfTheCentre) {
  struct Case {
    const char* keys;
    std::size_t pieces;
  };
  const Case cases[] = {
      {"Right*90 Enter", 85},                  // r t = 178.0 after 85 steps; 86 would give 180.1
      {"Right*86 Left Enter", 86},             // refused at the end, then back one
      {"Left*12 Esc", 9},                      // 20 behind the start
      {"Right*85 Ins Right Right Enter", 85},  // the closing step would leave: no step, not stuck
      {"Right*85 Ins Right Left Enter", 86},   // a closing step within the range is taken
      {"Right*85 Space Enter", 85},
  };
  for (const Case& c : cases) {
    run_cycloidal("Enter", c.keys);
    EXPECT_EQ(trajectory_ends().size(), c.pieces) << c.keys;
    EXPECT_FALSE(gks_test_exhausted()) << c.keys;
    std::vector<std::string> keys = lines_with("GRQCH");
    EXPECT_EQ(keys.back().find("k=-2") != std::string::npos || keys.back().find("st=0") != std::string::npos,
              true)
        << c.keys;
  }
}

TEST(CycloidalMotion, FamilyOfCirclesAndContactPoints) {
  run_cycloidal("+*4 Enter", "Right*3 Space Right*2 Space Right Enter");  // circle of radius 10
  // Positions 0, 1, 2 stay as the family; 3 and 4 are erased while the contact points show;
  // 5 is laid down when Space goes off and again when the motion moves on; 6 is the last, still
  // in exclusive-or.
  auto family = points_with("GPL t=1 m=s c=4 lt=1 n=41 ");
  ASSERT_EQ(family.size(), 5u);
  for (int j = 0; j < 5; ++j) {
    int k = j < 3 ? j : 5;
    RollingPosition p{};
    cycloidal_position(0.0001f + k * ((std::numbers::pi_v<float> / 2) / 15), p);
    EXPECT_NEAR(family[j][0].x, p.gx + 10 * std::cos((2 * std::numbers::pi_v<float>) / 40), 1e-3) << j;
  }
  auto contact = lines_with("GPM t=1 m=s c=9 mk=4 sc=1 n=1 ");
  ASSERT_EQ(contact.size(), 6u);  // a pair at positions 3 (Space on), 4 and 5
  for (int k = 3; k <= 5; ++k) {
    RollingPosition p{};
    cycloidal_position(0.0001f + k * ((std::numbers::pi_v<float> / 2) / 15), p);
    for (int j = 0; j < 2; ++j) {
      TracePoint m = points_of(contact[2 * (k - 3) + j])[0];
      EXPECT_NEAR(dist(m, {p.gx, p.gy}), 10.0f, 1e-3f) << k;
      // On the normal through the pole.
      float cross = (m.x - p.gx) * (p.py - p.gy) - (m.y - p.gy) * (p.px - p.gx);
      EXPECT_NEAR(cross, 0.0f, 2e-2f) << k;
    }
  }
  // Space on draws the fixed line again; the prompts follow the display.
  EXPECT_EQ(lines_with("GPL t=1 m=s c=12 lt=1 n=2 -100,-20 100,-20").size(), 2u);
  std::vector<std::string> p = prompts();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0], " Šipky↔: pohyb      Ins: dotyk      Space: body obálky      Enter: návrat zpět ");
  EXPECT_EQ(p[1], " Šipky↔: dotykové body obálky                               Space: návrat zpět ");
  EXPECT_EQ(p[2], p[0]);
}

TEST(CycloidalMotion, Prompts) {
  struct Case {
    const char* setup;
    const char* first;
    const char* insert;
  };
  const Case cases[] = {
      {"Enter", " Šipky↔: pohyb              Ins: tečna                      Enter: návrat zpět ",
       " Ins: konstrukce tečny "},
      {"+*2 Enter", " Šipky↔: pohyb      Ins: dotyk      Space: body obálky      Enter: návrat zpět ",
       " Ins: konstrukce dotykových bodů"},
      {"Tab Enter", " Šipky↔: pohyb      Ins: dotyk      Space: body obálky      Enter: návrat zpět ",
       " Ins: konstrukce dotykového bodu"},
  };
  for (const Case& c : cases) {
    run_cycloidal(c.setup, "Ins Right Right Enter");
    std::vector<std::string> p = prompts();
    ASSERT_EQ(p.size(), 3u) << c.setup;
    EXPECT_EQ(p[0], c.first);
    EXPECT_EQ(p[1], c.insert);
    EXPECT_EQ(p[2], c.first);
  }
}

}  // namespace
