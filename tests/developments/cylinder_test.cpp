// The cylinder construction: its axis, the normal section and its true size, the development, the
// hidden strips in plan, and its steps driven by picks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cylinder.h"
#include "developments_session.h"
#include "topics.h"

namespace {

const float pi = 4.0f * std::atan(1.0f);

CylinderFigure cylinder_from(float ax, float az) {
  CylinderFigure f{};
  compute_cylinder_base(f);
  place_cylinder_axis(f, ax, az);
  for (int i : {1, 4, 7}) compute_section_point(f, i);
  for (int i = 10; i <= cylinder_points; ++i) {
    compute_section_point(f, i);
    develop_section_point(f, i);
  }
  return f;
}

TEST(CylinderAxis, SnappedRaisedOrUpright) {
  struct Case {
    float ax, az, theta;
  } cases[] = {
      {-88, 60, pi / 2},    // 2 right of the centre: upright
      {-120, 60, pi / 2},   // leaning left: upright
      {-90, 0, pi / 2},     // on the axis' foot: no direction, upright
      {-110, -20, pi / 2},  // left and below: the foot again
      {-50, 2, 0},          // within 3 of the ground: level
      {-50, -30, 0},        // below the ground: level
      {-60, 60, std::atan2(60.0f, 30.0f)},
  };
  for (const Case& c : cases) {
    CylinderFigure f{};
    place_cylinder_axis(f, c.ax, c.az);
    EXPECT_NEAR(f.theta, c.theta, 1e-6f) << c.ax << "," << c.az;
    EXPECT_TRUE(std::isfinite(f.d));
  }
}

TEST(CylinderDevelopment, UprightCylinderIsARectangle) {
  CylinderFigure f = cylinder_from(-89, 70);
  EXPECT_NEAR(f.d, 0, 1e-5f);
  for (int i = 10; i <= cylinder_points; ++i) {
    EXPECT_NEAR(f.nz[i], 40, 1e-4f);
    EXPECT_NEAR(f.g[i], 40, 1e-4f);
    EXPECT_NEAR(developed_left(f, i), 32, 1e-4f);
    EXPECT_NEAR(developed_left(f, i) + cylinder_axis, 112, 1e-4f);
  }
  // The section line runs down from (72, 95) by the sides of the 36-gon.
  EXPECT_EQ(f.y[10], 95);
  const float side = 2 * 28 * std::sin(pi / 36);
  for (int i = 11; i <= cylinder_points; ++i) EXPECT_NEAR(f.y[i - 1] - f.y[i], side, 1e-4f);
}

TEST(CylinderSection, SemiAxesOfTheNormalSection) {
  const float theta = std::atan2(60.0f, 30.0f);
  CylinderFigure f = cylinder_from(-60, 60);
  float along_trace = 0, across = 0;
  for (int i = 10; i <= cylinder_points; ++i) {
    float dx = f.rx[i] - f.mx, dz = f.rz[i] - f.mz;
    // Turned into the elevation: the trace's part and the part along the axis.
    along_trace = std::max(along_trace, std::fabs(-dx * std::sin(theta) + dz * std::cos(theta)));
    across = std::max(across, std::fabs(dx * std::cos(theta) + dz * std::sin(theta)));
    // Every section point lies in the plane through the midpoint normal to the axis.
    EXPECT_NEAR((f.nx[i] - f.mx) * std::cos(theta) + (f.nz[i] - f.mz) * std::sin(theta), 0, 1e-4f);
  }
  EXPECT_NEAR(along_trace, 28 * std::sin(theta), 1e-3f);
  EXPECT_NEAR(across, 28, 1e-3f);
  // Every developed generator keeps the axis' length.
  for (int i = 10; i <= cylinder_points; ++i) {
    float l = developed_left(f, i);
    EXPECT_NEAR((l + cylinder_axis) - l, 80, 1e-4f);
    EXPECT_NEAR(f.g[i], 40 + (cylinder_cx - f.bx[i]) * std::cos(theta), 1e-3f);
  }
}

TEST(CylinderPlan, HiddenStripsOnlyOutsideTheTopBase) {
  CylinderFigure f = cylinder_from(-40, 40);  // leaning at 45 degrees
  for (int i = 19; i < 37; ++i) {
    PlanPiece p = hidden_strip_piece(f, i, i + 1);
    for (int k = 0; k < p.n; ++k) {
      // No point lies inside the top base, apart from rounding on its edge.
      float dx = p.px[k] - (cylinder_cx + f.d), dy = p.py[k] - cylinder_cy;
      EXPECT_GE(std::sqrt(dx * dx + dy * dy), 28 - 0.05f) << i;
    }
  }
  // Far apart, the strips beside the contour are whole; upright they all lie under the top.
  CylinderFigure lying = cylinder_from(-20, 1);
  EXPECT_EQ(hidden_strip_piece(lying, 27, 28).n, 4);
  CylinderFigure upright = cylinder_from(-90, 70);
  for (int i = 19; i < 37; ++i) EXPECT_EQ(hidden_strip_piece(upright, i, i + 1).n, 0);
}

std::string cylinder_script(const std::string& axis) {
  return "pick -60 10 " + axis + " pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 " +
         "pick 100 -95 pick 0 -90";
}

TEST(CylinderTopic, EveryStepWithItsBar) {
  // A pick outside the picture is refused.
  gks_test_start(cylinder_script("pickndc 0.5 0.9 pick -60 60"));
  run_developments();
  ASSERT_FALSE(gks_test_exhausted());
  const std::vector<std::string> expected = {"          Zadej nárys středné           ",
                                             "     V á l e c   -->   h r a n o l    ",
                                             "  STOP = mezerník ",
                                             "   Normální řez  ",
                                             "  STOP = mezerník ",
                                             " Skutečná velikost  ",
                                             "      R o z v i n u t í    ř e z u      ",
                                             "  STOP = mezerník ",
                                             "        Rozvinutí pláště hranolu      ",
                                             "  STOP = mezerník ",
                                             "        Válec a rozvinutí pláště      ",
                                             "    NOVÉ ZADÁNÍ          K O N E C      "};
  EXPECT_EQ(bar_texts(), expected);
  EXPECT_TRUE(trace_has("GRQLC st=1 t=0"));
  // Four animations: 12 facets, 13 section sides, 12 and 12 developed ones.
  EXPECT_EQ(count_lines("GSMCH"), 12 + 13 + 12 + 12);
  // The development: one 74-point area, filled and outlined.
  EXPECT_EQ(count_lines("GFA t=1 m=s c=12 is=1 n=74"), 1);
  EXPECT_EQ(count_lines("GFA t=1 m=s c=4 is=0 n=74"), 1);
  // The section line starts at (72, 95).
  EXPECT_TRUE(trace_has("GPM t=1 m=s c=12 mk=4 sc=2 n=1 72,95"));
  EXPECT_EQ(gks_test_error_log(), "");
}

// A circle's segment beyond a facet's chord goes whole: its fill in grey leaves the outer half of a
// wide arc, so the outline goes in grey too.
TEST(CylinderTopic, PrismErasesTheArcsBeyondItsChordsWhole) {
  gks_test_start(cylinder_script("pick -60 60"));
  run_developments();
  ASSERT_FALSE(gks_test_exhausted());
  std::vector<std::string> lines = all_lines();
  std::size_t from = 0, to = lines.size();
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].find("h r a n o l") != std::string::npos) from = k;
    if (lines[k].find("Normální řez") != std::string::npos) to = k;
  }
  int erased = 0;
  for (std::size_t k = from; k + 1 < to; ++k)
    if (starts_with(lines[k], "GFA t=1 m=s c=7 is=1 n=4 ") && lines[k].find(",-100 ") == std::string::npos) {
      ++erased;
      EXPECT_TRUE(starts_with(lines[k + 1], "GFA t=1 m=s c=7 is=0 n=4 ")) << lines[k];
      EXPECT_EQ(trace_points(lines[k + 1]), trace_points(lines[k]));
    }
  EXPECT_EQ(erased, 24);  // the base's and the top's segment for each of the 12 facets
}

// The last step clears a 60 x 60 box in plan about the axis' midpoint, before the cylinder is drawn
// again.
TEST(CylinderTopic, LastStepClearsTheBoxInPlanAboutTheMidpoint) {
  gks_test_start(cylinder_script("pick -60 60"));
  run_developments();
  ASSERT_FALSE(gks_test_exhausted());
  const float mx = -90 + 40 * std::cos(std::atan2(60.0f, 30.0f));
  std::vector<std::string> lines = all_lines();
  std::size_t k = 0;
  while (k < lines.size() && lines[k].find("Válec a rozvinutí pláště") == std::string::npos) ++k;
  while (k < lines.size() && !starts_with(lines[k], "GFA t=1 m=s c=7 is=1 n=4 ")) ++k;
  ASSERT_LT(k, lines.size());
  std::vector<Point> box = line_points(lines[k]);
  const float x[4] = {mx - 30, mx + 30, mx + 30, mx - 30};
  const float y[4] = {-75, -75, -15, -15};
  ASSERT_EQ(box.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(box[i].x, x[i], 1e-3);
    EXPECT_NEAR(box[i].y, y[i], 1e-3);
  }
}

TEST(CylinderTopic, UprightCylinderShowsNoStripsInPlan) {
  gks_test_start(cylinder_script("pick -88 60"));
  run_developments();
  ASSERT_FALSE(gks_test_exhausted());
  // Plan strips would lie below the ground line: none of the mantle's fills goes there.
  for (const std::string& l : lines_with("GFA t=1 m=s c=1 is=1 n=4"))
    for (const Point& p : line_points(l)) EXPECT_GE(p.y, -1e-4) << l;
  std::vector<std::string> area = lines_with("GFA t=1 m=s c=12 is=1 n=74");
  ASSERT_EQ(area.size(), 1u);
  for (const Point& p : line_points(area[0]))
    EXPECT_TRUE(std::fabs(p.x - 32) < 1e-3 || std::fabs(p.x - 112) < 1e-3);
}

TEST(CylinderTopic, PauseDuringThePrismAndNoneAtTheSectionsEnd) {
  gks_test_start(
      "pick -60 10 pick -60 60 pick 0 -95 idle 2 Space pick 5 5 pick 0 -95 idle 12 Esc pick 0 -95 "
      "pick 0 -95 pick 0 -95 pick 0 -95 pick 100 -95 pick 0 -90");
  run_developments();
  ASSERT_FALSE(gks_test_exhausted());
  std::vector<std::string> lines = all_lines();
  int paused = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (starts_with(lines[i], "GSMCH st=1") || starts_with(lines[i], "GSMCH st=0"))
      paused += starts_with(lines[i + 1], "GRQLC") ? 1 : 0;
  EXPECT_EQ(paused, 1);  // the Esc fell on the section's last side
  EXPECT_TRUE(trace_has("GRQLC st=1 t=1 5,5"));
}

}  // namespace
