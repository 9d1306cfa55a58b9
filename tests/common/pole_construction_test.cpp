// pole_construction_test.cpp -- the tangent and the contact points found through the pole, as
// traced: which lines and joints, where, and nothing where the construction is undetermined.
#include "pole_construction.h"

#include <gtest/gtest.h>

#include "gks.h"
#include "trace_reading.h"

namespace {

// Two different values, so the trace shows which one a line took: 9 appears on the thin normals
// (lt=3), 14 on the tangent and the joints.
constexpr PoleConstructionColours colours_of_test{9, 14};

// Opens a session without scripted keys for each test. Within a test the trace keeps growing, so
// it is cleared between constructions wherever the next check looks at all of it.
class PoleConstruction : public testing::Test {
 protected:
  void SetUp() override { start_session(""); }
  void TearDown() override { close_graphics(); }
};

// The normal from the pole (0,0) to G = (30,40) is 50 long with unit vector (0.6, 0.8). Its
// perpendicular (-0.8, 0.6) times 20 is (-16, 12), which gives the ends (14,52) and (46,28).
TEST_F(PoleConstruction, TangentIsTheNormalAndItsPerpendicularThroughG) {
  construct_point_tangent(0, 0, 30, 40, colours_of_test);
  std::vector<std::string> lines = lines_of("GPL");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "GPL t=1 m=s c=9 lt=3 n=2 0,0 30,40");
  // half length 20 across the normal at G
  EXPECT_EQ(lines[1], "GPL t=1 m=s c=14 lt=1 n=2 14,52 46,28");
  gks_test_clear_trace();
  construct_point_tangent(5, 5, 5, 5, colours_of_test);
  EXPECT_TRUE(all_lines().empty()) << "G at the pole";
}

// The line through the pole and the centre (30,0) meets the circle of radius 10 at x = 20 and 40.
// From outside, one normal to the far point covers both; from inside it runs from contact to
// contact. A pole at the centre leaves the direction open, so nothing is drawn.
TEST_F(PoleConstruction, CircleContactFromOutsideAndFromInside) {
  construct_circle_contact(0, 0, 30, 0, 10, colours_of_test);
  std::vector<Point> joints = joint_centres(all_lines(), 14);
  ASSERT_EQ(joints.size(), 2u);
  EXPECT_NEAR(joints[0].x, 20, 1e-3);
  EXPECT_NEAR(joints[1].x, 40, 1e-3);
  EXPECT_EQ(lines_with("GPL t=1 m=s c=9 lt=3"),
            (std::vector<std::string>{"GPL t=1 m=s c=9 lt=3 n=2 0,0 40,0"}));
  gks_test_clear_trace();
  construct_circle_contact(25, 0, 30, 0, 10, colours_of_test);  // the pole inside: only across
  EXPECT_EQ(lines_with("GPL t=1 m=s c=9 lt=3"),
            (std::vector<std::string>{"GPL t=1 m=s c=9 lt=3 n=2 20,0 40,0"}));
  gks_test_clear_trace();
  construct_circle_contact(30, 0, 30, 0, 10, colours_of_test);
  EXPECT_TRUE(all_lines().empty()) << "G at the pole";
}

TEST_F(PoleConstruction, SegmentFootWithinTheSegmentOrOnItsLine) {
  construct_segment_contact(0, 10, -5, 0, 5, 0, foot_on_segment, colours_of_test);
  EXPECT_EQ(joint_centres(all_lines(), 14).size(), 1u);
  EXPECT_EQ(lines_with("GPL t=1 m=s c=9 lt=3"),
            (std::vector<std::string>{"GPL t=1 m=s c=9 lt=3 n=2 0,10 0,0"}));
  gks_test_clear_trace();
  // The foot (20,0) lies beyond the end x = 5, so the two modes differ: foot_on_segment draws
  // nothing, foot_on_line draws the normal.
  construct_segment_contact(20, 10, -5, 0, 5, 0, foot_on_segment, colours_of_test);
  EXPECT_TRUE(all_lines().empty()) << "the foot beyond the segment's end";
  construct_segment_contact(20, 10, -5, 0, 5, 0, foot_on_line, colours_of_test);
  EXPECT_EQ(lines_with("GPL t=1 m=s c=9 lt=3"),
            (std::vector<std::string>{"GPL t=1 m=s c=9 lt=3 n=2 20,10 20,0"}));
  gks_test_clear_trace();
  // Pole and foot coincide, so the normal would have no length and is left out, while the contact
  // itself still exists.
  construct_segment_contact(3, 0, -5, 0, 5, 0, foot_on_segment, colours_of_test);
  EXPECT_TRUE(lines_with("GPL t=1 m=s c=9").empty()) << "the pole on the segment: the joint alone";
  EXPECT_EQ(joint_centres(all_lines(), 14).size(), 1u);
  gks_test_clear_trace();
  construct_segment_contact(3, 4, 1, 1, 1, 1, foot_on_line, colours_of_test);
  EXPECT_TRUE(all_lines().empty()) << "a segment of no length";
}

// The circle gives two marks, the segment mode none for a foot outside, the line mode one. The
// total of 3 therefore proves that the middle call stayed silent.
TEST_F(PoleConstruction, ContactPointsMarkedAlone) {
  mark_circle_contact(0, 0, 30, 0, 10, 6);
  mark_segment_contact(20, 10, -5, 0, 5, 0, foot_on_segment, 6);
  mark_segment_contact(20, 10, -5, 0, 5, 0, foot_on_line, 6);
  std::vector<std::string> marks = lines_of("GPM");
  ASSERT_EQ(marks.size(), 3u);
  EXPECT_EQ(trace_points(marks[0]), "20,0");
  EXPECT_EQ(trace_points(marks[1]), "40,0");
  EXPECT_EQ(trace_points(marks[2]), "20,0");
}

}  // namespace
