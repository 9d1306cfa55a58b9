// test_cyclic_motion.cpp -- the cyclic motion: the stepping rules of p and h, the console
// readout, the start placed on entry, its key reader, steps per sixth of a turn, the generating
// point and the pole at chosen steps, cusps, the range with Insert, and the exclusive-or balance.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "cyclic_motion.h"
#include "records.h"
#include "test_cyclic_motion_session.h"

namespace {

constexpr double sixth = 2 * std::numbers::pi / 6;

void run_setup(const std::string& keys) {
  start_cyclic_session(keys);
  load_cyclic_defaults();
  define_cyclic_motion();
}

void run_cyclic(const std::string& setup, const std::string& motion) {
  run_setup(setup + " " + motion);
  gks_test_clear_trace();
  animate_cyclic_motion();
}

std::string readout(int p, int h) {
  char text[40];
  std::snprintf(text, sizeof text, "CON \"\\rp,h =%4d%4d\"", p, h);
  return text;
}

// G at angle t of the moving centre, in double precision, about the fixed centre (0, 0).
TracePoint expected_g(double t, double p, double h, double d) {
  double turn = t + p * t / h;
  return {static_cast<float>((p + h) * std::sin(t) + d * std::sin(turn)),
          static_cast<float>((p + h) * std::cos(t) + d * std::cos(turn))};
}

double step_angle(int k, int n) { return 0.0001 + k * (sixth / n); }

TEST(CyclicMotion, StepsOfTheTwoRadii) {
  struct Case {
    const char* keys;
    int p, h;
    std::size_t readouts;  // one per change
  };
  const Case cases[] = {
      {"2", 29, 10, 1},
      {"8*3", 33, 10, 3},
      {"4*8", 30, 2, 8},
      {"4*9", 30, -2, 9},  // from outside to inside rolling
      {"4*10", 30, -3, 10},
      {"4*9 6", 30, 2, 10},  // and back
      {"2*28", 2, 10, 28},
      {"2*29", 3, 10, 29},         // below 2 becomes 3
      {"4*12 2*25 8", 6, -5, 38},  // 5 = -h stepped over upwards
      {"4*10 2*27", 2, -3, 37},    // 3 = -h stepped over downwards
      {"4*10 2*27 2", 2, -3, 37},  // 1 becomes 3 = -h, stepped over: no change, no readout
      {"4*8 2*28 4", 2, -3, 37},   // 1 becomes -2 = -p, stepped over to -3
      {"4*8 2*28 4 6", 2, 2, 38},  // -2 = -p stepped over upwards, then -1 becomes 2
      {"4*37", 30, -31, 37},       // -30 = -p stepped over
      {"Up Down Down", 30, 10, 3},
      {"Left Right 4", 30, 9, 1},  // no arrow of this reader
  };
  for (const Case& c : cases) {
    run_setup(std::string(c.keys) + " Enter");
    EXPECT_FLOAT_EQ(mechanism.slot[3], static_cast<float>(c.p)) << c.keys;
    EXPECT_FLOAT_EQ(mechanism.slot[6], static_cast<float>(c.h)) << c.keys;
    std::vector<std::string> con = lines_with("CON");
    ASSERT_EQ(con.size(), c.readouts) << c.keys;
    EXPECT_EQ(con.back(), readout(c.p, c.h)) << c.keys;
    EXPECT_FLOAT_EQ(mechanism.slot[9], std::abs(c.h) + 5.0f) << c.keys;
    EXPECT_FLOAT_EQ(mechanism.slot[5], static_cast<float>(c.p + c.h)) << c.keys;
  }
}

// Every step from every sound pair of radii leaves them sound, moving the way of the key or not at all.
TEST(CyclicMotion, RadiiStaySound) {
  for (int p0 = 2; p0 <= 12; ++p0) {
    for (int h0 = -14; h0 <= 14; ++h0) {
      if (std::abs(h0) < 2 || p0 + h0 == 0) continue;
      for (int dir : {-1, 1}) {
        float p = static_cast<float>(p0);
        float h = static_cast<float>(h0);
        step_fixed_radius(p, h, dir);
        EXPECT_TRUE(p >= 2 && p + h != 0) << p0 << " " << h0 << " " << dir;
        EXPECT_TRUE(dir > 0 ? p > p0 : (p < p0 || p0 <= 3)) << p0 << " " << h0 << " " << dir;
        p = static_cast<float>(p0);
        step_moving_radius(p, h, dir);
        EXPECT_TRUE(std::abs(h) >= 2 && p + h != 0) << p0 << " " << h0 << " " << dir;
        EXPECT_NE(h, static_cast<float>(h0)) << p0 << " " << h0 << " " << dir;
      }
    }
  }
}

TEST(CyclicMotion, ReadoutExactly) {
  run_setup("Enter");
  EXPECT_TRUE(lines_with("CON").empty());  // nothing on entry
  struct Case {
    float p, h;
    const char* text;
  };
  const Case cases[] = {{30, 10, "CON \"\\rp,h =  30  10\""},
                        {2.5f, -2.5f, "CON \"\\rp,h =   3  -3\""},  // halves away from zero
                        {124.4f, -999, "CON \"\\rp,h = 124-999\""}};
  for (const Case& c : cases) {
    gks_test_clear_trace();
    mechanism.slot[3] = c.p;
    mechanism.slot[6] = c.h;
    write_cyclic_readout();
    std::vector<std::string> all = all_lines();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], c.text);
  }
  // Once at the start of the motion, after the drawing area is filled (which would cover it).
  run_cyclic("Enter", "Right Enter");
  std::vector<std::string> con = lines_with("CON");
  ASSERT_EQ(con.size(), 1u);
  EXPECT_EQ(con[0], readout(30, 10));
  std::vector<std::string> all = all_lines();
  std::size_t at_con = 0;
  std::size_t last_fill = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == con[0]) at_con = i;
    if (all[i].rfind("GFA t=1 m=s c=7 is=1 n=4 -120,-85 ", 0) == 0) last_fill = i;
  }
  EXPECT_GT(at_con, last_fill);
}

TEST(CyclicMotion, StartPlacedOnEntry) {
  start_cyclic_session("Enter Right Enter");
  load_cyclic_defaults();
  mechanism.slot[5] = 999.0f;  // another topic's value
  mechanism.slot[9] = 77.0f;
  define_cyclic_motion();
  EXPECT_FLOAT_EQ(mechanism.slot[5], 40.0f);
  EXPECT_FLOAT_EQ(mechanism.slot[9], 15.0f);
  gks_test_clear_trace();
  animate_cyclic_motion();
  std::vector<std::vector<TracePoint>> pieces = points_with("GPL t=1 m=s c=4 lt=1 n=2 ");
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_FLOAT_EQ(pieces[0][0].x, 0.0f);  // the first piece starts at G's start
  EXPECT_FLOAT_EQ(pieces[0][0].y, 55.0f);
}

TEST(CyclicMotion, StepsPerSixthOfATurn) {
  struct Case {
    float p, h, d;
    int n;
  };
  const Case cases[] = {{30, 10, 15, 24}, {30, 10, 10, 16},  {2, 2, 0, 4},
                        {30, -6, 15, 39}, {30, -10, 10, 16}, {10, 40, 5, 5}};
  for (const Case& c : cases) {
    load_cyclic_defaults();
    mechanism.slot[3] = c.p;
    mechanism.slot[6] = c.h;
    mechanism.slot[7] = c.d;
    EXPECT_EQ(cyclic_sixth_steps(), c.n) << c.p << " " << c.h << " " << c.d;
  }
}

TEST(CyclicMotion, GeneratingPointAtChosenSteps) {
  struct Case {
    const char* setup;
    float p, h, d;
  };
  const Case cases[] = {{"Enter", 30, 10, 15}, {"4*13 Enter", 30, -6, 15}, {"8*5 Up*3 Enter", 35, 10, 18}};
  for (const Case& c : cases) {
    run_cyclic(c.setup, "Right*40 Left*10 Enter");
    int n = cyclic_sixth_steps();
    std::vector<TracePoint> ends = trajectory_ends();
    ASSERT_EQ(ends.size(), 50u) << c.setup;
    for (int k : {1, 13, 40}) {
      TracePoint g = expected_g(step_angle(k, n), c.p, c.h, c.d);
      EXPECT_NEAR(ends[k - 1].x, g.x, 1e-3) << c.setup << " " << k;
      EXPECT_NEAR(ends[k - 1].y, g.y, 1e-3) << c.setup << " " << k;
    }
    TracePoint back = expected_g(step_angle(30, n), c.p, c.h, c.d);
    EXPECT_NEAR(ends[49].x, back.x, 1e-3) << c.setup;
  }
}

TEST(CyclicMotion, PoleIsTheContactPointAndTheTangentIsPerpendicular) {
  struct Case {
    const char* setup;
    float p, h;
    int k;
  };
  const Case cases[] = {{"Enter", 30, 10, 9}, {"4*13 Enter", 30, -6, 50}, {"4*29 Enter", 30, -22, 7}};
  for (const Case& c : cases) {
    run_cyclic(c.setup, "Right*" + std::to_string(c.k) + " Ins Enter Enter Enter");
    int n = cyclic_sixth_steps();
    double t = step_angle(c.k, n);
    std::vector<TracePoint> pole = joints(magenta);
    ASSERT_EQ(pole.size(), 2u) << c.setup;
    EXPECT_NEAR(pole[0].x, c.p * std::sin(t), 1e-3) << c.setup;
    EXPECT_NEAR(pole[0].y, c.p * std::cos(t), 1e-3) << c.setup;
    // On the moving circle too: |h| from its centre.
    TracePoint centre{static_cast<float>((c.p + c.h) * std::sin(t)),
                      static_cast<float>((c.p + c.h) * std::cos(t))};
    EXPECT_NEAR(dist(pole[0], centre), std::abs(c.h), 1e-3) << c.setup;
    auto normal = points_with("GPL t=1 m=x c=9 lt=3 n=2 ");
    auto tangent = points_with("GPL t=1 m=x c=14 lt=1 n=2 ");
    ASSERT_EQ(normal.size(), 2u);
    ASSERT_EQ(tangent.size(), 2u);
    TracePoint g = expected_g(t, c.p, c.h, 15);
    EXPECT_NEAR(normal[0][1].x, g.x, 1e-3);
    float nx = g.x - pole[0].x, ny = g.y - pole[0].y;
    float tx = tangent[0][1].x - tangent[0][0].x, ty = tangent[0][1].y - tangent[0][0].y;
    EXPECT_NEAR((nx * tx + ny * ty) / std::hypot(nx, ny) / std::hypot(tx, ty), 0.0, 1e-5) << c.setup;
    EXPECT_EQ(construction_left_behind(), 0);
  }
}

TEST(CyclicMotion, CuspsWhereThePointLiesOnTheRollingCircle) {
  struct Case {
    const char* setup;  // distance := |h|
    float p, h;
    int step;  // first cusp after the start
  };
  // Outside: G reaches the fixed circle when the moving circle has turned half a turn, t = pi h / p;
  // inside: at the start and after t = 2 pi |h| / p.
  const Case cases[] = {{"Down*5 Enter", 30, 10, 16}, {"4*17 Down*5 Enter", 30, -10, 32}};
  for (const Case& c : cases) {
    run_cyclic(c.setup, "Right*" + std::to_string(c.step + 1) + " Enter");
    int n = cyclic_sixth_steps();
    ASSERT_EQ(n, 16) << c.setup;
    RollingPosition p{};
    cyclic_position(static_cast<float>(step_angle(c.step, n)), p);
    EXPECT_NEAR(dist({p.gx, p.gy}, {p.px, p.py}), 0.0f, 0.01f) << c.setup;
    std::vector<TracePoint> e = trajectory_ends();
    ASSERT_EQ(e.size(), static_cast<std::size_t>(c.step + 1));
    EXPECT_NEAR(std::hypot(e[c.step - 1].x, e[c.step - 1].y), c.p, 0.01f) << c.setup;
    // The trajectory turns straight back at the cusp.
    float ax = e[c.step - 1].x - e[c.step - 2].x, ay = e[c.step - 1].y - e[c.step - 2].y;
    float bx = e[c.step].x - e[c.step - 1].x, by = e[c.step].y - e[c.step - 1].y;
    EXPECT_LT((ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by), -0.9f) << c.setup;
  }
}

TEST(CyclicMotion, RangeUntilTheTrajectoryCloses) {
  struct Case {
    float p, h;
    int turns;
  };
  const Case cases[] = {{30, 10, 1}, {30, 9, 3}, {31, 10, 10}, {30, -6, 1}, {7, -14, 2}};
  for (const Case& c : cases) {
    load_cyclic_defaults();
    mechanism.slot[3] = c.p;
    mechanism.slot[6] = c.h;
    EXPECT_EQ(cyclic_closing_turns(), c.turns) << c.p << " " << c.h;
  }
  struct Keys {
    const char* keys;
    std::size_t pieces;
  };
  // Defaults: 24 steps per sixth, 144 a turn, one turn closes the curve.
  const Keys keys[] = {{"Right*150 Enter", 144},
                       {"Left*30 Esc", 24},
                       {"Right*144 Ins Right Right Enter", 144},  // closes with no step, not stuck
                       {"Right*143 Ins Right Right Right Enter", 144}};
  for (const Keys& k : keys) {
    run_cyclic("Enter", k.keys);
    EXPECT_EQ(trajectory_ends().size(), k.pieces) << k.keys;
    EXPECT_FALSE(gks_test_exhausted()) << k.keys;
  }
  // The closed curve ends where it began.
  run_cyclic("Enter", "Right*144 Enter");
  TracePoint last = trajectory_ends().back();
  EXPECT_NEAR(last.x, 0.0f, 0.02f);
  EXPECT_NEAR(last.y, 55.0f, 0.02f);
}

TEST(CyclicMotion, SetupLeavesOnlyTheLastFigure) {
  // Fixed circle (outline, dots, centre), moving circle (the same), radius and G's joint.
  struct Case {
    const char* keys;
    std::size_t left;
  };
  const Case cases[] = {{"Enter", 8}, {"8 4 Up + 2 6 Enter", 10}, {"Tab 4*9 Enter", 8}, {"Down*15 Enter", 6}};
  for (const Case& c : cases) {
    run_setup(c.keys);
    std::vector<std::string> left = xor_left_behind(all_lines());
    EXPECT_EQ(left.size(), c.left) << c.keys;
  }
}

}  // namespace
