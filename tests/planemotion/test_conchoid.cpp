// test_conchoid.cpp -- the conchoid motion: positions and poles against the rod's formulas, the
// two-turn period with A on the circle, the angle's wrap, set-up limits, motion and driver.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "conchoid.h"
#include "geometry.h"
#include "records.h"
#include "test_motion_scheme_trace.h"
#include "topics.h"

namespace {

struct Placed {
  ConchoidPhase phase;
  ConchoidRod rod;
};

Placed after_steps(int steps) {
  Placed s{};
  int direction = steps < 0 ? -1 : 1;
  for (int i = 0; i < std::abs(steps); ++i) step_conchoid(s.phase, direction);
  place_conchoid(s.phase, s.rod);
  return s;
}

void put_a_on_circle() {
  load_conchoid_defaults();
  mechanism.slot[2] = -20.0f;
}

struct Offsets {
  float across, along;
};
class ConchoidPositions : public testing::TestWithParam<Offsets> {};

// Off the circle, the rod runs from Q through A: u = (Q - A)/|Q - A|, G = Q + along u + across (u_y, -u_x);
// the pole is where the rod's normal at A meets the line QC.
TEST_P(ConchoidPositions, FollowTheRodFormulas) {
  load_conchoid_defaults();
  mechanism.slot[6] = GetParam().across;
  mechanism.slot[7] = GetParam().along;
  for (int n : {0, 5, 17, 30, 64, -12}) {
    Placed s = after_steps(n);
    double th = n * std::numbers::pi / 50;
    double qx = 20 * std::sin(th), qy = 20 * std::cos(th);
    double dx = qx - 0, dy = qy + 40, d = std::hypot(dx, dy);
    double ux = dx / d, uy = dy / d;
    double gx = qx + GetParam().along * ux + GetParam().across * uy;
    double gy = qy + GetParam().along * uy - GetParam().across * ux;
    EXPECT_NEAR(s.rod.gx, gx, 1e-3) << n;
    EXPECT_NEAR(s.rod.gy, gy, 1e-3) << n;
    EXPECT_NEAR(s.rod.ex, qx - 90 * ux, 1e-3) << n;
    EXPECT_NEAR(s.rod.ey, qy - 90 * uy, 1e-3) << n;
    // Pole: A + t (-u_y, u_x) on the line through C and Q: cross((A + t v), Q) = 0.
    double vx = -uy, vy = ux;
    double t = -(0 * qy - (-40) * qx) / (vx * qy - vy * qx);
    int iok = 0;
    float px = 0, py = 0;
    conchoid_pole(iok, px, py, s.phase, s.rod);
    ASSERT_GT(iok, 0) << n;
    EXPECT_NEAR(px, 0 + t * vx, 2e-3) << n;
    EXPECT_NEAR(py, -40 + t * vy, 2e-3) << n;
  }
}

INSTANTIATE_TEST_SUITE_P(Points, ConchoidPositions,
                         testing::Values(Offsets{0, 20}, Offsets{10, 20}, Offsets{-15, -40}));

TEST(Conchoid, StartPositionOfTheDefaults) {
  load_conchoid_defaults();
  Placed s = after_steps(0);
  EXPECT_FLOAT_EQ(s.rod.qy, 20.0f);
  EXPECT_FLOAT_EQ(s.rod.ey, -70.0f);
  EXPECT_FLOAT_EQ(s.rod.gx, 0.0f);
  EXPECT_FLOAT_EQ(s.rod.gy, 40.0f);
}

// With A on the circle the rod flips relative to Q - A as Q passes A, so the motion repeats only
// after two turns of Q: 200 steps in either direction return to the start, 100 do not.
TEST(Conchoid, AOnTheCircleRunsItsTwoTurnPeriod) {
  put_a_on_circle();
  mechanism.slot[6] = 10.0f;
  ASSERT_TRUE(conchoid_a_on_circle());
  Placed start = after_steps(0);
  for (int direction : {1, -1}) {
    Placed half = after_steps(100 * direction);
    EXPECT_GT(std::hypot(half.rod.gx - start.rod.gx, half.rod.gy - start.rod.gy), 10.0f);
    Placed full = after_steps(200 * direction);
    EXPECT_EQ(full.phase.counter, 0);
    EXPECT_FLOAT_EQ(full.phase.theta, 0.0f);
    EXPECT_NEAR(full.rod.gx, start.rod.gx, 1e-4);
    EXPECT_NEAR(full.rod.gy, start.rod.gy, 1e-4);
    EXPECT_NEAR(full.rod.ex, start.rod.ex, 1e-4);
    EXPECT_NEAR(full.rod.ey, start.rod.ey, 1e-4);
  }
}

// At every step of the period the rod passes through A, keeps its length and moves smoothly,
// also where Q passes through A (n = 50, 150) and the rod lies along the tangent.
TEST(Conchoid, RodStaysThroughAOverThePeriod) {
  put_a_on_circle();
  Placed s{};
  place_conchoid(s.phase, s.rod);
  ConchoidRod last = s.rod;
  for (int k = 1; k <= 200; ++k) {
    step_conchoid(s.phase, 1);
    place_conchoid(s.phase, s.rod);
    EXPECT_NEAR(line_distance(0.0f, -20.0f, s.rod.ex, s.rod.ey, s.rod.qx, s.rod.qy), 0.0f, 1e-3) << k;
    EXPECT_NEAR(distance_2d(s.rod.ex, s.rod.ey, s.rod.qx, s.rod.qy), 90.0f, 1e-3) << k;
    EXPECT_LT(distance_2d(s.rod.ex, s.rod.ey, last.ex, last.ey), 6.0f) << k;
    last = s.rod;
  }
  Placed at50 = after_steps(50);
  EXPECT_FLOAT_EQ(at50.rod.ex, -90.0f);
  EXPECT_FLOAT_EQ(at50.rod.ey, -20.0f);
  EXPECT_FLOAT_EQ(after_steps(150).rod.ex, 90.0f);
  EXPECT_FLOAT_EQ(after_steps(-50).rod.ex, 90.0f);
}

// Where Q passes through A the pole is the top of the circle, not the solver's crossing of two
// almost equal lines.
TEST(Conchoid, PoleWhereQPassesThroughA) {
  put_a_on_circle();
  for (int n : {50, 150, -50, -150}) {
    Placed s = after_steps(n);
    int iok = 0;
    float px = 0, py = 0;
    conchoid_pole(iok, px, py, s.phase, s.rod);
    EXPECT_EQ(iok, 1);
    EXPECT_FLOAT_EQ(px, 0.0f);
    EXPECT_FLOAT_EQ(py, 20.0f);
  }
}

// The angle is summed in single precision; it and the counter stay in step over several turns,
// forwards, backwards and to and fro.
TEST(Conchoid, AngleAndCounterStayInStep) {
  const double step = std::numbers::pi / 50;
  ConchoidPhase phase{};
  int position = 0;
  const int runs[] = {450, -730, 137, -37, 1000, -13, 260, -999};
  for (int run : runs) {
    int direction = run < 0 ? -1 : 1;
    for (int i = 0; i < std::abs(run); ++i) {
      step_conchoid(phase, direction);
      position += direction;
      double drift = std::remainder(phase.theta - position * step, 2 * std::numbers::pi);
      ASSERT_NEAR(drift, 0.0, 1e-4) << position;
      ASSERT_LT(std::fabs(phase.theta), 2 * std::numbers::pi);
      ASSERT_EQ(((phase.counter - position) % 200 + 200) % 200, 0) << position;
      ASSERT_LT(phase.n, 201);
    }
  }
}

// A on the circle, the point Q itself: at n = 50 the pole display marks the top of the circle
// and the construction draws the one diameter once; nothing is left in exclusive-or.
TEST(ConchoidMotion, PoleAndConstructionWhereQPassesThroughA) {
  start_topic_session("Right*50 Space Ins Left Left Enter");
  put_a_on_circle();
  mechanism.slot[7] = 0.0f;
  animate_conchoid_motion();
  std::vector<std::string> poles;
  for (const std::string& l : lines_of("GPM"))
    if (field(l, "m") == "s" && field(l, "c") == "5" && field(l, "mk") == "4") poles.push_back(l);
  ASSERT_EQ(poles.size(), 2u);  // the Space pass and the step back after the construction
  EXPECT_NE(poles[0].find(" 0,20"), std::string::npos) << poles[0];
  std::vector<std::string> pause1 = odd_xor(lines_before_key(53));
  EXPECT_EQ(count_if_field(pause1, "GPL", "lt", "3"), 1);
  EXPECT_EQ(count_if_field(pause1, "GFA", "c", "2"), 1);
  for (const std::string& l : odd_xor(all_lines())) EXPECT_EQ(field(l, "c"), "13") << l;
  EXPECT_EQ(count_if_field(all_lines(), "GFA", "c", "2"), 2);
}

// At n = 100 with A on the circle and G = Q there is no construction.
TEST(ConchoidMotion, NoConstructionAtTheTopWhenGIsQ) {
  start_topic_session("Right*100 Ins Enter");
  put_a_on_circle();
  mechanism.slot[7] = 0.0f;
  animate_conchoid_motion();
  EXPECT_EQ(count_if_field(all_lines(), "GFA", "c", "2"), 0);
  EXPECT_EQ(lines_of("GRQCH").size(), 102u);
}

// The envelope of a circle: the family stays in 15 until Space, then only contact points; the
// fixed parts are drawn again; on leaving the last position is drawn once more.
TEST(ConchoidMotion, FamilyOfCirclesAndContactPoints) {
  start_topic_session("Right*3 Space Right*2 Ins Right Right Enter");
  load_conchoid_defaults();
  mechanism.slot[8] = 10.0f;
  animate_conchoid_motion();
  std::vector<std::string> lines = all_lines();
  int family = 0;
  for (const std::string& l : lines_of("GPL"))
    if (field(l, "m") == "s" && field(l, "c") == "15" && field(l, "n") == "41") ++family;
  EXPECT_EQ(family, 3);
  std::vector<std::string> contacts;
  for (const std::string& l : lines_of("GPM"))
    if (field(l, "m") == "s" && field(l, "c") == "9" && field(l, "mk") == "4") contacts.push_back(l);
  EXPECT_EQ(contacts.size(), 2u * 4u);  // Space pass, two steps, the step after the construction
  EXPECT_EQ(count_if_field(lines_of("GDP"), "GDP", "m", "s"), 2);
  // Contact joints of the construction in the tangent colour, drawn and erased.
  EXPECT_EQ(count_if_field(lines, "GFA", "c", "14"), 4);
  for (const std::string& l : odd_xor(lines)) EXPECT_EQ(field(l, "c"), "13") << l;
}

TEST(ConchoidTopic, EnvelopeEntryOnceThereIsACircle) {
  start_topic_session("Enter + Enter Esc");
  run_conchoid_topic();
  EXPECT_FLOAT_EQ(mechanism.slot[8], 5.0f);
  EXPECT_NE(gks_test_trace().find("obálka kružnce"), std::string::npos);
  EXPECT_EQ(lines_of("GRQCH").size(), 4u);
}

}  // namespace
