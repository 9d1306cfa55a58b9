// geometry_test.cpp -- the plane-geometry solvers at chosen positions and in their degenerate cases.
#include <gtest/gtest.h>

#include "geometry.h"

namespace {

// Absolute slack for values up to about 25: a float step there is at most 2e-6, so a few roundings
// pass while a wrong formula does not.
constexpr float tol = 1e-5f;
// No case has 777 as its answer, so the exact EXPECT_EQ below tells an output that was left alone
// from one that was computed.
constexpr float untouched = 777.0f;  // outputs must keep this value on status -1 and 0

TEST(Distance, PythagoreanTriple) { EXPECT_FLOAT_EQ(distance_2d(1, 2, 4, 6), 5.0f); }

// The sign follows the direction from the first end to the second. For (0,0) to (10,0) the point
// (3,2) lies on the left and gives +2; swapping the ends puts the same point on the right, hence
// -2.
TEST(LineDistance, SignedPositiveOnTheLeft) {
  EXPECT_NEAR(line_distance(3, 2, 0, 0, 10, 0), 2.0f, tol);
  EXPECT_NEAR(line_distance(3, -2, 0, 0, 10, 0), -2.0f, tol);
  EXPECT_NEAR(line_distance(3, 2, 10, 0, 0, 0), -2.0f, tol);  // reversed direction
}

// With no direction there is no side either, so the result is the plain positive distance: from
// (1,1) to (4,5) the steps are 3 and 4, giving 5.
TEST(LineDistance, CoincidentEndsGiveDistanceToThePoint) {
  EXPECT_NEAR(line_distance(4, 5, 1, 1, 1, 1), 5.0f, tol);
}

TEST(PointAlong, BeforeAndBeyondTheSegment) {
  // t is a length from the first end, not a fraction. The segment (0,0)-(6,8) is 10 long, so t = 5
  // gives the midpoint (3,4), -5 a point before the start and 15 one beyond the end, all with
  // status 1.
  struct Case {
    float t, x, y;
  } cases[] = {{5, 3, 4}, {-5, -3, -4}, {15, 9, 12}, {0, 0, 0}};
  for (const Case& c : cases) {
    // 9 is not a status expected anywhere here, so a solver that forgot to set iok would fail the
    // check.
    int iok = 9;
    float xq = untouched, yq = untouched;
    point_along(iok, xq, yq, 0, 0, 6, 8, c.t);
    EXPECT_EQ(iok, 1);
    EXPECT_NEAR(xq, c.x, tol) << c.t;
    EXPECT_NEAR(yq, c.y, tol) << c.t;
  }
}

// Coincident ends define no direction to step along, so even a valid t = 1 gives status -1 and no
// point.
TEST(PointAlong, CoincidentEndsLeaveTheOutput) {
  int iok = 9;
  float xq = untouched, yq = untouched;
  point_along(iok, xq, yq, 2, 3, 2, 3, 1);
  EXPECT_EQ(iok, -1);
  EXPECT_EQ(xq, untouched);
  EXPECT_EQ(yq, untouched);
}

TEST(FootOfPerpendicular, StatusByParameter) {
  // Base from (0,0) to (10,0); the foot of P is (xp, 0).
  struct Case {
    // Status 2 means the foot lies within the base, ends included (xp = 0 and 10); 1 means it lies
    // on the extension, and the foot is still written. The signs of yp vary to show that the side
    // of P has no influence.
    float xp, yp;
    int iok;
  } cases[] = {{4, 7, 2}, {0, -3, 2}, {10, 3, 2}, {-1, 3, 1}, {12, -5, 1}};
  for (const Case& c : cases) {
    int iok = 9;
    float xf = untouched, yf = untouched;
    foot_of_perpendicular(iok, xf, yf, c.xp, c.yp, 0, 0, 10, 0);
    EXPECT_EQ(iok, c.iok) << c.xp;
    EXPECT_NEAR(xf, c.xp, tol);
    EXPECT_NEAR(yf, 0.0f, tol);
  }
}

// P = (0,10) projects onto the direction (10,10) with parameter (0*10 + 10*10) / 200 = 0.5, so the
// foot is the middle of the base.
TEST(FootOfPerpendicular, SlantedBase) {
  int iok = 9;
  float xf = 0, yf = 0;
  foot_of_perpendicular(iok, xf, yf, 0, 10, 0, 0, 10, 10);
  EXPECT_EQ(iok, 2);
  EXPECT_NEAR(xf, 5.0f, tol);
  EXPECT_NEAR(yf, 5.0f, tol);
}

TEST(FootOfPerpendicular, CoincidentEndsLeaveTheOutput) {
  int iok = 9;
  float xf = untouched, yf = untouched;
  foot_of_perpendicular(iok, xf, yf, 5, 5, 1, 1, 1, 1);
  EXPECT_EQ(iok, -1);
  EXPECT_EQ(xf, untouched);
  EXPECT_EQ(yf, untouched);
}

TEST(IntersectLines, StatusAndCrossing) {
  // First line always (0,0)-(10,0); second a vertical line x = c.
  struct Case {
    // The second segment spans y = -5 to 5 and so contains each crossing; the status therefore
    // changes only with the place of c on the first segment, whose ends 0 and 10 count as inside.
    float c;
    int iok;
  } cases[] = {{4, 2}, {0, 2}, {10, 2}, {25, 1}, {-3, 1}};
  for (const Case& c : cases) {
    int iok = 9;
    float xs = untouched, ys = untouched;
    intersect_lines(iok, xs, ys, 0, 0, 10, 0, c.c, -5, c.c, 5);
    EXPECT_EQ(iok, c.iok) << c.c;
    EXPECT_NEAR(xs, c.c, tol);
    EXPECT_NEAR(ys, 0.0f, tol);
  }
}

// The crossing (3,3) lies inside the second segment but beyond the end (2,2) of the first, and the
// status is still 1.
TEST(IntersectLines, SlantedCrossing) {
  int iok = 9;
  float xs = 0, ys = 0;
  intersect_lines(iok, xs, ys, 0, 0, 2, 2, 0, 6, 6, 0);  // y = x meets x + y = 6 at t = 1.5
  EXPECT_EQ(iok, 1);
  EXPECT_NEAR(xs, 3.0f, tol);
  EXPECT_NEAR(ys, 3.0f, tol);
}

// Two failures are kept apart: -1 when either pair of points coincides, 0 when the directions are
// parallel. The opposed directions (10,0) and (-4,0) count as parallel, and a line lying on the
// other gives 0 as well, not a point chosen at random.
TEST(IntersectLines, DegenerateInputLeavesTheOutput) {
  struct Case {
    float x1, y1, x2, y2, x3, y3, x4, y4;
    int iok;
  } cases[] = {
      {1, 1, 1, 1, 0, 0, 5, 5, -1},   // P1 = P2
      {0, 0, 5, 5, 2, 3, 2, 3, -1},   // P3 = P4
      {0, 0, 10, 0, 0, 3, -4, 3, 0},  // parallel
      {0, 0, 1, 2, 2, 4, 3, 6, 0},    // the same line
  };
  for (const Case& c : cases) {
    int iok = 9;
    float xs = untouched, ys = untouched;
    intersect_lines(iok, xs, ys, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4);
    EXPECT_EQ(iok, c.iok);
    EXPECT_EQ(xs, untouched);
    EXPECT_EQ(ys, untouched);
  }
}

// One line through P1 and P2 with the expected status and both crossings. A is the crossing met
// first when travelling in the direction from P1 to P2, even if it lies behind P1.
struct LineCircleCase {
  float x1, y1, x2, y2;
  int iok;
  float xa, ya, xb, yb;
};

// Status 2 needs at least one crossing on the segment: from the centre to (10,0) only B = (5,0) is
// on it, yet both are reported. Status 1 means the line cuts the circle but the segment does not
// reach it. For x = 3 the half chord is sqrt(25 - 9) = 4, hence (3,-4) and (3,4).
TEST(IntersectLineCircle, OrderedCrossingsAndStatus) {
  // Circle of radius 5 about the origin.
  LineCircleCase cases[] = {
      {-20, 0, -10, 0, 1, -5, 0, 5, 0},  // through the centre, segment before the circle
      {20, 0, 10, 0, 1, 5, 0, -5, 0},    // the other direction: A still the nearer crossing
      {-1, 0, 1, 0, 1, -5, 0, 5, 0},     // segment wholly inside
      {0, 0, 10, 0, 2, -5, 0, 5, 0},     // segment from the centre out through the circle
      {-10, 5, 10, 5, 2, 0, 5, 0, 5},    // tangent line: A = B
      {3, -10, 3, 10, 2, 3, -4, 3, 4},
  };
  for (const LineCircleCase& c : cases) {
    int iok = 9;
    float xa = 0, ya = 0, xb = 0, yb = 0;
    intersect_line_circle(iok, xa, ya, xb, yb, c.x1, c.y1, c.x2, c.y2, 0, 0, 5);
    EXPECT_EQ(iok, c.iok) << c.x1 << "," << c.y1;
    EXPECT_NEAR(xa, c.xa, tol);
    EXPECT_NEAR(ya, c.ya, tol);
    EXPECT_NEAR(xb, c.xb, tol);
    EXPECT_NEAR(yb, c.yb, tol);
  }
}

// The line y = 13 passes 3 from the centre (10,10), so the half chord is 4 and the crossings are
// at x = 10 - 4 and 10 + 4. The segment ends at x = 1, short of both, hence status 1.
TEST(IntersectLineCircle, OffCentreCircle) {
  int iok = 9;
  float xa = 0, ya = 0, xb = 0, yb = 0;
  intersect_line_circle(iok, xa, ya, xb, yb, 0, 13, 1, 13, 10, 10, 5);
  EXPECT_EQ(iok, 1);
  EXPECT_NEAR(xa, 6.0f, tol);
  EXPECT_NEAR(xb, 14.0f, tol);
  EXPECT_NEAR(ya, 13.0f, tol);
}

TEST(IntersectLineCircle, MissAndDegenerateLeaveTheOutput) {
  struct Case {
    float x1, y1, x2, y2;
    int iok;
  } cases[] = {
      {-10, 6, 10, 6, 0},  // passes outside
      {2, 2, 2, 2, -1},    // P1 = P2
  };
  for (const Case& c : cases) {
    int iok = 9;
    float xa = untouched, ya = untouched, xb = untouched, yb = untouched;
    intersect_line_circle(iok, xa, ya, xb, yb, c.x1, c.y1, c.x2, c.y2, 0, 0, 5);
    EXPECT_EQ(iok, c.iok);
    EXPECT_EQ(xa, untouched);
    EXPECT_EQ(ya, untouched);
    EXPECT_EQ(xb, untouched);
    EXPECT_EQ(yb, untouched);
  }
}

// Centres 8 apart with equal radii 5 put the chord at a = 4 from C1, with half length sqrt(25 -
// 16) = 3. Seen from C1 towards C2, side 1 is the right, here y = -3, and side -1 the left.
TEST(IntersectCircles, SidePicksRightOrLeftOfTheCentreLine) {
  struct Case {
    int iside;
    float x, y;
  } cases[] = {{1, 4, -3}, {-1, 4, 3}};
  for (const Case& c : cases) {
    int iok = 9;
    float xs = 0, ys = 0;
    intersect_circles(iok, c.iside, xs, ys, 0, 0, 5, 8, 0, 5);
    EXPECT_EQ(iok, 1);
    EXPECT_NEAR(xs, c.x, tol);
    EXPECT_NEAR(ys, c.y, tol);
  }
}

// The same triangle turned by a quarter: the chord crosses the centre line at (0,4). A rule based
// on a fixed axis, such as taking the lower point, would pass the test above and fail here.
TEST(IntersectCircles, SideFollowsTheDirectionOfTheCentres) {
  int iok = 9;
  float xs = 0, ys = 0;
  intersect_circles(iok, 1, xs, ys, 0, 8, 5, 0, 0, 5);  // C1 above C2: right of the direction is -x
  EXPECT_EQ(iok, 1);
  EXPECT_NEAR(xs, -3.0f, tol);
  EXPECT_NEAR(ys, 4.0f, tol);
}

// Contact is where the distance equals r1 + r2 (10 = 5 + 5) or r1 - r2 (2 = 5 - 3). The half chord
// is then 0, so both sides must give the same point.
TEST(IntersectCircles, TouchingCirclesGiveTheContactPoint) {
  struct Case {
    float x2, r2, x, y;
  } cases[] = {
      {10, 5, 5, 0},  // outside each other
      {2, 3, 5, 0},   // the smaller inside, touching
  };
  for (const Case& c : cases) {
    for (int iside : {1, -1}) {
      int iok = 9;
      float xs = 0, ys = 0;
      intersect_circles(iok, iside, xs, ys, 0, 0, 5, c.x2, 0, c.r2);
      EXPECT_EQ(iok, 1);
      EXPECT_NEAR(xs, c.x, tol);
      EXPECT_NEAR(ys, c.y, tol);
    }
  }
}

TEST(IntersectCircles, RoundingBelowZeroUnderTheRootStillTouches) {
  // In single precision a comes out slightly larger than r1 here, so r1^2 - a^2 < 0.
  float r1 = 0.037f, r2 = 0.29f;
  // The sum is formed in float so that the circles touch only up to rounding; written as a decimal
  // constant it might miss the case.
  float x2 = r1 + r2;
  int iok = 9;
  float xs = 0, ys = 0;
  intersect_circles(iok, 1, xs, ys, 0, 0, r1, x2, 0, r2);
  EXPECT_EQ(iok, 1);
  EXPECT_NEAR(xs, r1, 1e-6f);
  // The root magnifies rounding: one float step in a near 0.037 is about 3.7e-9 and can turn into
  // a y of about 1.7e-5, so the tolerance is wider than for x.
  EXPECT_NEAR(ys, 0.0f, 1e-4f);
}

// Equal concentric circles share all their points, yet give 0 like those that share none, since no
// single point can be chosen. In the last case the distance 1 is less than 10 - 2 = 8.
TEST(IntersectCircles, NoSolutionLeavesTheOutput) {
  struct Case {
    float x2, r1, r2;
  } cases[] = {
      {0, 5, 5},   // equal concentric
      {0, 5, 3},   // concentric
      {20, 5, 5},  // apart
      {1, 10, 2},  // one inside the other
  };
  for (const Case& c : cases) {
    int iok = 9;
    float xs = untouched, ys = untouched;
    intersect_circles(iok, 1, xs, ys, 0, 0, c.r1, c.x2, 0, c.r2);
    EXPECT_EQ(iok, 0);
    EXPECT_EQ(xs, untouched);
    EXPECT_EQ(ys, untouched);
  }
}

}  // namespace
