// conic_points_test.cpp -- the stored points and centres of curvature of the three conics against
// their parametric formulas, at chosen indices.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "conic_points.h"
#include "records.h"

namespace {

// Scaled by 1 + |expected| in expect_point, so the bound stays at 2e-4 where the expected value is
// 0 and grows to about 0.008 at 40.
constexpr float tol = 2e-4f;  // relative, single precision

// The radius of curvature is measured as the distance from a stored point to its stored centre,
// which ties the two pairs of arrays together.
float radius_at(int i) {
  const CurvePoints& c = curve_points;
  return std::hypot(c.x[i] - c.xe[i], c.y[i] - c.ye[i]);
}

void expect_point(int i, float x, float y, float xe, float ye) {
  const CurvePoints& c = curve_points;
  EXPECT_NEAR(c.x[i], x, tol * (1 + std::abs(x))) << "x of " << i;
  EXPECT_NEAR(c.y[i], y, tol * (1 + std::abs(y))) << "y of " << i;
  EXPECT_NEAR(c.xe[i], xe, tol * (1 + std::abs(xe))) << "xe of " << i;
  EXPECT_NEAR(c.ye[i], ye, tol * (1 + std::abs(ye))) << "ye of " << i;
}

// Point i lies at the parameter (i - 1) * 2 pi / 160, so 1 and 41 are vertices a quarter turn
// apart. Index 161 lies beyond the count of 160 but is stored too, as a repeat of point 1 that
// closes the curve.
TEST(EllipsePoints, ParametricWithTheEvolute) {
  reset_curve_params();
  compute_ellipse_points(true);
  EXPECT_EQ(curve_params.point_count, 160);
  EXPECT_EQ(conic_on_screen(), ellipse_kind);
  // These must agree with the shape reset_curve_params loads. With e2 = 700 the centre for point 1
  // is at 700 / 40 = 17.5, hence the radius 40 - 17.5 = 22.5 = b * b / a below.
  const float a = 40, b = 30, e2 = a * a - b * b;
  for (int i : {1, 9, 21, 41, 77, 130, 160, 161}) {
    double t = (i - 1) * 2 * std::numbers::pi / 160;
    float c = static_cast<float>(std::cos(t)), s = static_cast<float>(std::sin(t));
    expect_point(i, a * c, b * s, e2 * c * c * c / a, -e2 * s * s * s / b);
  }
  EXPECT_NEAR(radius_at(1), b * b / a, 1e-4);                 // at the vertex on the major axis
  EXPECT_NEAR(radius_at(41), a * a / b, 1e-4);                // at the vertex on the minor axis
  EXPECT_NEAR(curve_points.x[161], curve_points.x[1], 1e-4);  // the closing point
}

TEST(EllipsePoints, QuickSetKeepsTheCount) {
  reset_curve_params();
  // Set after the reset, which would otherwise put the default semi-axis back.
  curve_params.semi_axis_a = 60;
  compute_ellipse_points(false);
  EXPECT_EQ(curve_params.point_count, 160);
  EXPECT_FLOAT_EQ(curve_points.x[1], 60.0f);
}

TEST(ParabolaPoints, TopToBottomThroughTheVertex) {
  reset_curve_params();
  compute_parabola_points(true);
  EXPECT_EQ(curve_params.point_count, 81);
  EXPECT_EQ(conic_on_screen(), parabola_kind);
  const float p = 30, x0 = -40;
  // The y limit (60) is below sqrt(2 p (90 + 40)): points reach y = 60.
  for (int i : {1, 7, 21, 40, 41, 42, 60, 81}) {
    // The points step evenly in y, 1.5 apart, with the vertex at 41: index 1 gives 60 and index 81
    // gives -60.
    float y = (41 - i) * 60.0f / 40;
    expect_point(i, x0 + y * y / (2 * p), y, x0 + p + 1.5f * y * y / p, -y * y * y / (p * p));
  }
  EXPECT_NEAR(radius_at(41), p, 1e-4);
}

TEST(ParabolaPoints, YReachesTheXLimitWhenThatComesFirst) {
  reset_curve_params();
  // The x limit of 90 is 130 from the vertex at -40, so y stops at 36.06. The quick set has 21
  // points, which makes index 21 the mirror of index 1.
  curve_params.parameter_p = 5;  // sqrt(2 * 5 * 130) = 36.06 < 60
  compute_parabola_points(false);
  EXPECT_EQ(curve_params.point_count, 21);
  EXPECT_NEAR(curve_points.x[1], 90.0f, 1e-3);
  EXPECT_NEAR(curve_points.y[1], std::sqrt(1300.0f), 1e-3);
  EXPECT_NEAR(curve_points.y[21], -std::sqrt(1300.0f), 1e-3);
}

// The right branch fills 1 to 81 and the left 82 to 162, both from top to bottom, so point 81 + i
// mirrors point i across the y axis.
TEST(HyperbolaPoints, RightBranchThenLeft) {
  reset_curve_params();
  compute_hyperbola_points(true);
  EXPECT_EQ(curve_params.point_count, 162);
  EXPECT_EQ(conic_on_screen(), hyperbola_kind);
  EXPECT_EQ(right_branch_count(), 81);
  const float a = 40, b = 30, f2 = a * a + b * b;
  // The parameter ends at whichever limit is met first: acosh(2.25) = 1.451 for x and asinh(2) =
  // 1.444 for y, so y wins and x stops near 89.4.
  const float umax = std::min(std::acosh(90.0f / a), std::asinh(60.0f / b));
  for (int i : {1, 13, 40, 41, 55, 81}) {
    float u = umax * (41 - i) / 40.0f;
    float ch = std::cosh(u), sh = std::sinh(u);
    expect_point(i, a * ch, b * sh, f2 * ch * ch * ch / a, -f2 * sh * sh * sh / b);
    expect_point(81 + i, -a * ch, b * sh, -f2 * ch * ch * ch / a, -f2 * sh * sh * sh / b);
  }
  EXPECT_NEAR(curve_points.y[1], 60.0f, 1e-3);  // the y limit comes first
  EXPECT_NEAR(radius_at(41), b * b / a, 1e-4);
  EXPECT_NEAR(radius_at(122), b * b / a, 1e-4);
}

// With 21 points on a branch, the vertices fall at 11 and at 21 + 11 = 32.
TEST(HyperbolaPoints, QuickSetOfTheCoarseSteps) {
  reset_curve_params();
  compute_hyperbola_points(false);
  EXPECT_EQ(curve_params.point_count, 42);
  EXPECT_FLOAT_EQ(curve_points.x[11], 40.0f);
  EXPECT_FLOAT_EQ(curve_points.x[32], -40.0f);
}

TEST(CurvePoints, IndexWrapsRoundTheCount) {
  EXPECT_EQ(wrap_point_index(0, 160), 160);
  EXPECT_EQ(wrap_point_index(161, 160), 1);
  EXPECT_EQ(wrap_point_index(81, 162), 81);
}

}  // namespace
