// scene_test.cpp -- the scene figures in their images: parallel circles, the generating circle, the
// cone and cylinder about either axis with their contour generators, the auxiliary plane and
// sphere and the sphere surface; exclusive-or drawing twice leaves the picture as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gks.h"
#include "mantle.h"
#include "records.h"
#include "revolution_session.h"
#include "scene.h"
#include "view_drawing.h"
#include "views.h"

namespace {

TEST(ParallelCircle, PolygonsDotsAndElevationSegment) {
  start_revolution_session("");
  draw_parallel_circle(3, 4, 20, 5);
  std::vector<std::string> fa = lines_of("GFA");
  ASSERT_EQ(fa.size(), 2u);
  std::vector<Point> plan = line_points(fa[0]);
  ASSERT_EQ(plan.size(), 30u);
  const double a12 = 12 * M_PI / 180;
  EXPECT_NEAR(plan[0].x, -60 - 5 * std::cos(a12), 1e-4);
  EXPECT_NEAR(plan[0].y, -45 - 5 * std::sin(a12), 1e-4);
  EXPECT_NEAR(plan[29].x, -65, 1e-4);
  std::vector<Point> axo = line_points(fa[1]);
  EXPECT_NEAR(axo[29].x, axonometry_c_u(5, 0), 1e-4);
  EXPECT_NEAR(axo[29].y, axonometry_c_v(5, 0, 20), 1e-4);
  EXPECT_EQ(field(lines_of("GPM").at(0), "n"), "30");
  std::vector<std::string> pl = lines_of("GPL");
  ASSERT_EQ(pl.size(), 1u);
  EXPECT_EQ(trace_points(pl[0]), "-55,15 -65,15");
}

TEST(ParallelCircle, RadiusZeroShowsAPlusInElevation) {
  start_revolution_session("");
  draw_parallel_circle(0, 0, 10, 5);
  EXPECT_EQ(lines_with("GPM t=1 m=s c=5 mk=2 sc=1 n=1 -60,5").size(), 1u);
  EXPECT_TRUE(gks_test_error_log().empty());
}

TEST(ParallelCircle, PensAndDots) {
  start_revolution_session("");
  draw_parallel_circle_pens(3, 4, 20, 5);
  // 2 pi 5 / 0.5 + 1 = 63.8: 63 steps through each pen, then the elevation segment.
  EXPECT_EQ(lines_of("GPL").size(), 2u * 63 + 1);
  EXPECT_EQ(lines_with("GPM t=1 m=s c=5 mk=1").size(), 2u * 63);
  gks_test_clear_trace();
  draw_parallel_circle_dots(3, 4, 20, 5);
  // 2 pi 5 / 2 + 1 = 16.7: 16 dots in plan and 16 in axonometry, no elevation.
  EXPECT_EQ(lines_of("GPM").size(), 32u);
  EXPECT_TRUE(lines_of("GPL").empty());
  gks_test_clear_trace();
  draw_aux_circle_vertical(13, 0, 10, 0, 5, 5);  // radius 3 about (10, 0)
  std::vector<std::string> pl = lines_of("GPL");
  ASSERT_EQ(pl.size(), 1u);
  EXPECT_EQ(field(pl[0], "lt"), "3");
  EXPECT_EQ(trace_points(pl[0]), "-67,0 -73,0");
  EXPECT_EQ(lines_of("GPM").size(), 2u * 10);
}

TEST(CircleGenerator, TurnedByAQuarter) {
  start_revolution_session("");
  circle_generator = {20, 0, 30, 10};
  draw_circle_generator(1.5707964f, 3);
  std::vector<std::string> fa = lines_of("GFA");
  ASSERT_EQ(fa.size(), 2u);
  // Turned by a quarter the circle stands in the plane x = 0: its elevation is a vertical segment.
  for (const Point& p : line_points(fa[0])) EXPECT_NEAR(p.x, -60, 1e-4);
  std::vector<std::string> pl = lines_of("GPL");
  ASSERT_EQ(pl.size(), 1u);
  std::vector<Point> plan = line_points(pl[0]);
  EXPECT_NEAR(plan[0].x, -60, 1e-4);
  EXPECT_NEAR(plan[0].y, -55, 1e-4);
  EXPECT_NEAR(plan[1].y, -75, 1e-4);
  EXPECT_EQ(lines_of("GPM").size(), 2u);
  circle_generator = {};
}

// Lines of the axonometric half (x beyond 0) drawn solid from a point to a point: contour lines.
std::size_t axonometric_segments() {
  std::size_t n = 0;
  for (const std::string& l : lines_of("GPL"))
    if (field(l, "n") == "2" && line_points(l)[0].x > 0) ++n;
  return n;
}

TEST(AxialSurface, ConeWithContourGeneratorsToItsApex) {
  start_revolution_session("");
  axial_surface = {1, 20, 15, 40};
  draw_axial_surface(1, 9);
  std::vector<std::string> pl = lines_of("GPL");
  ASSERT_GE(pl.size(), 3u);
  EXPECT_EQ(trace_points(pl[0]), "-80,-5 -60,35");
  EXPECT_EQ(trace_points(pl[1]), "-40,-5 -60,35");
  EXPECT_EQ(trace_points(pl[2]), "-80,-5 -40,-5");
  EXPECT_EQ(lines_with("GFA t=1 m=s c=1 is=0 n=40").size(), 1u) << "the base circle in plan";
  EXPECT_EQ(axonometric_segments(), 2u);
  // The contour generators meet the apex, and the mantle turns there.
  Mantle m{false, 20, 0, 0, 40, 0};
  float first = 0, second = 0;
  ASSERT_TRUE(find_contour_angles(m, first, second));
  EXPECT_NEAR(mantle_facing(m, first), 0, 1e-2);
  EXPECT_NEAR(mantle_facing(m, second), 0, 1e-2);
  EXPECT_GT(std::fabs(second - first), 0.5f);
  EXPECT_FALSE(lines_with("GPM t=1 m=s c=9 mk=1").empty()) << "the hidden part of the base dotted";
  axial_surface = {};
}

class FlatAxialSurface : public testing::TestWithParam<AxialSurface> {};

// A flat cone, a disc or a radius of 0 never turns from the viewer: no contour, the base solid.
TEST_P(FlatAxialSurface, NoContourAndTheBaseSolid) {
  start_revolution_session("");
  axial_surface = GetParam();
  draw_axial_surface(1, 9);
  EXPECT_EQ(axonometric_segments(), 0u);
  EXPECT_TRUE(lines_with("GPM t=1 m=s c=9").empty());
  axial_surface = {};
}

INSTANTIATE_TEST_SUITE_P(Cases, FlatAxialSurface,
                         testing::Values(AxialSurface{1, 20, 0, 5}, AxialSurface{1, 20, 0, 0},
                                         AxialSurface{1, 0, 0, 30}, AxialSurface{2, 0, 0, 30}));

TEST(AxialSurface, CylinderHasEqualCircles) {
  start_revolution_session("");
  axial_surface = {2, 0, 15, 40};
  draw_axial_surface(1, 9);
  std::vector<std::string> pl = lines_of("GPL");
  EXPECT_EQ(trace_points(pl[0]), "-75,-5 -75,35");
  EXPECT_EQ(trace_points(pl[1]), "-45,-5 -45,35");
  EXPECT_EQ(trace_points(pl[3]), "-75,35 -45,35");
  EXPECT_EQ(axonometric_segments(), 2u);
  axial_surface = {};
}

TEST(InclinedSurface, ConeEndsInItsApex) {
  start_revolution_session("");
  inclined_surface = {1, 20, 15, 100, 30, -40};
  draw_inclined_surface(1, 9);
  std::vector<std::string> pl = lines_of("GPL");
  ASSERT_GE(pl.size(), 6u);
  EXPECT_EQ(trace_points(pl[0]), "-20,-65 -120,-45");  // plan, base at x = START
  EXPECT_EQ(trace_points(pl[1]), "-20,-25 -120,-45");
  EXPECT_EQ(trace_points(pl[3]), "-20,5 -120,25");  // elevation about the axis' height
  EXPECT_EQ(axonometric_segments(), 2u);
  inclined_surface = {};
}

TEST(AuxFigures, PlaneSphereAndSphereSurface) {
  start_revolution_session("");
  draw_aux_plane(20, 6);
  std::vector<std::string> pl = lines_of("GPL");
  ASSERT_EQ(pl.size(), 1u);
  EXPECT_EQ(trace_points(pl[0]), "-20,15 -100,15");
  std::vector<std::string> fa = lines_of("GFA");
  ASSERT_EQ(fa.size(), 1u);
  EXPECT_EQ(line_points(fa[0]).size(), 4u);
  gks_test_clear_trace();
  inclined_surface.hc = 30;
  draw_aux_sphere(10, 1, 6);
  EXPECT_EQ(lines_of("GPM").size(), 3u * 63);
  gks_test_clear_trace();
  draw_aux_sphere(10, 2, 6);
  EXPECT_EQ(lines_of("GPM").size(), 2u * 63);
  gks_test_clear_trace();
  sphere_surface = {0, 0, 30, 20};
  draw_sphere_surface(6, 0, 1);
  EXPECT_EQ(lines_with("GFA t=1 m=s c=6 is=0 n=40").size(), 3u);
  EXPECT_EQ(lines_with("GFA t=1 m=s c=6 is=0 n=12").size(), 3u);
  EXPECT_EQ(lines_with("GPL t=1 m=s c=0 lt=4").size(), 2u);
  gks_test_clear_trace();
  draw_sphere_surface(6, 0, 2);
  EXPECT_EQ(lines_with("GFA t=1 m=s c=6 is=0 n=40").size(), 2u);
  inclined_surface = {};
  sphere_surface = {};
}

// Every figure drawn twice in exclusive-or mode leaves the picture as it was.
TEST(SceneFigures, DrawnTwiceInExclusiveOrLeaveNothing) {
  start_revolution_session("");
  axial_surface = {1, 25, 15, 60};
  inclined_surface = {2, 20, 15, 100, 30, -40};
  circle_generator = {20, 0, 30, 10};
  sphere_surface = {0, 0, 30, 20};
  std::vector<std::uint8_t> before = picture_copy();
  void (*figures[])() = {
      [] { draw_parallel_circle(10, 5, 20, 11); },
      [] { draw_parallel_circle_pens(10, 5, 20, 11); },
      [] { draw_parallel_circle_dots(10, 5, 20, 11); },
      [] { draw_aux_circle_vertical(10, 5, 2, 0, 20, 11); },
      [] { draw_aux_circle_inclined(10, 5, 20, 11); },
      [] { draw_circle_generator(0.7f, 11); },
      [] { draw_axial_surface(11, 12); },
      [] { draw_inclined_surface(11, 12); },
      [] { draw_aux_plane(20, 11); },
      [] { draw_aux_sphere(25, 1, 11); },
      [] { draw_sphere_surface(11, 12, 1); },
  };
  set_write_mode(6);
  for (auto figure : figures) {
    figure();
    figure();
    EXPECT_EQ(picture_copy(), before);
  }
  set_write_mode(3);
  axial_surface = {};
  inclined_surface = {};
  circle_generator = {};
  sphere_surface = {};
}

}  // namespace

namespace {

// In exclusive-or mode the vertex dots would cancel the outline's pixels under them: left out.
TEST(SceneFigures, NoVertexDotsInExclusiveOr) {
  start_revolution_session("");
  circle_generator = {20, 0, 30, 10};
  set_write_mode(6);
  draw_parallel_circle(10, 5, 20, 11);
  draw_circle_generator(0.5f, 11);
  draw_circle_outline_40(0, 0, 10, 11);
  set_write_mode(3);
  EXPECT_TRUE(lines_with("GPM t=1 m=x c=11 mk=1").empty());
  draw_parallel_circle(10, 5, 20, 11);
  EXPECT_EQ(lines_with("GPM t=1 m=s c=11 mk=1").size(), 1u);
  circle_generator = {};
}

}  // namespace
