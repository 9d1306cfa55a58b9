// projection_test.cpp -- plan, elevation and the distances at chosen points.
#include <gtest/gtest.h>

#include "projection.h"

namespace {

TEST(Projection, PlanAndElevationFromTheOrigins) {
  view_origins.origins = {-60, 40, -45, 55, -10};
  EXPECT_FLOAT_EQ(plan_x(10), -70);
  EXPECT_FLOAT_EQ(plan_y(-5), 45);
  EXPECT_FLOAT_EQ(elevation_y(30), -15);
  view_origins = {};
}

TEST(Projection, Distances) {
  EXPECT_FLOAT_EQ(distance_3d(1, 2, 3, 4, 6, 15), 13);
  EXPECT_FLOAT_EQ(distance_point_line(0, 5, -10, 0, 10, 0), 5);
  EXPECT_FLOAT_EQ(distance_point_line(0, -5, 10, 0, -10, 0), 5);
  // Coincident line points: the distance to that point.
  EXPECT_FLOAT_EQ(distance_point_line(3, 4, 0, 0, 0, 0), 5);
}

}  // namespace
