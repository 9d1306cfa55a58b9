// test_elliptic.cpp -- the elliptic motion: the bar's ends on their guides and the pole against
// the formulas, the drawn joints of the motion, the set-up's limits and loops, the Insert
// construction and the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "elliptic.h"
#include "gks.h"
#include "records.h"
#include "run_planemotion.h"
#include "test_motion_scheme_trace.h"
#include "topics.h"

namespace {

constexpr int moving_colour = 13;  // xor_colour(10, 7)
constexpr double step = 2 * std::numbers::pi / 200;

// Centres of the joints (12-gons) drawn in the moving colour among the lines, in drawing order.
std::vector<Point> moving_joints(const std::vector<std::string>& lines) {
  return joint_centres(lines, moving_colour);
}

void load_with_angle(float alpha) {
  load_elliptic_defaults();
  mechanism.slot[2] = alpha;
  mechanism.slot[3] = elliptic_cotangent(alpha);
  mechanism.slot[4] = static_cast<float>(step);
}

TEST(EllipticGeometry, EndsStayOnTheirGuides) {
  for (float alpha : {0.7853982f, 1.2f, 2.3f, 1.5707964f}) {
    load_with_angle(alpha);
    for (int n : {0, 1, 17, 50, 100, 150, -23}) {
      double phi = std::numbers::pi / 2 - n * step;
      EllipticPosition p{};
      place_elliptic_bar(static_cast<float>(phi), p);
      EXPECT_EQ(p.ay, 0.0f) << n;
      // B on the line through the origin at alpha, |AB| = l.
      EXPECT_NEAR(p.by * std::cos(alpha) - p.bx * std::sin(alpha), 0.0, 1e-4) << alpha << " " << n;
      EXPECT_NEAR(std::hypot(p.bx - p.ax, p.by - p.ay), 60.0, 1e-4) << n;
      EXPECT_NEAR(p.by, 60 * std::sin(phi), 1e-4) << n;
      // G = B + slot7 e + slot6 (-sin phi, cos phi).
      EXPECT_NEAR(p.gx, p.bx - 30 * std::cos(phi) - 10 * std::sin(phi), 1e-4) << n;
      EXPECT_NEAR(p.gy, p.by - 30 * std::sin(phi) + 10 * std::cos(phi), 1e-4) << n;
      int iok = 0;
      float px = 0, py = 0;
      elliptic_pole(iok, px, py, p);
      EXPECT_GT(iok, 0);
      EXPECT_NEAR(px, p.ax, 1e-3) << n;
      EXPECT_NEAR((px - p.bx) * std::cos(alpha) + (py - p.by) * std::sin(alpha), 0.0, 1e-3) << n;
    }
  }
}

TEST(EllipticGeometry, StartPositionAndRightAngle) {
  load_with_angle(0.7853982f);
  EllipticPosition p{};
  place_elliptic_bar(1.5707964f, p);
  EXPECT_NEAR(p.ax, 60.0f, 1e-4);
  EXPECT_NEAR(p.bx, 60.0f, 1e-4);
  EXPECT_NEAR(p.by, 60.0f, 1e-4);
  EXPECT_NEAR(p.gx, 50.0f, 1e-4);  // (B_x - slot6, B_y + slot7)
  EXPECT_NEAR(p.gy, 30.0f, 1e-4);
  EXPECT_EQ(elliptic_cotangent(1.5707964f + 0.003f), 0.0f);
  EXPECT_NE(elliptic_cotangent(1.5707964f + 0.004f), 0.0f);
}

class EllipticMotionSteps : public ::testing::TestWithParam<int> {};

// The motion from the set-up's defaults: after n steps the last joints drawn are A, B and G.
TEST_P(EllipticMotionSteps, DrawnJointsFollowTheGuides) {
  int n = GetParam();
  std::string keys = n > 0 ? "Right*" + std::to_string(n) : n < 0 ? "Left*" + std::to_string(-n) : "";
  start_topic_session("Enter Enter Enter " + keys + " Enter Esc");
  run_elliptic_topic();
  std::vector<Point> j = moving_joints(lines_before_key(4 + std::abs(n)));
  ASSERT_GE(j.size(), 3u);
  Point a = j[j.size() - 3], b = j[j.size() - 2], g = j.back();
  double phi = std::numbers::pi / 2 - n * step;
  EXPECT_NEAR(a.y, 0.0, 1e-3);
  EXPECT_NEAR(b.x, b.y, 1e-3);  // the second guide at 45 degrees
  EXPECT_NEAR(b.y, 60 * std::sin(phi), 1e-3);
  EXPECT_NEAR(a.x, b.x - 60 * std::cos(phi), 1e-3);
  EXPECT_NEAR(g.x, b.x - 30 * std::cos(phi) - 10 * std::sin(phi), 1e-3);
  EXPECT_NEAR(g.y, b.y - 30 * std::sin(phi) + 10 * std::cos(phi), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Steps, EllipticMotionSteps, ::testing::Values(0, 1, 5, 40, 100, -7));

TEST(EllipticSetup, SecondGuideTurnsWithinTheDrawnGuide) {
  struct Case {
    const char* script;
    int steps;  // angle steps up from 45 degrees
    int bells;
  };
  // |sin alpha| >= 0.6: from 45 degrees at most 4 steps of 1.8 down and 54 up.
  const Case cases[] = {{"6*6 Enter", -4, 2}, {"4*56 Enter", 54, 2}, {"4*3 6*3 Enter", 0, 0}};
  for (const Case& c : cases) {
    start_topic_session(c.script);
    load_elliptic_defaults();
    define_elliptic_motion();
    EXPECT_NEAR(mechanism.slot[2], std::numbers::pi / 4 + c.steps * step, 1e-5) << c.script;
    EXPECT_EQ(lines_of("BELL").size(), static_cast<std::size_t>(c.bells)) << c.script;
    EXPECT_GE(std::fabs(std::sin(mechanism.slot[2])), 0.6f) << c.script;
  }
  start_topic_session("4*25 Enter");
  load_elliptic_defaults();
  define_elliptic_motion();
  EXPECT_EQ(mechanism.slot[3], 0.0f);  // the bar starts on the y axis
}

TEST(EllipticSetup, PointRadiusAndSegment) {
  struct Case {
    const char* script;
    float across, along, radius, extension;
    int kind;
  };
  const Case cases[] = {
      {"Right Up*2 Enter", 7.5f, -25.0f, 0.0f, 0.0f, 2},
      {"- + + - Enter", 10.0f, -30.0f, 2.5f, 0.0f, 3},  // a radius below 0 is refused silently
      {"Tab Down Up*3 Down Enter", 10.0f, -30.0f, 0.0f, 5.0f, 4},
      {"Tab Enter", 10.0f, -30.0f, 0.0f, 0.0f, 4},  // the bar itself envelops
      {"Tab Up*2 Tab Esc", 10.0f, -30.0f, 0.0f, 5.0f, 2},
  };
  for (const Case& c : cases) {
    start_topic_session(c.script);
    load_elliptic_defaults();
    define_elliptic_motion();
    EXPECT_FLOAT_EQ(mechanism.slot[6], c.across) << c.script;
    EXPECT_FLOAT_EQ(mechanism.slot[7], c.along) << c.script;
    EXPECT_FLOAT_EQ(mechanism.slot[8], c.radius) << c.script;
    EXPECT_FLOAT_EQ(mechanism.slot[9], c.extension) << c.script;
    EXPECT_EQ(elliptic_motion_kind(), c.kind) << c.script;
    EXPECT_TRUE(lines_of("BELL").empty()) << c.script;
  }
}

// Tab to the segment loop and back erases each loop's figure, so nothing is left over.
TEST(EllipticSetup, TabAndBackLeavesThePointFigureOnly) {
  start_topic_session("+ + Enter");
  load_elliptic_defaults();
  define_elliptic_motion();
  std::vector<std::uint8_t> expected = picture_copy();
  for (const char* script :
       {"+ + Tab Tab Enter", "+ + Tab Up*3 Tab Tab Down*3 Tab Enter", "Tab Tab + + Enter"}) {
    start_topic_session(script);
    load_elliptic_defaults();
    define_elliptic_motion();
    EXPECT_TRUE(picture_copy() == expected) << script;
  }
}

TEST(EllipticMotion, ContactPointsOfTheCircleLieOnIt) {
  start_topic_session("Enter + + + + Enter Enter Space Right*5 Enter Esc");
  run_elliptic_topic();
  std::vector<Point> marks;
  for (const std::string& l : lines_of("GPM")) {
    if (field(l, "m") != "s" || field(l, "c") != "9" || field(l, "mk") != "4") continue;
    marks.push_back(line_points(l)[0]);
  }
  // Two per position shown with the display on (the start position and five steps), each at the
  // circle's radius from G, on either side of it.
  ASSERT_EQ(marks.size(), 12u);
  for (std::size_t j = 0; j < marks.size(); j += 2) {
    EllipticPosition p{};
    place_elliptic_bar(static_cast<float>(std::numbers::pi / 2 - (j / 2) * step), p);
    EXPECT_NEAR(std::hypot(marks[j].x - p.gx, marks[j].y - p.gy), 10.0, 1e-3) << j;
    EXPECT_NEAR((marks[j].x + marks[j + 1].x) / 2, p.gx, 1e-3) << j;
    EXPECT_NEAR((marks[j].y + marks[j + 1].y) / 2, p.gy, 1e-3) << j;
  }
}

TEST(EllipticTopic, SubMenuFollowsTheGeneratingFigure) {
  struct Case {
    const char* script;
    const char* entry;
  };
  const Case cases[] = {{"Enter Enter Esc", "\"Pohyb -> trajektorie\""},
                        {"Enter + Enter Esc", "\"Pohyb -> obálka kružnce\""},
                        {"Enter Tab Enter Esc", "\"Pohyb -> obálka úsečky\""}};
  for (const Case& c : cases) {
    start_topic_session(c.script);
    run_elliptic_topic();
    EXPECT_NE(gks_test_trace().find(c.entry), std::string::npos) << c.script;
  }
}

}  // namespace
