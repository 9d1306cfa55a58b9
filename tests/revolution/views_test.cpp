// views_test.cpp -- axonometry C, its direction of view, the plane distances, the turn about the
// axis, and the drawing primitives of the three images as traced.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gks.h"
#include "records.h"
#include "revolution_session.h"
#include "view_drawing.h"
#include "views.h"

namespace {

// Checks the mapping from space to the three images and the primitives that draw in them. The
// numeric tests call the projection, triple product, distance and rotation functions directly,
// while the drawing tests start a session, draw, and read the primitives back from the trace. With
// the shared view origins, a point (x, y, z) appears at (-60 - x, -45 - y) in plan and (-60 - x,
// -5 + z) in elevation. The trace accumulates, so it is cleared between two figures of one test
// wherever lines are counted or picked by index.
TEST(AxonometryC, ImagesOfKnownPoints) {
  set_segment_view_origins();
  EXPECT_FLOAT_EQ(axonometry_c_u(0, 0), 60);
  EXPECT_FLOAT_EQ(axonometry_c_v(0, 0, 0), -30);
  EXPECT_FLOAT_EQ(axonometry_c_u(10, 0), 60 - 7.66044f);
  EXPECT_FLOAT_EQ(axonometry_c_u(0, 10), 60 + 6.42788f);
  // Each coordinate adds its own term: 10 * 0.219846 and 20 * 0.262003 lower the image, 30 *
  // 0.939693 raises it.
  EXPECT_FLOAT_EQ(axonometry_c_v(10, 20, 30), -30 - 2.19846f - 5.24006f + 28.19079f);
  // A length, not a position: 80 * 0.939693 without the origin's -30.
  EXPECT_FLOAT_EQ(axonometry_c_height(80), 75.17544f);
}

TEST(AxonometryC, TripleProductOfKnownVectors) {
  // x cross y is z: the product is the z component of the direction of view.
  EXPECT_NEAR(triple_product(1, 0, 0, 0, 1, 0), -0.3420201f, 1e-6);
  EXPECT_NEAR(triple_product(0, 1, 0, 0, 0, 1), -0.6040228f, 1e-6);
  EXPECT_NEAR(triple_product(0, 1, 0, 1, 0, 0), 0.3420201f, 1e-6);
  // The cross product is (0, -6, 0), which meets the view direction's y component of -0.7198463.
  EXPECT_NEAR(triple_product(2, 0, 0, 0, 0, 3), 6 * 0.7198463f, 1e-5);
  // Two vectors of a plane holding the direction of view: nothing faces the viewer.
  EXPECT_NEAR(triple_product(-0.6040228f, -0.7198463f, -0.3420201f, 0, 0, 1), 0, 1e-6);
  // The direction of view is perpendicular to both screen rows of the axonometry.
  const float d[3] = {-0.6040228f, -0.7198463f, -0.3420201f};
  EXPECT_NEAR(-0.766044f * d[0] + 0.642788f * d[1], 0, 1e-6);
  EXPECT_NEAR(-0.219846f * d[0] - 0.262003f * d[1] + 0.939693f * d[2], 0, 1e-6);
}

TEST(Metric, PlaneDistancesAndTheTurnAboutTheAxis) {
  // The plane is ax + by + cz = d with a normal of any length: (2 * 3 - 2) / 2 = 2. The signed
  // form keeps the side, (2 * -3 - 2) / 2 = -4.
  EXPECT_FLOAT_EQ(distance_point_plane(1, 2, 3, 0, 0, 2, 2), 2);
  EXPECT_FLOAT_EQ(signed_distance_point_plane(1, 2, -3, 0, 0, 2, 2), -4);
  EXPECT_FLOAT_EQ(distance_point_plane(3, 4, 0, 3, 4, 0, 0), 5);
  EXPECT_FLOAT_EQ(distance_point_plane(1, 2, 3, 0, 0, 0, 5), 0) << "a zero normal measures nothing";
  EXPECT_FLOAT_EQ(signed_distance_point_plane(1, 2, 3, 0, 0, 0, 5), 0);
  float xr = 0, yr = 0;
  // The result comes back through the first two arguments; a positive angle turns x towards y.
  rotate_about_axis(xr, yr, 1, 0, 1.5707964f);
  EXPECT_NEAR(xr, 0, 1e-6);
  EXPECT_NEAR(yr, 1, 1e-6);
  rotate_about_axis(xr, yr, 3, 4, 3.1415927f);
  EXPECT_NEAR(xr, -3, 1e-5);
  EXPECT_NEAR(yr, -4, 1e-5);
}

TEST(ViewPrimitives, EndOnSegmentGetsAPlusMarker) {
  start_revolution_session("");
  // The ends are 0.05 apart in x and in y, close enough to count as a point; the 0.2 of the next
  // call is not.
  draw_line_marked(1, 1, 1.05f, 0.95f, 1, 5);
  EXPECT_EQ(lines_with("GPM t=1 m=s c=5 mk=2 sc=1 n=1 1,1").size(), 1u);
  gks_test_clear_trace();
  draw_line_marked(1, 1, 1.2f, 1, 4, 5);
  EXPECT_TRUE(lines_of("GPM").empty());
  EXPECT_EQ(field(lines_of("GPL").at(0), "lt"), "4");
  gks_test_clear_trace();
  // A vertical segment: its plan image is one point, marked; the other images are lines.
  draw_segment_views_marked(10, 5, 0, 10, 5, 30, 2);
  std::vector<std::string> markers = lines_of("GPM");
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(trace_points(markers[0]), "-70,-50");
  EXPECT_EQ(lines_of("GPL").size(), 3u);
}

TEST(ViewPrimitives, SpacedDotsEveryThirdPointAlongALine) {
  start_revolution_session("");
  // The call with 0 only sets the start and leaves no dot. Twelve steps of 0.5 then give dots at
  // 1.5, 3, 4.5 and 6.
  plot_spaced_dot(0, 0, 0, 4);
  for (int i = 1; i <= 12; ++i) plot_spaced_dot(0.5f * i, 0, 1, 4);
  std::vector<std::string> dots = lines_of("GPM");
  ASSERT_EQ(dots.size(), 4u);
  EXPECT_EQ(trace_points(dots[0]), "1.5,0");
  EXPECT_EQ(trace_points(dots[3]), "6,0");
  EXPECT_FLOAT_EQ(last_dot_position.x, 6);
}

TEST(ViewPrimitives, DottedPensDrawFromTheirOwnPoints) {
  start_revolution_session("");
  pen_dot_line_to(0, 0, 0, 3);
  // Each pen remembers its own last point, so the calls can alternate without a line joining the
  // two curves. With a shared point the first stroke would start from 50,50.
  pen_dot_line_to_twin(50, 50, 0, 3);
  EXPECT_TRUE(all_lines().empty() || lines_of("GPL").empty());
  pen_dot_line_to(10, 0, 1, 3);
  pen_dot_line_to_twin(60, 50, 1, 3);
  std::vector<std::string> lines = lines_of("GPL");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(trace_points(lines[0]), "0,0 10,0");
  EXPECT_EQ(trace_points(lines[1]), "50,50 60,50");
  EXPECT_EQ(lines_with("GPM t=1 m=s c=3 mk=1").size(), 2u);
}

TEST(ViewPrimitives, PointAndPairMarkersInTheThreeImages) {
  start_revolution_session("");
  mark_point_views(10, 5, 20, 4);
  std::vector<std::string> m = lines_of("GPM");
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(trace_points(m[0]), "-70,-50");
  EXPECT_EQ(trace_points(m[1]), "-70,15");
  gks_test_clear_trace();
  mark_point_pair_views(10, 5, -5, 20, 4);
  // The two points differ only in y and so coincide in elevation: two markers in plan, two in
  // axonometry, one in elevation. A second one there would cancel the first in exclusive-or mode.
  EXPECT_EQ(lines_of("GPM").size(), 5u);
  gks_test_clear_trace();
  mark_joint_pair_views(10, 5, -5, 20, 4);
  EXPECT_EQ(lines_with("GFA t=1 m=s c=4 is=0 n=12").size(), 5u);
  gks_test_clear_trace();
  mark_joint_views(10, 5, 20, 4);
  EXPECT_EQ(lines_with("GFA t=1 m=s c=4 is=0 n=12").size(), 3u);
}

TEST(ViewPrimitives, CircleOutlineOfForty) {
  start_revolution_session("");
  draw_circle_outline_40(0, 0, 10, 6);
  std::vector<std::string> fa = lines_of("GFA");
  ASSERT_EQ(fa.size(), 1u);
  EXPECT_EQ(field(fa[0], "is"), "0");
  std::vector<Point> p = line_points(fa[0]);
  ASSERT_EQ(p.size(), 40u);
  // The points are 9 degrees apart and start at 9, not 0: index 9 is at 90 degrees and the last
  // one closes the circle at 360.
  EXPECT_NEAR(p[39].x, 10, 1e-4);
  EXPECT_NEAR(p[39].y, 0, 1e-4);
  EXPECT_NEAR(p[9].x, 0, 1e-4);
  EXPECT_NEAR(p[9].y, 10, 1e-4);
  EXPECT_EQ(field(lines_of("GPM").at(0), "n"), "40");
}

TEST(AxisFrames, RotationAxisAndCrossingAxes) {
  start_revolution_session("");
  draw_rotation_axis(0);
  EXPECT_EQ(lines_with("GPM t=1 m=s c=0 mk=4 sc=2 n=1 -60,-45").size(), 1u);
  std::vector<std::string> axes = lines_of("GPL");
  ASSERT_EQ(axes.size(), 2u);
  // The axis is 80 high, from -5 to 75 in elevation; in axonometry it shortens to 75.1754, from
  // -30 to 45.1754.
  EXPECT_EQ(trace_points(axes[0]), "-60,-5 -60,75");
  EXPECT_EQ(trace_points(axes[1]), "60,-30 60,45.1754");
  EXPECT_EQ(field(axes[0], "lt"), "4");
  gks_test_clear_trace();
  draw_rotation_axis_opt(2, 0);
  EXPECT_EQ(lines_of("GPL").size(), 1u);
  gks_test_clear_trace();
  // The second axis lies at height 30, so at -5 + 30 = 25 in elevation. It starts at x = -40,
  // drawn at -20, and runs 100 to -120.
  inclined_surface = {1, 20, 15, 100, 30, -40};
  draw_crossing_axes(1, 0);
  std::vector<std::string> lines = lines_of("GPL");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(trace_points(lines[1]), "-20,25 -120,25");
  EXPECT_EQ(trace_points(lines[2]), "-20,-45 -120,-45");
  EXPECT_EQ(lines_with("GPM t=1 m=s c=0 mk=4").size(), 3u);
  gks_test_clear_trace();
  draw_crossing_axes(2, 0);
  EXPECT_EQ(lines_of("GPL").size(), 3u);
  // A record loaded with its height and start only keeps the second axis 100 long.
  inclined_surface = {};
  inclined_surface.hc = 30;
  inclined_surface.start = -40;
  gks_test_clear_trace();
  draw_crossing_axes(2, 0);
  EXPECT_EQ(trace_points(lines_of("GPL").at(1)), "-20,25 -120,25");
  // The record is global, so it is emptied for the tests that follow.
  inclined_surface = {};
}

TEST(AxisFrames, WideDotGrid) {
  start_revolution_session("");
  draw_wide_monge_dot_grid(8);
  std::vector<std::string> dots = lines_of("GPM");
  // Eleven columns from -110 to -10 and sixteen rows from -75 to 75, 10 apart: 11 * 16 = 176.
  ASSERT_EQ(dots.size(), 176u);
  EXPECT_EQ(trace_points(dots.front()), "-110,-75");
  EXPECT_EQ(trace_points(dots.back()), "-10,75");
}

}  // namespace
