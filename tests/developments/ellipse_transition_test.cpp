// The transition surface: the ellipse's plane, the points picked on the ellipse, the rulings'
// circle points, the development's true lengths, and both paths driven by picks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "developments_session.h"
#include "ellipse_transition.h"
#include "topics.h"

namespace {

TransitionFigure figure_with_plane(float x, float z) {
  TransitionFigure f{};
  compute_transition_tables(f);
  place_ellipse_plane(f, x, z);
  return f;
}

TEST(EllipsePlane, HeightAndMeetingLineFromThePick) {
  struct Case {
    float x, z, h, xi;
    int level;
  } cases[] = {
      {-100, 50, 60, 50, 0},    // the left end at 60: the planes meet at x = 50
      {-85, 40, 50, 95, 0},     // h = 10 * 90 / 45 + 30
      {-41, 80, 90, 5, 0},      // limited to 90
      {-100, 31.9f, 30, 0, 1},  // less than 2 above the right end: level
      {-100, 10, 30, 0, 1},
  };
  for (const Case& c : cases) {
    TransitionFigure f = figure_with_plane(c.x, c.z);
    EXPECT_NEAR(f.h, c.h, 1e-4f) << c.x << "," << c.z;
    EXPECT_EQ(f.level, c.level);
    if (!c.level) {
      EXPECT_NEAR(f.xi, c.xi, 1e-3f);
    }
    EXPECT_NEAR(ellipse_plane_height(f, -40), 30, 1e-5f);
    EXPECT_NEAR(ellipse_plane_height(f, -130), f.h, 1e-4f);
  }
  EXPECT_TRUE(ellipse_plane_pick_accepted(1, -40.1f));
  EXPECT_FALSE(ellipse_plane_pick_accepted(1, -40));
  EXPECT_FALSE(ellipse_plane_pick_accepted(0, -100));
}

TEST(EllipsePoint, RulesOfThePick) {
  const float theta_near = std::atan2(-50.0f, 5.0f);
  struct Case {
    float px, py, ex, ey;
    int end;
  } cases[] = {
      {-85, -70, -85, -60, 0},                                                          // straight below
      {-80, -70, -85 + 45 * std::cos(theta_near), -20 + 40 * std::sin(theta_near), 0},  // near it
      {-55, -50, -55.10375f, -49.89621f, 0},                                            // on the ray
      {-60, 0, -40, -20, 1},                                                            // above the centre
      {-85, 10, -40, -20, 1},                                                           // dx = 0: right end
      {-100, -21.5f, -130, -20, -1},                                                    // near the axis
  };
  for (const Case& c : cases) {
    float ex = 0, ey = 0;
    int end = 7;
    ellipse_point_from_pick(c.px, c.py, ex, ey, end);
    EXPECT_NEAR(ex, c.ex, 2e-4f) << c.px << "," << c.py;
    EXPECT_NEAR(ey, c.ey, 2e-4f) << c.px << "," << c.py;
    EXPECT_EQ(end, c.end);
    float u = (ex + 85) / 45, v = (ey + 20) / 40;
    EXPECT_NEAR(u * u + v * v, 1, 1e-5f);
  }
}

TEST(Ruling, TangentMeetsTheLineAtThePointsOwnTangent) {
  TransitionFigure f = figure_with_plane(-100, 50);  // h = 60, xi = 50
  float ex = 0, ey = 0, qy = 0;
  int end = 0;
  ellipse_point_from_pick(-55, -50, ex, ey, end);
  ASSERT_TRUE(ellipse_tangent_meets_line(f, ex, ey, qy));
  EXPECT_NEAR(qy, 33.15f, 0.01f);
  // A tangent all but parallel to the line meets it too far away: the parallel rule holds.
  EXPECT_FALSE(ellipse_tangent_meets_line(f, -130, -20.0001f, qy));
  EXPECT_FALSE(ellipse_tangent_meets_line(f, -40, -20, qy));
  TransitionFigure level = figure_with_plane(-100, 20);
  EXPECT_FALSE(ellipse_tangent_meets_line(level, ex, ey, qy));
}

TEST(Ruling, EveryCirclePointTouchesTheTangentPlane) {
  for (float z : {50.0f, 35.0f, 95.0f, 20.0f}) {
    TransitionFigure f = figure_with_plane(-100, z);
    for (int i = 1; i <= transition_points; ++i) {
      int end = i == 1 ? -1 : i == transition_points ? 1 : 0;
      Ruling r = ruling_through(f, f.ex[i], f.ey[i], end);
      float cx = r.c.x - circle_ox, cy = r.c.y - circle_oy;
      EXPECT_NEAR(std::hypot(cx, cy), 25, 1e-3f) << z << " " << i;
      EXPECT_LE(cy, 1e-3f);  // the front half
      EXPECT_NEAR(r.e.z, ellipse_plane_height(f, f.ex[i]), 1e-5f);
      float qy = 0;
      if (ellipse_tangent_meets_line(f, r.e.x, r.e.y, qy) && end == 0) {
        // The circle's tangent at C passes through the meeting point.
        float tx = f.xi - r.c.x, ty = qy - r.c.y;
        EXPECT_NEAR((tx * cx + ty * cy) / std::hypot(tx, ty), 0, 2e-3f) << z << " " << i;
      } else {
        // The circle's tangent parallel to the ellipse's.
        float nx = (r.e.x + 85) / (45 * 45), ny = (r.e.y + 20) / (40 * 40);
        EXPECT_NEAR((nx * cy - ny * cx) / std::hypot(nx, ny), 0, 2e-3f) << z << " " << i;
      }
    }
    Ruling first = ruling_through(f, f.ex[1], f.ey[1], -1);
    Ruling last = ruling_through(f, f.ex[21], f.ey[21], 1);
    EXPECT_EQ(first.c.x, -105);
    EXPECT_EQ(first.c.y, -20);
    EXPECT_EQ(last.c.x, -55);
    EXPECT_EQ(last.c.y, -20);
  }
}

TEST(Development, TrueLengthsKept) {
  TransitionFigure f = figure_with_plane(-100, 50);
  Ruling r[transition_points + 1];
  for (int i = 1; i <= transition_points; ++i)
    r[i] = ruling_through(f, f.ex[i], f.ey[i], i == 1 ? -1 : i == transition_points ? 1 : 0);
  FlatPoint de[transition_points + 1], dc[transition_points + 1];
  de[1] = {10, 20};
  dc[1] = {10, 20 - ruling_length(r[1])};
  for (int i = 2; i <= transition_points; ++i) {
    develop_strip(r[i - 1], r[i], de[i - 1], dc[i - 1], de[i], dc[i]);
    auto flat = [](FlatPoint p, FlatPoint q) { return std::hypot(p.x - q.x, p.y - q.y); };
    EXPECT_NEAR(flat(de[i], dc[i]), ruling_length(r[i]), 2e-3f) << i;
    EXPECT_NEAR(flat(de[i], de[i - 1]), space_distance(r[i].e, r[i - 1].e), 2e-3f) << i;
    EXPECT_NEAR(flat(dc[i], dc[i - 1]), space_distance(r[i].c, r[i - 1].c), 2e-3f) << i;
    EXPECT_NEAR(flat(dc[i - 1], de[i]), space_distance(r[i - 1].c, r[i].e), 2e-3f) << i;
    // Each strip goes on to the right of the last: no strip folds back over it.
    EXPECT_GT(de[i].x, de[i - 1].x);
  }
}

TEST(TransitionTopic, ConstructionPathStepByStep) {
  // A plane pick right of the right end is refused; two rulings; a pick above the bar is ignored.
  gks_test_start(
      "pick 60 40 pick -30 50 pick -100 50 pick 0 -95 pick 0 -95 pick -55 -50 pick 0 -95 pick 0 -95 "
      "pick 0 -95 pick -100 -55 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 pick 100 -80 "
      "pick 100 -95 pick 100 -95 pick 0 -90");
  run_developments();
  ASSERT_FALSE(gks_test_exhausted());
  const std::vector<std::string> expected = {"        Zadej nárys roviny elipsy       ",
                                             " Konstrukce plochy  ",
                                             "  Zobrazení plochy  ",
                                             "           Průsečnice  rovin          ",
                                             "         Zadej bod na elipse         ",
                                             "          Konstrukce  površky         ",
                                             "             Další površka            ",
                                             "         Zadej bod na elipse         ",
                                             "          Konstrukce  površky         ",
                                             "        Prostorový  čtyřúhelník       ",
                                             "   Dva trojúhelníky                   ",
                                             "                    ->    Rozvinutí     ",
                                             "     Další krok          K o n e c      ",
                                             "    NOVÉ ZADÁNÍ          K O N E C      "};
  EXPECT_EQ(bar_texts(), expected);
  EXPECT_TRUE(trace_has("GPL t=1 m=s c=14 lt=1 n=2 50,70 50,-70"));
  EXPECT_TRUE(trace_has("GPL t=1 m=s c=0 lt=1 n=2 -40,30 -130,60"));
  // The first ruling laid straight down from (50, 10).
  std::vector<std::string> laid = lines_with("GPL t=1 m=s c=12 lt=1 n=2 50,10 50,");
  EXPECT_EQ(laid.size(), 1u);
  EXPECT_EQ(gks_test_error_log(), "");
}

// The half circle drawn again after a construction is erased lies under the strips built before,
// as it lies under the newest one: each redrawing is followed by the built strips filled again
// before the new quadrilateral.
TEST(TransitionTopic, BuiltStripsCoverTheRedrawnCurves) {
  gks_test_start(
      "pick 60 40 pick -100 50 pick 0 -95 pick 0 -95 pick -125 -30 pick 0 -95 pick 0 -95 pick 0 -95 "
      "pick -110 -50 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 "
      "pick -85 -70 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 pick 100 -95 "
      "pick 100 -95 pick 0 -90");
  run_developments();
  ASSERT_FALSE(gks_test_exhausted());
  std::vector<std::string> lines = all_lines();
  bool built = false;
  int redrawn = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].find("Další krok") != std::string::npos) built = true;
    if (!built || !starts_with(lines[k], "GPL t=1 m=s c=1 lt=1 n=21 ")) continue;
    ++redrawn;
    std::size_t strip = k, quad = k;
    while (strip < lines.size() && !starts_with(lines[strip], "GFA t=1 m=s c=11 is=1 n=4 ")) ++strip;
    while (quad < lines.size() && !starts_with(lines[quad], "GFA t=1 m=s c=12 is=1 n=4 ")) ++quad;
    EXPECT_LT(strip, quad) << k;
  }
  EXPECT_EQ(redrawn, 1);  // the second strip's construction erased
}

TEST(TransitionTopic, LevelPlaneHasNoMeetingLine) {
  gks_test_start(
      "pick 60 40 pick -100 31 pick 0 -95 pick 0 -60 pick 0 -95 pick 0 -95 pick 0 -95 pick -70 -70 "
      "pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 pick 100 -95 pick 100 -95 pick 0 -90");
  run_developments();
  ASSERT_FALSE(gks_test_exhausted());
  EXPECT_FALSE(trace_has("Průsečnice"));
  EXPECT_TRUE(trace_has("GPL t=1 m=s c=0 lt=1 n=2 -40,30 -130,30"));
  EXPECT_EQ(count_lines("GPL t=1 m=s c=14"), 0);
}

TEST(TransitionTopic, DisplayPathPacedAndDeveloped) {
  gks_test_start(
      "pick 60 40 pick -100 50 pick 100 -95 pick 100 -95 idle 3 Space pick 2 2 pick 100 -95 "
      "idle 19 Esc pick 100 -95 pick 100 -95 pick 0 -90");
  run_developments();
  ASSERT_FALSE(gks_test_exhausted());
  const std::vector<std::string> expected = {"        Zadej nárys roviny elipsy       ",
                                             " Konstrukce plochy  ",
                                             "  Zobrazení plochy  ",
                                             "     Zobrazení    ",
                                             "  STOP = mezerník ",
                                             "     Rozvinutí    ",
                                             "  STOP = mezerník ",
                                             "         Zobrazení a rozvinutí        ",
                                             "    NOVÉ ZADÁNÍ          K O N E C      "};
  EXPECT_EQ(bar_texts(), expected);
  EXPECT_EQ(count_lines("GSMCH"), 40);           // 20 strips shown, 20 developed
  EXPECT_TRUE(trace_has("GRQLC st=1 t=1 2,2"));  // the pause; the Esc on the last strip did not pause
  // Strips alternate: the first light cyan, the second cyan.
  // Between the display's bar and the development's, the strips alternate light cyan and cyan.
  std::vector<int> colours;
  bool shown = false;
  for (const std::string& l : all_lines()) {
    if (l.find("\"     Zobrazení    \"") != std::string::npos) shown = true;
    if (l.find("\"     Rozvinutí    \"") != std::string::npos) break;
    if (shown && starts_with(l, "GFA t=1 m=s") && field(l, "is") == "1" &&
        l.find(",-100 ") == std::string::npos)
      colours.push_back(std::stoi(field(l, "c")));
  }
  ASSERT_EQ(colours.size(), 40u);  // 20 strips in plan and in the elevation
  for (std::size_t k = 0; k < colours.size(); ++k) EXPECT_EQ(colours[k], (k / 2) % 2 == 0 ? 11 : 3) << k;
  EXPECT_EQ(count_lines("GFA t=1 m=s c=11 is=1 n=42"), 1);
  EXPECT_EQ(count_lines("GFA t=1 m=s c=9 is=1 n=42"), 1);
  EXPECT_TRUE(trace_has("GFA t=1 m=s c=11 is=1 n=4 -130,60 -40,30 -55,0 -105,0"));
  EXPECT_EQ(gks_test_error_log(), "");
}

TEST(PolylineTransition, ReturnsToTheMenuAtOnce) {
  gks_test_start("pick 60 10 pick 0 -90");
  run_developments();
  EXPECT_EQ(count_lines("GRQLC"), 2);
  EXPECT_EQ(count_lines("GFA t=1 m=s c=13 is=1 n=4 -144,-100"), 2);  // the menu drawn again
}

}  // namespace
