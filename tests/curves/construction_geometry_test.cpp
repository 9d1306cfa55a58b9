// construction_geometry_test.cpp -- the constructions' geometry against the formulas: tangent and
// normal ends, conjugate diameters, the strip construction, offset points and their limit, the
// envelope index and the dots of dotted circles.
#include <gtest/gtest.h>

#include <cmath>

#include "conic_points.h"
#include "constructions.h"
#include "curves_session.h"
#include "dotted_circle.h"
#include "envelope_of_circles.h"
#include "offset_curve.h"
#include "tangent_normal.h"

namespace {

float length(float x, float y) { return std::hypot(x, y); }

TEST(TangentNormal, EndsAtTwentyAcrossAndAlongTheRadius) {
  start_curves_session("");
  compute_ellipse_points(true);
  draw_tangent_at(1, 14);
  draw_normal_at(1, 14);
  compute_parabola_points(true);
  draw_tangent_at(41, 14);
  draw_tangent_at(1, 14);
  std::vector<std::string> lines = lines_of("GPL");
  ASSERT_EQ(lines.size(), 4u);
  // The ellipse's vertex (40, 0) has its centre of curvature at (17.5, 0).
  EXPECT_EQ(trace_points(lines[0]), "40,20 40,-20");
  EXPECT_EQ(trace_points(lines[1]), "20,0 60,0");
  EXPECT_EQ(trace_points(lines[2]), "-40,-20 -40,20");
  EXPECT_EQ(field(lines[0], "lt"), "1");
  // At the parabola's top point (20, 60) the tangent has the slope p / y = 1/2.
  std::vector<Point> t = line_points(lines[3]);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_NEAR((t[1].y - t[0].y) / (t[1].x - t[0].x), 0.5, 1e-4);
  EXPECT_NEAR(std::hypot(t[1].x - t[0].x, t[1].y - t[0].y), 40.0, 1e-3);
  EXPECT_NEAR((t[0].x + t[1].x) / 2, 20.0, 1e-4);
}

TEST(ConjugateDiameters, InvariantsAtAnyPosition) {
  reset_curve_params();
  compute_ellipse_points(true);
  const CurvePoints& c = curve_points;
  for (int k1 : {1, 20, 41, 100, 121, 140, 160}) {
    int k2 = conjugate_index(k1);
    ASSERT_GE(k2, 1);
    ASSERT_LE(k2, 160);
    float sum = c.x[k1] * c.x[k1] + c.y[k1] * c.y[k1] + c.x[k2] * c.x[k2] + c.y[k2] * c.y[k2];
    EXPECT_NEAR(sum, 40.0f * 40 + 30.0f * 30, 0.05) << k1;
    EXPECT_NEAR(std::abs(c.x[k1] * c.y[k2] - c.y[k1] * c.x[k2]), 40.0f * 30, 0.05) << k1;
  }
  EXPECT_EQ(conjugate_index(20), 60);
  EXPECT_EQ(conjugate_index(121), 1);
}

TEST(StripConstruction, PiecesAreBAndAAlongOneLine) {
  reset_curve_params();
  curve_params.semi_axis_a = 50;
  compute_ellipse_points(true);
  const CurvePoints& c = curve_points;
  for (int k : {1, 10, 20, 41, 70, 81, 100, 130, 150}) {
    float q1y = 0, q2x = 0;
    strip_points(c.x[k], c.y[k], 50, 30, q1y, q2x);
    EXPECT_NEAR(length(c.x[k] - q2x, c.y[k]), 30.0f, 2e-3) << k;
    EXPECT_NEAR(length(c.x[k], c.y[k] - q1y), 50.0f, 2e-3) << k;
    // P, Q2 and Q1 on one line: Q2 divides P..Q1 as b : (a - b).
    EXPECT_NEAR(q2x, c.x[k] * 20 / 50, 2e-2) << k;
  }
}

TEST(OffsetCurve, PointsMoveAlongTheNormal) {
  reset_curve_params();
  float qx = 0, qy = 0;
  compute_ellipse_points(true);
  offset_point(1, 10, qx, qy);
  EXPECT_FLOAT_EQ(qx, 50.0f);
  EXPECT_FLOAT_EQ(qy, 0.0f);
  offset_point(41, -5, qx, qy);
  EXPECT_NEAR(qy, 25.0f, 1e-4);
  compute_parabola_points(true);
  offset_point(1, 10, qx, qy);
  // Away from the centre of curvature (170, -240): along (-1, 2) / sqrt 5.
  EXPECT_NEAR(qx, 20 - 10 / std::sqrt(5.0f), 1e-3);
  EXPECT_NEAR(qy, 60 + 20 / std::sqrt(5.0f), 1e-3);
  compute_hyperbola_points(true);
  offset_point(41, 10, qx, qy);  // the centre of curvature (62.5, 0) lies outside the vertex
  EXPECT_NEAR(qx, 30.0f, 1e-4);
}

TEST(OffsetCurve, EllipseLowerLimit) {
  EXPECT_FLOAT_EQ(offset_lower_limit(30, 30), -660.0f);
  EXPECT_FLOAT_EQ(offset_lower_limit(90, 10), -20.0f);
  EXPECT_FLOAT_EQ(offset_lower_limit(40, 30), -600.0f);
}

TEST(OffsetCurve, PenChainWithDotsClosedOnTheEllipse) {
  start_curves_session("");
  compute_ellipse_points(true);
  draw_offset_curve(10, 160, 14);
  std::vector<std::string> lines = lines_of("GPL");
  ASSERT_EQ(lines.size(), 160u);  // 159 pieces and the closing one
  EXPECT_EQ(trace_points(lines.back()).substr(trace_points(lines.back()).find(' ') + 1), "50,0");
  EXPECT_EQ(dots_in(all_lines()), 160u);
}

TEST(EnvelopeIndex, WrapsOnTheEllipseHeldOnTheOthers) {
  struct Case {
    int k, dir, count;
    bool closed;
    int expected;
  };
  const Case cases[] = {
      {1, 1, 160, true, 160},  {160, -1, 160, true, 1}, {20, 1, 160, true, 19}, {1, 1, 81, false, 1},
      {81, -1, 81, false, 81}, {20, -1, 81, false, 21}, {5, 0, 81, false, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(next_envelope_index(c.k, c.dir, c.count, c.closed), c.expected) << c.k << " " << c.dir;
}

TEST(DottedCircle, DotCountsAndPlaces) {
  struct Case {
    float r;
    std::size_t dots;
  };
  // 4 axis dots and 4 for each of the whole part of (pi/2 - 1/r) / (2/r) angles.
  const Case cases[] = {{10, 32}, {-10, 32}, {2.5f, 8}, {100, 316}, {0.5f, 4}, {0, 0}};
  for (const Case& c : cases) {
    start_curves_session("");
    draw_dotted_circle(5, -3, c.r, 8);
    std::vector<std::string> lines = all_lines();
    EXPECT_EQ(dots_in(lines), c.dots) << c.r;
    for (const std::string& l : lines)
      for (const Point& p : line_points(l)) EXPECT_NEAR(std::hypot(p.x - 5, p.y + 3), std::abs(c.r), 1e-3);
  }
  start_curves_session("");
  draw_dotted_circle(0, 0, 10, 8);
  std::vector<Point> dots = line_points(lines_of("GPM")[0]);
  ASSERT_GE(dots.size(), 5u);
  EXPECT_EQ(trace_points(lines_of("GPM")[0]).substr(0, 23), "0,10 10,0 0,-10 -10,0 1");
  EXPECT_NEAR(dots[4].x, 10 * std::sin(0.2), 1e-4);  // the first angle counts from the y axis
  EXPECT_NEAR(dots[4].y, 10 * std::cos(0.2), 1e-4);
}

TEST(DottedCircle, ThroughAPointFromItRoundBothWays) {
  struct Case {
    float r;
    std::size_t dots;
  };
  // The whole part of (2 h + 2/r) / (2/r) dots, h = 3.1415, a quarter of it beyond radius 150.
  const Case cases[] = {{10, 32}, {200, 158}, {0, 0}};
  for (const Case& c : cases) {
    start_curves_session("");
    draw_dotted_circle_through(1, 2, 1 + c.r, 2, 8);
    std::vector<std::string> lines = all_lines();
    EXPECT_EQ(dots_in(lines), c.dots) << c.r;
    for (const std::string& l : lines)
      for (const Point& p : line_points(l)) EXPECT_NEAR(std::hypot(p.x - 1, p.y - 2), c.r, 1e-3 * (1 + c.r));
  }
}

}  // namespace
