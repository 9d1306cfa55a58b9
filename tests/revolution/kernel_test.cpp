// kernel_test.cpp -- the intersection kernel on tables of cases against hand-computed values: every
// status, the parameter windows at the segment ends, touching and tangent meetings, concentric and
// parallel inputs, and the clipping of a line to a box.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel.h"
#include "records.h"

namespace {

constexpr float untouched = 777;  // outputs a routine must leave alone keep this value
constexpr float tol = 1e-3f;

// A case of a routine that meets P1P2 with P3P4 and answers a status and one point.
struct SegmentCase {
  float x1, y1, x2, y2, x3, y3, x4, y4;
  int iok;
  float xs, ys;
};
using FourPointRoutine = void (*)(int&, float&, float&, float, float, float, float, float, float, float,
                                  float);

void check_four_point_case(FourPointRoutine routine, const SegmentCase& c) {
  int iok = -9;
  float xs = untouched, ys = untouched;
  routine(iok, xs, ys, c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4);
  EXPECT_EQ(iok, c.iok);
  EXPECT_NEAR(xs, c.xs, tol);
  EXPECT_NEAR(ys, c.ys, tol);
}

class SegmentsAgainstLine : public testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentsAgainstLine, StatusAndPoint) { check_four_point_case(intersect_segments, GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentsAgainstLine,
    testing::Values(SegmentCase{0, -1, 0, 1, -5, 0, 5, 0, 1, 0, 0},  // crossing
                    SegmentCase{0, 0, 0, 2, -5, 0, 5, 0, 1, 0, 0},   // end point at t = 0
                    SegmentCase{0, -2, 0, 0, -5, 0, 5, 0, 1, 0, 0},  // end point at t = 1
                    SegmentCase{0, -1, 0, -0.000002f, -5, 0, 5, 0, 0, untouched, untouched},   // t = 1.000002
                    SegmentCase{0, 1, 0, 2, -5, 0, 5, 0, 0, untouched, untouched},             // t = -1
                    SegmentCase{0, 1, 1, 1, -5, 0, 5, 0, 0, untouched, untouched},             // parallel
                    SegmentCase{0, 0.05f, 3, -0.05f, -5, 0, 5, 0, 2, untouched, untouched}));  // in the line

struct PlaneSegmentCase {
  float x1, y1, z1, x2, y2, z2;
  int iok;
  float xs, ys, zs;
};

class SegmentAgainstPlane : public testing::TestWithParam<PlaneSegmentCase> {};

TEST_P(SegmentAgainstPlane, StatusAndPoint) {
  const PlaneSegmentCase& c = GetParam();
  section_plane = {0, 0, 1, 10};  // z = 10
  int iok = -9;
  float xs = untouched, ys = untouched, zs = untouched;
  intersect_segment_plane(iok, xs, ys, zs, c.x1, c.y1, c.z1, c.x2, c.y2, c.z2);
  EXPECT_EQ(iok, c.iok);
  EXPECT_NEAR(xs, c.xs, tol);
  EXPECT_NEAR(ys, c.ys, tol);
  EXPECT_NEAR(zs, c.zs, tol);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentAgainstPlane,
    testing::Values(PlaneSegmentCase{2, 4, 0, 2, 4, 20, 1, 2, 4, 10},
                    PlaneSegmentCase{0, 0, 10, 5, 5, 30, 1, 0, 0, 10},  // t = 0
                    PlaneSegmentCase{5, 5, 30, 0, 0, 10, 1, 0, 0, 10},  // t = 1
                    PlaneSegmentCase{0, 0, 10.005f, 5, 0, 9.995f, 2, untouched, untouched, untouched},
                    PlaneSegmentCase{0, 0, 0, 5, 0, 0, 0, untouched, untouched, untouched},    // parallel
                    PlaneSegmentCase{0, 0, 0, 0, 0, 5, 0, untouched, untouched, untouched}));  // t = 2

struct LineCircleCase {
  float x1, y1, x2, y2, xc, yc, r;
  int iok;
  float xa, ya, xb, yb;
};

class LineAgainstCircle : public testing::TestWithParam<LineCircleCase> {};

TEST_P(LineAgainstCircle, StatusAndPoints) {
  const LineCircleCase& c = GetParam();
  int iok = -9;
  float xa = untouched, ya = untouched, xb = untouched, yb = untouched;
  intersect_line_circle_eps(iok, xa, ya, xb, yb, c.x1, c.y1, c.x2, c.y2, c.xc, c.yc, c.r);
  EXPECT_EQ(iok, c.iok);
  EXPECT_NEAR(xa, c.xa, tol);
  EXPECT_NEAR(ya, c.ya, tol);
  EXPECT_NEAR(xb, c.xb, tol);
  EXPECT_NEAR(yb, c.yb, tol);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineAgainstCircle,
    testing::Values(LineCircleCase{-20, 0, 20, 0, 0, 0, 10, 1, -10, 0, 10, 0},
                    LineCircleCase{20, 3, -20, 3, 5, 3, 10, 1, 15, 3, -5, 3},    // A met first from P1
                    LineCircleCase{-20, 10, 20, 10, 0, 0, 10, 1, 0, 10, 0, 10},  // tangent
                    // Missing by 0.0005 is a tangent: the touching point twice.
                    LineCircleCase{-20, 10.0005f, 20, 10.0005f, 0, 0, 10, 1, 0, 10.0005f, 0, 10.0005f},
                    LineCircleCase{-20, 10.002f, 20, 10.002f, 0, 0, 10, 0, untouched, untouched, untouched,
                                   untouched},
                    LineCircleCase{3, 3, 3, 3, 0, 0, 10, 0, untouched, untouched, untouched, untouched}));

TEST(LineAgainstCircle, TangentAtAGeneralAngle) {
  // The tangent at the point of the circle at 30 degrees, given by two far points of it.
  const float c30 = std::cos(0.5235988f), s30 = std::sin(0.5235988f);
  float tx = 10 * c30, ty = 10 * s30;
  int iok = 0;
  float xa = 0, ya = 0, xb = 0, yb = 0;
  intersect_line_circle_eps(iok, xa, ya, xb, yb, tx + 17 * s30, ty - 17 * c30, tx - 23 * s30, ty + 23 * c30,
                            0, 0, 10);
  EXPECT_EQ(iok, 1);
  // Single precision: the two points of an exact tangent may lie up to 0.1 apart.
  EXPECT_NEAR(xa, tx, 0.1);
  EXPECT_NEAR(ya, ty, 0.1);
  EXPECT_NEAR(xb, tx, 0.1);
  EXPECT_NEAR(yb, ty, 0.1);
}

struct SphereCutCase {
  float x1, y1, x2, y2, r;
  int iok1, iok2;
  float xa, xb;  // the points lie on y = 0 unless untouched
};

class SegmentAgainstSphereCircle : public testing::TestWithParam<SphereCutCase> {};

TEST_P(SegmentAgainstSphereCircle, OneStatusPerPoint) {
  const SphereCutCase& c = GetParam();
  int iok1 = -9, iok2 = -9;
  float xa = untouched, ya = untouched, xb = untouched, yb = untouched;
  cut_surfaces_by_sphere(iok1, iok2, xa, ya, xb, yb, c.x1, c.y1, c.x2, c.y2, 0, 0, c.r);
  EXPECT_EQ(iok1, c.iok1);
  EXPECT_EQ(iok2, c.iok2);
  EXPECT_NEAR(xa, c.xa, tol);
  EXPECT_NEAR(xb, c.xb, tol);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentAgainstSphereCircle,
    testing::Values(SphereCutCase{-20, 0, 20, 0, 10, 1, 1, -10, 10},
                    SphereCutCase{-20, 0, 0, 0, 10, 1, 0, -10, 10},         // B past the end, written
                    SphereCutCase{-20, 0, -10, 0, 10, 1, 0, -10, 10},       // end exactly on the circle
                    SphereCutCase{-20, 0, -10.005f, 0, 10, 1, 0, -10, 10},  // t = 1.0005: inside the bounds
                    SphereCutCase{-20, 0, -10.02f, 0, 10, 0, 0, -10, 10},   // t = 1.002: outside
                    SphereCutCase{0, -20, 0, 20, 0, 1, 0, 0, 0},            // radius 0: one point
                    SphereCutCase{-20, 30, 20, 30, 10, 0, 0, untouched, untouched}));  // misses

TEST(SegmentAgainstSphereCircle, TangentGivesOnePoint) {
  int iok1 = 0, iok2 = 0;
  float xa = 0, ya = 0, xb = 0, yb = 0;
  cut_surfaces_by_sphere(iok1, iok2, xa, ya, xb, yb, -20, 10, 20, 10, 0, 0, 10);
  EXPECT_EQ(iok1, 1);
  EXPECT_EQ(iok2, 0);
  EXPECT_NEAR(xa, 0, tol);
  EXPECT_NEAR(ya, 10, tol);
}

struct ParallelCase {
  SectionPlane plane;
  float z, r;
  int iok;
  float xa, ya, xb, yb;
};

class ParallelAgainstPlane : public testing::TestWithParam<ParallelCase> {};

TEST_P(ParallelAgainstPlane, StatusAndPoints) {
  const ParallelCase& c = GetParam();
  section_plane = c.plane;
  int iok = -9;
  float xa = untouched, ya = untouched, za = untouched, xb = untouched, yb = untouched, zb = untouched;
  intersect_parallel_plane(iok, xa, ya, za, xb, yb, zb, 0, 0, c.z, c.r);
  EXPECT_EQ(iok, c.iok);
  EXPECT_NEAR(xa, c.xa, tol);
  EXPECT_NEAR(ya, c.ya, tol);
  EXPECT_NEAR(xb, c.xb, tol);
  EXPECT_NEAR(yb, c.yb, tol);
  float z = c.iok == 1 ? c.z : untouched;
  EXPECT_FLOAT_EQ(za, z);
  EXPECT_FLOAT_EQ(zb, z);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParallelAgainstPlane,
    testing::Values(ParallelCase{{1, 0, 0, 5}, 3, 10, 1, 5, -8.660254f, 5, 8.660254f},   // x = 5
                    ParallelCase{{0, 2, 0, 10}, 3, 10, 1, 8.660254f, 5, -8.660254f, 5},  // y = 5
                    ParallelCase{{1, 0, 1, 13}, 3, 10, 1, 10, 0, 10, 0},  // tangent: x = 10 at z 3
                    ParallelCase{{1, 0, 0, 10.0005f}, 3, 10, 1, 10.0005f, 0, 10.0005f, 0},  // touching window
                    ParallelCase{{1, 0, 0, 10.002f}, 3, 10, 0, untouched, untouched, untouched, untouched},
                    ParallelCase{{0, 0, 1, 3}, 3, 10, 2, untouched, untouched, untouched, untouched},
                    ParallelCase{{0, 0, 1, 3}, 3.0005f, 10, 2, untouched, untouched, untouched, untouched},
                    // A horizontal plane at another height has no trace at the parallel's height.
                    ParallelCase{{0, 0, 1, 3}, 5, 10, 0, untouched, untouched, untouched, untouched},
                    ParallelCase{{0, 0, 0, 0}, 5, 10, 0, untouched, untouched, untouched, untouched}));

struct CircleTraceCase {
  float a, b, c, d;
  int iok;
  float xa, za, xb, zb;
};

class FrontalCircleAgainstPlane : public testing::TestWithParam<CircleTraceCase> {};

TEST_P(FrontalCircleAgainstPlane, StatusAndPoints) {
  const CircleTraceCase& c = GetParam();
  int iok = -9;
  float xa = untouched, ya = untouched, za = untouched, xb = untouched, yb = untouched, zb = untouched;
  intersect_circle_trace(iok, xa, ya, za, xb, yb, zb, 0, 5, 20, 10, c.a, c.b, c.c, c.d);
  EXPECT_EQ(iok, c.iok);
  EXPECT_NEAR(xa, c.xa, tol);
  EXPECT_NEAR(za, c.za, tol);
  EXPECT_NEAR(xb, c.xb, tol);
  EXPECT_NEAR(zb, c.zb, tol);
  float y = c.iok == 1 ? 5 : untouched;
  EXPECT_FLOAT_EQ(ya, y);
  EXPECT_FLOAT_EQ(yb, y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrontalCircleAgainstPlane,
    testing::Values(CircleTraceCase{0, 0, 1, 20, 1, 10, 20, -10, 20},  // z = 20 through the centre
                    CircleTraceCase{1, 0, 0, 0, 1, 0, 10, 0, 30},      // x = 0
                    CircleTraceCase{1, 0, 0, 10, 1, 10, 20, 10, 20},   // tangent
                    CircleTraceCase{0, 1, 0, 5, 2, untouched, untouched, untouched, untouched},
                    CircleTraceCase{0, 1, 0, 5.005f, 2, untouched, untouched, untouched, untouched},
                    // A frontal plane beside the circle's: no trace in its plane.
                    CircleTraceCase{0, 1, 0, 7, 0, untouched, untouched, untouched, untouched},
                    CircleTraceCase{0, 0, 1, 40, 0, untouched, untouched, untouched, untouched}));

TEST(RotatedCircleAgainstPlane, TurnedBackAndForth) {
  circle_generator = {20, 0, 30, 10};
  const float quarter = 1.5707964f;
  section_plane = {0, 0, 1, 30};  // z = 30: the turned circle meets it at its widest
  int iok = -9;
  float xa = 0, ya = 0, za = 0, xb = 0, yb = 0, zb = 0;
  intersect_rotated_circle_plane(iok, xa, ya, za, xb, yb, zb, quarter);
  EXPECT_EQ(iok, 1);
  EXPECT_NEAR(xa, 0, tol);
  EXPECT_NEAR(ya, 30, tol);
  EXPECT_NEAR(za, 30, tol);
  EXPECT_NEAR(xb, 0, tol);
  EXPECT_NEAR(yb, 10, tol);
  // The plane x = 0 holds the circle turned by a quarter: status 2, the old points turned all the same.
  section_plane = {1, 0, 0, 0};
  xa = 1, ya = 0, xb = 2, yb = 0;
  intersect_rotated_circle_plane(iok, xa, ya, za, xb, yb, zb, quarter);
  EXPECT_EQ(iok, 2);
  EXPECT_NEAR(xa, 0, 1e-5);
  EXPECT_NEAR(ya, 1, 1e-5);
  EXPECT_NEAR(yb, 2, 1e-5);
  // Not turned, the circle misses the plane x = 100: status 0 and the points as they were.
  section_plane = {1, 0, 0, 100};
  xa = 3, ya = 4;
  intersect_rotated_circle_plane(iok, xa, ya, za, xb, yb, zb, 0);
  EXPECT_EQ(iok, 0);
  EXPECT_FLOAT_EQ(xa, 3);
  EXPECT_FLOAT_EQ(ya, 4);
  circle_generator = {};
}

using EdgeCase = SegmentCase;

class EdgeAgainstLine : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeAgainstLine, StartCornerHeldEndCornerNot) {
  check_four_point_case(intersect_line_edge, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeAgainstLine,
                         testing::Values(EdgeCase{0, 0, 10, 0, 5, -5, 5, 5, 1, 5, 0},
                                         EdgeCase{0, 0, 10, 0, 0, -5, 0, 5, 1, 0, 0},  // start corner
                                         EdgeCase{0, 0, 10, 0, 10, -5, 10, 5, 0, untouched, untouched},
                                         EdgeCase{0, 0, 10, 0, 0, 3, 10, 3, 0, untouched, untouched},
                                         EdgeCase{0, 0, 0, 0, 0, -5, 0, 5, 0, untouched, untouched},
                                         EdgeCase{0, 0, 10, 0, 5, 5, 5, 5, 0, untouched, untouched}));

struct ClipCase {
  float x1, y1, x2, y2, x0, y0, xe, ye;
  int iok;
  float xa, ya, xb, yb;
};

class LineClippedToBox : public testing::TestWithParam<ClipCase> {};

TEST_P(LineClippedToBox, FirstTwoHitsInEdgeOrder) {
  const ClipCase& c = GetParam();
  int iok = -9;
  float xa = untouched, ya = untouched, xb = untouched, yb = untouched;
  clip_line_to_box(iok, xa, ya, xb, yb, c.x1, c.y1, c.x2, c.y2, c.x0, c.y0, c.xe, c.ye);
  EXPECT_EQ(iok, c.iok);
  EXPECT_NEAR(xa, c.xa, tol);
  EXPECT_NEAR(ya, c.ya, tol);
  EXPECT_NEAR(xb, c.xb, tol);
  EXPECT_NEAR(yb, c.yb, tol);
}

// The default section trace: through the plan of the axis, its normal at 60 degrees.
const float s60 = std::sin(1.0471976f), c60 = std::cos(1.0471976f);

INSTANTIATE_TEST_SUITE_P(
    Cases, LineClippedToBox,
    testing::Values(ClipCase{-60, -45, -60 - 10 * s60, -45 + 10 * c60, -100.1f, -85.1f, -19.9f, -4.9f, 1,
                             -19.9f, -68.1517f, -100.1f, -21.8483f},
                    ClipCase{0, 0, 1, 1, 0, 0, 100, 100, 1, 0, 0, 100, 100},  // through two corners
                    ClipCase{50, -10, 50, 10, 0, 0, 100, 100, 1, 50, 0, 50, 100},
                    ClipCase{0, 10, 10, 0, 0, 0, 100, 100, 0, untouched, untouched, untouched, untouched},
                    // Along the bottom edge: only the right edge's start corner is met.
                    ClipCase{0, 0, 1, 0, 0, 0, 100, 100, 0, untouched, untouched, untouched, untouched},
                    ClipCase{0, 200, 1, 200, 0, 0, 100, 100, 0, untouched, untouched, untouched, untouched}));

struct CirclesCase {
  float x1, y1, r1, x2, y2, r2;
  int iok;
  float xa, ya, xb, yb;
};

class TwoCircles : public testing::TestWithParam<CirclesCase> {};

TEST_P(TwoCircles, StatusAndPoints) {
  const CirclesCase& c = GetParam();
  int iok = -9;
  float xa = untouched, ya = untouched, xb = untouched, yb = untouched;
  intersect_circles_eps(iok, xa, ya, xb, yb, c.x1, c.y1, c.r1, c.x2, c.y2, c.r2);
  EXPECT_EQ(iok, c.iok);
  EXPECT_NEAR(xa, c.xa, tol);
  EXPECT_NEAR(ya, c.ya, tol);
  EXPECT_NEAR(xb, c.xb, tol);
  EXPECT_NEAR(yb, c.yb, tol);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoCircles,
    testing::Values(CirclesCase{0, 0, 10, 16, 0, 10, 1, 8, -6, 8, 6},   // A on the right of C1 to C2
                    CirclesCase{0, 0, 10, 20, 0, 10, 1, 10, 0, 10, 0},  // touching outside
                    CirclesCase{0, 0, 10, 20.0005f, 0, 10, 1, 10.00025f, 0, 10.00025f, 0},  // just missing
                    CirclesCase{0, 0, 10, 20.002f, 0, 10, 0, untouched, untouched, untouched, untouched},
                    CirclesCase{0, 0, 10, 5, 0, 5, 1, 10, 0, 10, 0},  // touching inside
                    CirclesCase{0, 0, 10, 1, 0, 5, 0, untouched, untouched, untouched, untouched},
                    CirclesCase{0, 0, 10, 0, 0, 10.0005f, 2, untouched, untouched, untouched, untouched},
                    CirclesCase{0, 0, 10, 0, 0, 12, 0, untouched, untouched, untouched, untouched}));

TEST(TwoCircles, TouchingAtAGeneralAngle) {
  const float angle = 0.6457718f;  // 37 degrees
  float ux = std::cos(angle), uy = std::sin(angle);
  int iok = 0;
  float xa = 0, ya = 0, xb = 0, yb = 0;
  intersect_circles_eps(iok, xa, ya, xb, yb, 0, 0, 10, 20 * ux, 20 * uy, 10);
  EXPECT_EQ(iok, 1);
  EXPECT_NEAR(xa, 10 * ux, 0.1);
  EXPECT_NEAR(ya, 10 * uy, 0.1);
  EXPECT_NEAR(xb, 10 * ux, 0.1);
  EXPECT_NEAR(yb, 10 * uy, 0.1);
}

}  // namespace
