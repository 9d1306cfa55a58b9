// test_slider_crank.cpp -- the slider crank: crank end, slider and pole against the formulas, the
// drawn joints of the motion, the set-up's limits, G's joint, the two loops, the Insert
// construction and the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "gks.h"
#include "records.h"
#include "run_planemotion.h"
#include "slider_crank.h"
#include "test_motion_scheme_trace.h"
#include "topics.h"

namespace {

constexpr int moving_colour = 13;  // xor_colour(10, 7)
constexpr double step = 2 * std::numbers::pi / 200;

std::vector<Point> moving_joints(const std::vector<std::string>& lines) {
  return joint_centres(lines, moving_colour);
}

struct Expected {
  Point k, s, g, pole;
};

// The mechanism at crank angle beta in double precision, from the slots.
Expected expected_at(double beta) {
  const float* m = mechanism.slot;
  double h = segment.slot[2], l = m[4];
  Expected e{};
  e.k = {m[1] + m[3] * std::cos(beta), m[2] + m[3] * std::sin(beta)};
  e.s = {e.k.x + std::sqrt(l * l - (h - e.k.y) * (h - e.k.y)), h};
  double ux = (e.k.x - e.s.x) / l, uy = (e.k.y - e.s.y) / l;
  e.g = {e.k.x + m[5] * ux + m[6] * uy, e.k.y + m[5] * uy - m[6] * ux};
  // The crank line through O and K meets the vertical through S.
  double t = (e.s.x - m[1]) / (e.k.x - m[1]);
  e.pole = {e.s.x, m[2] + t * (e.k.y - m[2])};
  return e;
}

TEST(SliderCrankGeometry, SliderStaysOnItsLine) {
  load_crank_defaults();
  for (float h : {0.0f, 20.0f, -47.5f}) {
    segment.slot[2] = h;
    for (int n : {0, 5, 37, 100, 163, -40}) {
      double beta = 5 * step - n * step;
      CrankPosition p{};
      int iok = 0;
      place_crank(iok, static_cast<float>(beta), p);
      ASSERT_GT(iok, 0);
      Expected e = expected_at(beta);
      EXPECT_NEAR(p.kx, e.k.x, 1e-4) << h << " " << n;
      EXPECT_NEAR(p.ky, e.k.y, 1e-4) << h << " " << n;
      EXPECT_NEAR(p.sx, e.s.x, 1e-3) << h << " " << n;
      EXPECT_EQ(p.sy, h) << n;
      EXPECT_GT(p.sx, p.kx) << n;  // the slider to the right
      EXPECT_NEAR(p.gx, e.g.x, 1e-3) << h << " " << n;
      EXPECT_NEAR(p.gy, e.g.y, 1e-3) << h << " " << n;
      float px = 0, py = 0;
      crank_pole(iok, px, py, p);
      if (std::fabs(e.k.x - mechanism.slot[1]) < 1.0) continue;  // crank nearly upright
      EXPECT_GT(iok, 0);
      EXPECT_NEAR(px, e.pole.x, 1e-3) << h << " " << n;
      EXPECT_NEAR(py, e.pole.y, 1e-2 * std::max(1.0, std::fabs(e.pole.y) / 100)) << h << " " << n;
    }
  }
}

class SliderCrankMotionSteps : public ::testing::TestWithParam<int> {};

// The motion after a set-up that lifts the slider line to 5: the last joints drawn are S, K, G.
TEST_P(SliderCrankMotionSteps, DrawnJointsFollowTheMechanism) {
  int n = GetParam();
  std::string keys = n > 0 ? "Right*" + std::to_string(n) : n < 0 ? "Left*" + std::to_string(-n) : "";
  start_topic_session("Enter 8 8 Enter Enter " + keys + " Enter Esc");
  run_crank_topic();
  std::vector<Point> j = moving_joints(lines_before_key(6 + std::abs(n)));
  ASSERT_GE(j.size(), 3u);
  Point s = j[j.size() - 3], k = j[j.size() - 2], g = j.back();
  Expected e = expected_at(5 * step - n * step);
  EXPECT_NEAR(s.y, 5.0, 1e-3);
  EXPECT_NEAR(s.x, e.s.x, 1e-3);
  EXPECT_NEAR(std::hypot(k.x + 30, k.y), 30.0, 1e-3);
  EXPECT_NEAR(k.x, e.k.x, 1e-3);
  EXPECT_NEAR(k.y, e.k.y, 1e-3);
  EXPECT_NEAR(g.x, e.g.x, 1e-3);
  EXPECT_NEAR(g.y, e.g.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Steps, SliderCrankMotionSteps, ::testing::Values(0, 1, 12, 50, 120, -9));

TEST(SliderCrankSetup, SliderLineLimits) {
  struct Case {
    const char* script;
    float h;
    int bells;
  };
  const Case cases[] = {{"8*19 8 8 Enter", 47.5f, 2}, {"2*20 Enter", -47.5f, 1}, {"+ - + Enter", 0.0f, 0}};
  for (const Case& c : cases) {
    start_topic_session(c.script);
    load_crank_defaults();
    define_crank_mechanism();
    EXPECT_FLOAT_EQ(segment.slot[2], c.h) << c.script;
    EXPECT_EQ(lines_of("BELL").size(), static_cast<std::size_t>(c.bells)) << c.script;
  }
  // + and - change nothing and draw nothing.
  start_topic_session("Enter");
  load_crank_defaults();
  define_crank_mechanism();
  std::size_t plain = all_lines().size();
  start_topic_session("+ - Enter");
  load_crank_defaults();
  define_crank_mechanism();
  EXPECT_EQ(all_lines().size(), plain + 2);  // only the two key answers
}

// G has a joint of its own unless it lies on the rod at K or at S.
TEST(SliderCrankSetup, GeneratingPointJoint) {
  struct Case {
    const char* script;
    float along, across;
    std::size_t joints;
  };
  const Case cases[] = {
      {"Enter", -40.0f, 10.0f, 3},
      {"Left*8 Enter", 0.0f, 10.0f, 3},
      {"Left*8 Down*2 Enter", 0.0f, 0.0f, 2},
      {"Right*8 Enter", -80.0f, 10.0f, 3},
      {"Right*8 Down*2 Enter", -80.0f, 0.0f, 2},
      {"Down*2 Enter", -40.0f, 0.0f, 3},
      {"Left*10 Down*2 Enter", 10.0f, 0.0f, 3},
  };
  for (const Case& c : cases) {
    start_topic_session(c.script);
    load_crank_defaults();
    define_crank_mechanism();
    EXPECT_FLOAT_EQ(mechanism.slot[5], c.along) << c.script;
    EXPECT_FLOAT_EQ(mechanism.slot[6], c.across) << c.script;
    EXPECT_EQ(moving_joints(odd_xor(all_lines())).size(), c.joints) << c.script;
  }
}

TEST(SliderCrankSetup, SegmentLoop) {
  start_topic_session("Tab Left Right*3 Up Down Enter");
  load_crank_defaults();
  define_crank_mechanism();
  EXPECT_FLOAT_EQ(mechanism.slot[7], 7.5f);
  EXPECT_EQ(generator.slot[1], 1);
  EXPECT_EQ(crank_motion_kind(), 4);
  EXPECT_TRUE(lines_of("BELL").empty());
  // Left there: the joints at K and S and the extended rod.
  std::vector<std::string> left = odd_xor(all_lines());
  EXPECT_EQ(moving_joints(left).size(), 2u);
}

TEST(SliderCrankSetup, TabAndBackLeavesThePointFigureOnly) {
  start_topic_session("8*2 Up Enter");
  load_crank_defaults();
  define_crank_mechanism();
  std::vector<std::uint8_t> expected = picture_copy();
  for (const char* script :
       {"8*2 Up Tab Tab Enter", "8*2 Tab Right*2 Tab Up Enter", "Tab Tab 8*2 Tab Tab Up Esc"}) {
    start_topic_session(script);
    load_crank_defaults();
    define_crank_mechanism();
    EXPECT_TRUE(picture_copy() == expected) << script;
    EXPECT_EQ(generator.slot[1], 0) << script;
  }
}

TEST(SliderCrankMotion, PolesLieOnTheCrankLine) {
  start_topic_session("Enter Enter Enter Space Right*4 Enter Esc");
  run_crank_topic();
  std::vector<Point> poles;
  for (const std::string& l : lines_of("GPM")) {
    if (field(l, "m") != "s" || field(l, "c") != "5" || field(l, "sc") != "1") continue;
    poles.push_back(line_points(l)[0]);
  }
  ASSERT_EQ(poles.size(), 5u);
  for (std::size_t j = 0; j < poles.size(); ++j) {
    Expected e = expected_at(5 * step - static_cast<double>(j) * step);
    EXPECT_NEAR(poles[j].x, e.pole.x, 1e-3) << j;
    EXPECT_NEAR(poles[j].y, e.pole.y, 1e-2) << j;
  }
}

}  // namespace
