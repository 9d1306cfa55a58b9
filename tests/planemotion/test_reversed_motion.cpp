// test_reversed_motion.cpp -- the reversed motion: the direct picture's joints against the slider
// crank's geometry, the held rod of the reversed picture, and Space twice giving the picture back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "gks.h"
#include "test_motion_scheme_trace.h"
#include "topics.h"

namespace {

constexpr int moving_colour = 13;  // xor_colour(10, 7)
constexpr int fixed_colour = 11;   // xor_colour(12, 7)
constexpr double step = 2 * std::numbers::pi / 100;

// The direct motion at step k, in double precision: B on the crank circle about O = (0, -20),
// C on the guide above O at 40 from B.
void direct(int k, Point& b, Point& c) {
  double psi = k * step;
  b = {30 * std::cos(psi), -20 + 30 * std::sin(psi)};
  c = {0, -20 + 30 * std::sin(psi) + std::sqrt(1600 - b.x * b.x)};
}

std::string keys(const char* key, int n) {
  return n == 0 ? std::string() : std::string(key) + "*" + std::to_string(n) + " ";
}

class ReversedMotionSteps : public ::testing::TestWithParam<int> {};

TEST_P(ReversedMotionSteps, DirectJointsFollowTheSliderCrank) {
  int k = GetParam();
  start_topic_session(keys(k < 0 ? "Left" : "Right", std::abs(k)) + "Enter");
  show_reversed_motion();
  // The last two moving joints drawn are B and C of the position that stays on screen.
  std::vector<Point> j = joint_centres(all_lines(), moving_colour);
  ASSERT_GE(j.size(), 2u);
  Point b{}, c{};
  direct(k, b, c);
  Point jb = j[j.size() - 2], jc = j.back();
  EXPECT_NEAR(jb.x, b.x, 1e-3);
  EXPECT_NEAR(jb.y, b.y, 1e-3);
  EXPECT_NEAR(jc.x, 0.0, 1e-3);
  EXPECT_NEAR(jc.y, c.y, 1e-3);
  // C stays on the drawn guide, from O up to 70 above it.
  EXPECT_GE(jc.y, -20 + 10 - 1e-3);
  EXPECT_LE(jc.y, -20 + 70 + 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Steps, ReversedMotionSteps, ::testing::Values(0, 1, 3, 25, 50, 75, 99, 101, -3));

TEST(ReversedMotion, FixedPartsOfTheDirectMotion) {
  start_topic_session("Enter");
  show_reversed_motion();
  std::vector<Point> j = joint_centres(all_lines(), fixed_colour);
  ASSERT_EQ(j.size(), 1u);
  EXPECT_NEAR(j[0].x, 0.0, 1e-4);
  EXPECT_NEAR(j[0].y, -20.0, 1e-4);
  std::string trace = gks_test_trace();
  EXPECT_NE(trace.find("GPL t=1 m=x c=11 lt=1 n=2 0,-20 0,50"), std::string::npos);
  EXPECT_NE(trace.find("\" VRATNÝ POHYB\""), std::string::npos);
}

TEST(ReversedMotion, ReversedMotionHoldsTheRodAndMovesTheFrame) {
  start_topic_session("Right*5 Space Right*7 Enter");
  show_reversed_motion();
  Point b{}, c{};
  direct(5, b, c);
  // The held rod: joints at B and C of step 5 in the fixed colour, drawn once and kept.
  std::vector<std::string> lines = all_lines();
  std::vector<Point> held = joint_centres(odd_xor(lines), fixed_colour);
  ASSERT_EQ(held.size(), 2u);
  for (const Point& p : held) {
    bool at_b = std::hypot(p.x - b.x, p.y - b.y) < 1e-3;
    bool at_c = std::hypot(p.x - c.x, p.y - c.y) < 1e-3;
    EXPECT_TRUE(at_b || at_c) << p.x << "," << p.y;
  }
  // The moving frame: O stays 30 from the held B, and its guide runs through the held C.
  std::vector<Point> moving = joint_centres(odd_xor(lines), moving_colour);
  ASSERT_EQ(moving.size(), 1u);
  Point o = moving[0];
  EXPECT_NEAR(std::hypot(o.x - b.x, o.y - b.y), 30.0, 1e-3);
  EXPECT_GT(std::hypot(o.x, o.y + 20), 1.0);  // the frame has left its direct place
  std::string guide;
  for (const std::string& l : odd_xor(lines))
    if (l.rfind("GPL ", 0) == 0 && field(l, "c") == std::to_string(moving_colour) && field(l, "n") == "2")
      guide = l;
  ASSERT_FALSE(guide.empty());
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::sscanf(guide.c_str() + guide.find(" n=2 ") + 5, "%f,%f %f,%f", &x1, &y1, &x2, &y2);
  double cross = (x2 - x1) * (c.y - y1) - (y2 - y1) * (c.x - x1);
  EXPECT_NEAR(cross / std::hypot(x2 - x1, y2 - y1), 0.0, 1e-3);
}

TEST(ReversedMotion, SpaceTwiceGivesThePictureBack) {
  const char* scripts[] = {"Right*5 Space Space Enter", "Right*5 Space Right*3 Left*3 Space Enter",
                           "Right*5 Space Space Space Space Enter"};
  start_topic_session("Right*5 Enter");
  show_reversed_motion();
  std::vector<std::uint8_t> expected = picture_copy();
  for (const char* script : scripts) {
    start_topic_session(script);
    show_reversed_motion();
    EXPECT_TRUE(picture_copy() == expected) << script;
  }
  // One Space alone does change it: the planes swap their colours.
  start_topic_session("Right*5 Space Enter");
  show_reversed_motion();
  EXPECT_FALSE(picture_copy() == expected);
}

TEST(ReversedMotion, EnterAndEscLeaveInOverwriteMode) {
  for (const char* script : {"Right Enter", "Right Esc"}) {
    start_topic_session(script);
    show_reversed_motion();
    EXPECT_EQ(set_write_mode(3), 3) << script;
    EXPECT_EQ(lines_of("GRQCH").size(), 2u) << script;
  }
}

}  // namespace
