// test_four_bar.cpp -- the four-bar linkage: crank range and dead points, positions against a
// double-precision solution, invariants along whole cycles, set-up limits, motion and driver.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "four_bar.h"
#include "records.h"
#include "test_motion_scheme_trace.h"
#include "topics.h"

namespace {

struct Ref {
  double ax, ay, bx, by, gx, gy, px, py;
};

// The linkage at crank angle phi, solved in double precision from the mechanism slots.
Ref reference(double phi, int side) {
  const float* s = mechanism.slot;
  Ref r{};
  r.ax = s[1] + s[3] * std::cos(phi);
  r.ay = s[2] + s[3] * std::sin(phi);
  double dx = s[4] - r.ax, dy = s[5] - r.ay;
  double d = std::hypot(dx, dy);
  double a = (s[7] * s[7] - s[6] * s[6] + d * d) / (2 * d);
  double h = std::sqrt(std::fabs(s[7] * s[7] - a * a));
  double ux = dx / d, uy = dy / d;
  r.bx = r.ax + a * ux + side * h * uy;
  r.by = r.ay + a * uy - side * h * ux;
  double cx = (r.bx - r.ax) / s[7], cy = (r.by - r.ay) / s[7];
  r.gx = r.ax + s[8] * cx - s[9] * cy;
  r.gy = r.ay + s[8] * cy + s[9] * cx;
  // Crossing of the crank line A0-A and the rocker line B0-B.
  double e1x = r.ax - s[1], e1y = r.ay - s[2], e2x = r.bx - s[4], e2y = r.by - s[5];
  double det = e1x * e2y - e1y * e2x;
  double t = ((s[4] - s[1]) * e2y - (s[5] - s[2]) * e2x) / det;
  r.px = s[1] + t * e1x;
  r.py = s[2] + t * e1y;
  return r;
}

FourBarCycle default_cycle() {
  load_four_bar_defaults();
  FourBarCycle cycle{};
  int iok = 0;
  four_bar_cycle(iok, cycle);
  EXPECT_EQ(iok, 1);
  return cycle;
}

FourBarPosition at_step(FourBarCycle cycle, int k) {
  float phi = 0.0f;
  int side = 0;
  four_bar_crank(cycle, k, phi, side);
  FourBarPosition pos{};
  int iok = 0;
  four_bar_position(iok, pos, phi, side);
  EXPECT_EQ(iok, 1) << "step " << k;
  return pos;
}

TEST(FourBar, DefaultCrankRocksBetweenDeadPoints) {
  FourBarCycle cycle = default_cycle();
  // The coupler and rocker stretch to 80 where cos(phi) = (70^2 + 30^2 - 80^2) / (2 70 30) = -1/7.
  double dead = std::acos(-1.0 / 7.0);
  EXPECT_EQ(cycle.full_turn, 0);
  EXPECT_NEAR(cycle.phi_high, dead, 1e-5);
  EXPECT_NEAR(cycle.phi_low, -dead, 1e-5);
  EXPECT_EQ(cycle.steps % 4, 0);
  EXPECT_NEAR(cycle.step, 2 * std::numbers::pi / cycle.steps, 1e-6);
  // In the middle of the range the crank steps as in a full turn of 100 steps.
  EXPECT_NEAR(dead * cycle.step, 2 * std::numbers::pi / 100, 0.05 * 2 * std::numbers::pi / 100);
}

TEST(FourBar, StartPositionOfTheDefaults) {
  FourBarCycle cycle = default_cycle();
  FourBarPosition pos = at_step(cycle, four_bar_start_step(cycle));
  // Crank towards the rocker pivot: A = (-10, 0), rocker upright to B = (30, 30).
  EXPECT_NEAR(pos.ax, -10.0f, 1e-4);
  EXPECT_NEAR(pos.ay, 0.0f, 1e-4);
  EXPECT_NEAR(pos.bx, 30.0f, 1e-4);
  EXPECT_NEAR(pos.by, 30.0f, 1e-4);
  EXPECT_NEAR(pos.gx, 4.0f, 1e-4);  // A + 25 (0.8, 0.6) + 10 (-0.6, 0.8)
  EXPECT_NEAR(pos.gy, 23.0f, 1e-4);
  int iok = 0;
  float px = 0.0f, py = 0.0f;
  four_bar_pole(iok, px, py, pos);
  EXPECT_GT(iok, 0);
  EXPECT_NEAR(px, 30.0f, 1e-3);
  EXPECT_NEAR(py, 0.0f, 1e-3);
}

TEST(FourBar, PositionsAndPolesAgainstDoublePrecision) {
  FourBarCycle cycle = default_cycle();
  int k0 = four_bar_start_step(cycle);
  for (int n : {1, 5, 10, 20, cycle.steps / 4 - 1, cycle.steps / 4, cycle.steps / 2 + 7, -3}) {
    int k = k0 + n;
    FourBarPosition pos = at_step(cycle, k);
    double middle = 0.5 * (cycle.phi_low + cycle.phi_high), half = 0.5 * (cycle.phi_high - cycle.phi_low);
    double phi = middle + half * std::cos(2 * std::numbers::pi * k / cycle.steps);
    Ref r = reference(phi, 2 * k < cycle.steps ? -1 : 1);
    EXPECT_NEAR(pos.phi, phi, 1e-5) << n;
    EXPECT_NEAR(pos.gx, r.gx, 2e-3) << n;
    EXPECT_NEAR(pos.gy, r.gy, 2e-3) << n;
    int iok = 0;
    float px = 0.0f, py = 0.0f;
    four_bar_pole(iok, px, py, pos);
    ASSERT_GT(iok, 0);
    double scale = 1e-3 * std::max(1.0, std::hypot(r.px, r.py));
    EXPECT_NEAR(px, r.px, 5 * scale) << n;
    EXPECT_NEAR(py, r.py, 5 * scale) << n;
  }
}

struct Layout {
  float pivot_x, crank;
  int full_turn;
};

class FourBarCycleInvariants : public testing::TestWithParam<Layout> {};

// Along a whole cycle the bars keep their lengths, nothing is NaN, the crank stays within its
// dead points and the coupler point never jumps, not even where the assembly changes.
TEST_P(FourBarCycleInvariants, HoldAtEveryStep) {
  load_four_bar_defaults();
  mechanism.slot[1] = GetParam().pivot_x;
  mechanism.slot[3] = GetParam().crank;
  FourBarCycle cycle{};
  int iok = 0;
  four_bar_cycle(iok, cycle);
  ASSERT_EQ(iok, 1);
  EXPECT_EQ(cycle.full_turn, GetParam().full_turn);
  const float* s = mechanism.slot;
  int period = four_bar_period(cycle);
  FourBarPosition last = at_step(cycle, period - 1);
  for (int k = 0; k <= period; ++k) {
    FourBarPosition pos = at_step(cycle, k);
    EXPECT_NEAR(std::hypot(pos.ax - s[1], pos.ay - s[2]), s[3], 1e-3) << k;
    EXPECT_NEAR(std::hypot(pos.bx - pos.ax, pos.by - pos.ay), s[7], 2e-3) << k;
    EXPECT_NEAR(std::hypot(pos.bx - s[4], pos.by - s[5]), s[6], 2e-3) << k;
    EXPECT_TRUE(std::isfinite(pos.gx) && std::isfinite(pos.gy)) << k;
    if (!cycle.full_turn) {
      EXPECT_GE(pos.phi, cycle.phi_low) << k;
      EXPECT_LE(pos.phi, cycle.phi_high) << k;
    }
    EXPECT_LT(std::hypot(pos.gx - last.gx, pos.gy - last.gy), 8.0f) << k;
    EXPECT_LT(std::hypot(pos.bx - last.bx, pos.by - last.by), 8.0f) << k;
    last = pos;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, FourBarCycleInvariants,
                         testing::Values(Layout{-40, 30, 0},  // rocks about the ground line
                                         Layout{-40, 10, 1},  // turns fully, touching at one point
                                         Layout{-15, 40, 0},  // two separate ranges: the upper one
                                         Layout{-5, 40, 0},   // rocks about the opposite direction
                                         Layout{-80, 50, 0},  // far pivot, longest crank
                                         Layout{-20, 5, 1}));

TEST(FourBarMotion, TrajectoryPolesAndTangentConstruction) {
  start_topic_session("Right*5 Space Right*3 Ins Right Left Enter");
  load_four_bar_defaults();
  animate_four_bar();
  std::vector<std::string> lines = all_lines();
  // Five trajectory segments while the poles are off.
  EXPECT_EQ(count_if_field(lines_of("GPL"), "GPL", "c", "4"), 5);
  // Poles on the Space pass, three steps and the step after the construction.
  std::vector<std::string> poles;
  for (const std::string& l : lines_of("GPM"))
    if (field(l, "m") == "s" && field(l, "c") == "5" && field(l, "mk") == "4") poles.push_back(l);
  ASSERT_EQ(poles.size(), 5u);
  // The second pause (Left) decides: the mechanism ends 7 steps from its start.
  FourBarCycle cycle = default_cycle();
  FourBarPosition pos = at_step(cycle, four_bar_start_step(cycle) + 7);
  int iok = 0;
  float px = 0.0f, py = 0.0f;
  four_bar_pole(iok, px, py, pos);
  std::string last = poles.back();
  std::string point = last.substr(last.rfind(' ') + 1);
  EXPECT_NEAR(std::stof(point.substr(0, point.find(','))), px, 1e-3);
  EXPECT_NEAR(std::stof(point.substr(point.find(',') + 1)), py, 1e-3);
  // The pole's joint is drawn once for both pauses and erased once.
  EXPECT_EQ(count_if_field(lines, "GFA", "c", "2"), 2);
  // At the first pause: the joint and the two lines; at the second: the joint, the line pole-G
  // and the tangent, the first pause's lines gone.
  std::vector<std::string> pause1 = odd_xor(lines_before_key(11));
  std::vector<std::string> pause2 = odd_xor(lines_before_key(12));
  EXPECT_EQ(count_if_field(pause1, "GPL", "lt", "3"), 2);
  EXPECT_EQ(count_if_field(pause1, "GFA", "c", "2"), 1);
  EXPECT_EQ(count_if_field(pause2, "GPL", "lt", "3"), 1);
  EXPECT_EQ(count_if_field(pause2, "GPL", "c", "14"), 1);
  EXPECT_EQ(count_if_field(pause2, "GFA", "c", "2"), 1);
  // After leaving, only the last position of the moving parts is left in exclusive-or.
  for (const std::string& l : odd_xor(lines)) EXPECT_EQ(field(l, "c"), "13") << l;
  EXPECT_EQ(odd_xor(lines), odd_xor(lines_before_key(13)));
}

TEST(FourBarTopic, MotionRunsOnlyAfterASetUp) {
  start_topic_session("Right Enter Esc");
  run_four_bar_topic();
  EXPECT_EQ(lines_of("GRQCH").size(), 3u);
  EXPECT_EQ(count_if_field(lines_of("GPL"), "GPL", "m", "x"), 0);
}

TEST(FourBarTopic, SetUpThenMotionFromTheSubMenu) {
  start_topic_session("Enter 8 Enter Enter Right Right Enter Esc");
  run_four_bar_topic();
  EXPECT_EQ(lines_of("GRQCH").size(), 8u);
  EXPECT_FLOAT_EQ(mechanism.slot[3], 32.5f);
  EXPECT_EQ(count_if_field(lines_of("GPL"), "GPL", "c", "4"), 2);
  EXPECT_FALSE(gks_test_exhausted());
}

}  // namespace
