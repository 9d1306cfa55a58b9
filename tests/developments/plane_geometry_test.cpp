// The plane constructions and the drawing routines of developments.
#include <gtest/gtest.h>

#include "developments_session.h"
#include "draw.h"
#include "drawing.h"
#include "gks.h"
#include "plane_geometry.h"

namespace {

// The known side is passed as both its ends and its length 10, between the two radii, so the
// length must agree with the ends. Left is seen going from (0,0) to (10,0), hence the positive
// height 10 * sqrt(3) / 2 = 8.660254.
TEST(TriangleVertex, ThirdVertexLeftOfTheKnownSide) {
  float x = 0, y = 0;
  construct_triangle_vertex(x, y, 10, 0, 0, 10, 10, 0, 10);
  EXPECT_NEAR(x, 5.0f, 1e-5f);
  EXPECT_NEAR(y, 8.660254f, 1e-5f);
}

// Three ways to fail: 4 + 4 falls short of 10, 1 + 10 falls short of 20, and coinciding centres
// give no direction. The exact comparison with -7 and 3 shows the outputs are not written at all.
TEST(TriangleVertex, SidesThatMakeNoTriangleLeaveThePoint) {
  struct Case {
    float r1, d, r2;
  } cases[] = {{4, 10, 4}, {1, 10, 20}, {3, 0, 3}};
  for (const Case& c : cases) {
    float x = -7, y = 3;
    construct_triangle_vertex(x, y, c.r1, 0, 0, c.d, c.d, 0, c.r2);
    EXPECT_EQ(x, -7.0f);
    EXPECT_EQ(y, 3.0f);
  }
}

// Half the centre distance is 4, so the height is sqrt(25 - 16) = 3.
TEST(CirclesBoth, LeftPointFirst) {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  intersect_circles_both(x1, y1, x2, y2, 0, 0, 5, 8, 0, 5);
  EXPECT_NEAR(x1, 4.0f, 1e-5f);
  EXPECT_NEAR(y1, 3.0f, 1e-5f);
  EXPECT_NEAR(x2, 4.0f, 1e-5f);
  EXPECT_NEAR(y2, -3.0f, 1e-5f);
}

// The line is a point (1,1) and a direction (2,0), not two points. The direction need not be of
// unit length: 8 / 4 = 2 steps of it lead to (5,1).
TEST(ProjectPoint, FootOfThePerpendicular) {
  float x = 0, y = 0;
  project_point_on_line(x, y, 1, 1, 2, 0, 5, 7);
  EXPECT_NEAR(x, 5.0f, 1e-6f);
  EXPECT_NEAR(y, 1.0f, 1e-6f);
}

// Here each line is given by two points. The second pair is parallel, y = x and y = x + 2, and
// must leave x and y as they were.
TEST(LinesPlain, MeetingPointOrUnchanged) {
  float x = 0, y = 0;
  intersect_lines_plain(x, y, 0, 0, 1, 1, 0, 2, 2, 0);
  EXPECT_NEAR(x, 1.0f, 1e-6f);
  EXPECT_NEAR(y, 1.0f, 1e-6f);
  x = 9, y = -9;
  intersect_lines_plain(x, y, 0, 0, 1, 1, 0, 2, 1, 3);
  EXPECT_EQ(x, 9.0f);
  EXPECT_EQ(y, -9.0f);
}

TEST(Drawing, FlatHollowRectangleIsALineAcross) {
  start_developments_session("");
  fill_box(-144, -80, 288, 0, 0, 0);
  EXPECT_EQ(lines_of("GFA").at(0), "GFA t=1 m=s c=0 is=0 n=4 -144,-80 144,-80 144,-80 -144,-80");
}

// The bare GPL afterwards sets no linetype itself, so its trace shows the one draw_segment left
// behind.
TEST(Drawing, SegmentLeavesTheLinetypeSolid) {
  start_developments_session("");
  draw_segment(0, 0, 10, 10, 2, 5);
  float px[2] = {0, 1}, py[2] = {0, 1};
  GPL(2, px, py);
  std::vector<std::string> gpl = lines_of("GPL");
  ASSERT_EQ(gpl.size(), 2u);
  EXPECT_EQ(field(gpl[0], "lt"), "2");
  EXPECT_EQ(field(gpl[0], "c"), "5");
  EXPECT_EQ(field(gpl[1], "lt"), "1");
}

// The last two arguments are the interior style, then the colour index.
TEST(Drawing, TriangleAndQuadInTheOrderGiven) {
  start_developments_session("");
  fill_triangle(1, 2, 3, 4, 5, 6, 1, 9);
  fill_quad(1, 2, 3, 4, 5, 6, 7, 8, 0, 4);
  std::vector<std::string> gfa = lines_of("GFA");
  ASSERT_EQ(gfa.size(), 2u);
  EXPECT_EQ(gfa[0], "GFA t=1 m=s c=9 is=1 n=3 1,2 3,4 5,6");
  EXPECT_EQ(gfa[1], "GFA t=1 m=s c=4 is=0 n=4 1,2 3,4 5,6 7,8");
}

}  // namespace
