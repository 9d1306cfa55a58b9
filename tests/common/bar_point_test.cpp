// bar_point_test.cpp -- the point carried by a bar, what is drawn with it, and the perpendicular.
#include <gtest/gtest.h>

#include "draw.h"
#include "geometry.h"
#include "gks.h"
#include "trace_reading.h"

namespace {

constexpr float tol = 1e-5f;

class BarPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    start_session("");
    last_bar_point = BarPoint{};
  }
  void TearDown() override {
    close_graphics();
    perpendicular_min_length = 1e-9f;
  }
};

TEST_F(BarPointTest, ComputesAlongAndLeftOfTheBar) {
  // Bar from (1,1) to (4,5): length 5, u = (0.6, 0.8), left normal (-0.8, 0.6).
  struct Case {
    float a, b, x, y;
  } cases[] = {{0, 0, 1, 1}, {5, 0, 4, 5}, {10, 0, 7, 9}, {-5, 0, -2, -3}, {0, 5, -3, 4}, {5, -5, 8, 2}};
  for (const Case& c : cases) {
    float xp = 0, yp = 0;
    bar_point(0, xp, yp, c.a, c.b, 1, 1, 4, 5, 3);
    EXPECT_NEAR(xp, c.x, tol) << c.a << "," << c.b;
    EXPECT_NEAR(yp, c.y, tol) << c.a << "," << c.b;
    EXPECT_EQ(last_bar_point.x, xp);
    EXPECT_EQ(last_bar_point.y, yp);
    EXPECT_NEAR(last_bar_point.d, 5.0f, tol);
  }
  EXPECT_TRUE(all_lines().empty());  // mode 0 draws nothing
}

TEST_F(BarPointTest, PiecesAndJointsByPositionOfThePoint) {
  // Bar (0,0)-(10,0); pieces are GPL lines, each joint one GFA.
  struct Case {
    float a, b;
    std::size_t lines, joints;
    const char* first_line;
  } cases[] = {
      {0, 0, 1, 2, "0,0 10,0"},          // at P1: only the bar and its joints
      {5, 0, 1, 3, "0,0 10,0"},          // on the bar: own joint
      {10, 0, 1, 2, "0,0 10,0"},         // at P2: shares P2's joint
      {10.05f, 0, 1, 2, "0,0 10.05,0"},  // beyond P2 but within 0.1: extends the bar, no own joint
      {15, 0, 1, 3, "0,0 15,0"},         // beyond P2: the bar extended to the point
      {-4, 0, 1, 3, "-4,0 10,0"},        // before P1: from the point to P2
      {3, 4, 3, 3, "3,4 10,0"},          // off the bar: a rigid triangle
  };
  for (const Case& c : cases) {
    gks_test_clear_trace();
    float xp = 0, yp = 0;
    bar_point(1, xp, yp, c.a, c.b, 0, 0, 10, 0, 12);
    auto lines = lines_of("GPL");
    EXPECT_EQ(lines.size(), c.lines) << c.a << "," << c.b;
    EXPECT_EQ(lines_of("GFA").size(), c.joints) << c.a << "," << c.b;
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(trace_points(lines[0]), c.first_line) << c.a << "," << c.b;
    for (const std::string& line : lines) EXPECT_EQ(field(line, "c"), "12");
  }
}

TEST_F(BarPointTest, ZeroLengthBarComputesAndDrawsNothing) {
  float xp = 0, yp = 0;
  bar_point(1, xp, yp, 3, 4, 0, 0, 10, 0, 12);
  gks_test_clear_trace();
  float xq = 77, yq = 88;
  bar_point(1, xq, yq, 3, 4, 2, 2, 2, 2, 12);
  EXPECT_EQ(xq, 77.0f);
  EXPECT_EQ(yq, 88.0f);
  EXPECT_EQ(last_bar_point.d, 0.0f);
  // The erasing call of the pair draws nothing either.
  bar_point(2, xq, yq, 3, 4, 2, 2, 2, 2, 12);
  EXPECT_TRUE(all_lines().empty());
}

TEST_F(BarPointTest, ModeTwoRedrawsTheStoredPoint) {
  float xp = 0, yp = 0;
  bar_point(1, xp, yp, 3, 4, 0, 0, 10, 0, 12);
  std::string drawn = gks_test_trace();
  gks_test_clear_trace();
  float xq = 0, yq = 0;
  bar_point(2, xq, yq, 3, 4, 0, 0, 10, 0, 12);
  EXPECT_EQ(gks_test_trace(), drawn);
}

TEST_F(BarPointTest, DrawnAndErasedInExclusiveOrLeavesThePicture) {
  fill_drawing_area(7);
  auto before = picture_copy();
  set_write_mode(6);
  float xp = 0, yp = 0;
  bar_point(1, xp, yp, 20, 15, -30, -10, 20, 5, xor_colour(12, 7));
  EXPECT_NE(picture_copy(), before);
  bar_point(2, xp, yp, 20, 15, -30, -10, 20, 5, xor_colour(12, 7));
  set_write_mode(3);
  EXPECT_EQ(picture_copy(), before);
}

TEST_F(BarPointTest, PerpendicularThroughTheSecondPoint) {
  draw_perpendicular(0, 0, 10, 0, 5);
  draw_perpendicular(3, 3, 3, 7, 5);
  auto lines = lines_of("GPL");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(trace_points(lines[0]), "10,20 10,-20");
  EXPECT_EQ(trace_points(lines[1]), "-17,7 23,7");
  EXPECT_EQ(field(lines[0], "lt"), "1");
  EXPECT_EQ(field(lines[0], "c"), "5");
}

TEST_F(BarPointTest, PerpendicularOnTooShortABaseDrawsNothing) {
  struct Case {
    float min_length, base;
    std::size_t lines;
  } cases[] = {{1e-9f, 0, 0}, {1e-9f, 1e-6f, 1}, {1e-5f, 1e-6f, 0}, {1e-5f, 1e-3f, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    gks_test_clear_trace();
    perpendicular_min_length = c.min_length;
    draw_perpendicular(1, 1, 1 + c.base, 1, 5);
    EXPECT_EQ(lines_of("GPL").size(), c.lines) << c.min_length << " " << c.base;
  }
}

}  // namespace
