// cyclic_surface_test.cpp -- the cyclic helical surface: the circle's vectors and screw motion, its
// drawing, the definition with its bouncing distance, the wire model and the two sections.
#include <gtest/gtest.h>

#include <cmath>

#include "cyclic_surface.h"
#include "gks.h"
#include "helicoids_session.h"
#include "metric.h"
#include "section_geometry.h"
#include "surface_steps.h"
#include "topics.h"

namespace {

constexpr float pi = 3.14159265f;

void start_cyclic_session(std::string_view script) {
  start_session(script);
  load_cyclic_surface();
}

std::vector<float> vectors() {
  const CyclicGenerator& g = cyclic_generator;
  return {g.x, g.y, g.z, g.ux, g.uy, g.uz, g.vx, g.vy, g.vz};
}

void expect_near(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4) << what << " " << i;
}

TEST(CyclicSurface, GeneratorVectorsOfTheThreeKinds) {
  load_cyclic_surface();
  expect_near(vectors(), {30, 0, 0, 10, 0, 0, 0, 10, 0}, "kind 1");
  cyclic_generator.kind = 2;
  derive_cyclic_generator();
  expect_near(vectors(), {30, 0, 0, 10, 0, 0, 0, 0, 10}, "kind 2");
  // Kind 3: (0, -10 vo, 10 d) scaled to 10, normal to the helix tangent (0, 30, vo) of the centre.
  cyclic_generator.kind = 3;
  derive_cyclic_generator();
  const float s = 10 / std::sqrt(100.0f + 900.0f);
  expect_near(vectors(), {30, 0, 0, 10, 0, 0, 0, -10 * s, 30 * s}, "kind 3");
  EXPECT_NEAR(30 * cyclic_generator.vy + 10 * cyclic_generator.vz, 0, 1e-4);
  cyclic_generator.a = pi / 2;
  cyclic_generator.kind = 1;
  derive_cyclic_generator();
  expect_near(vectors(), {0, 30, 0, 0, 10, 0, -10, 0, 0}, "kind 1 turned");
}

TEST(CyclicSurface, ScrewCirclePoint) {
  load_cyclic_surface();
  float x, y, z;
  screw_circle_point(x, y, z, 1, pi / 2);
  expect_near({x, y, z}, {0, 30, 5 * pi}, "centre");
  screw_circle_point(x, y, z, 2, pi / 2);
  expect_near({x, y, z}, {0, 10, 0}, "U");
  screw_circle_point(x, y, z, 3, pi);
  expect_near({x, y, z}, {0, -10, 0}, "V");
}

TEST(CyclicSurface, GeneratorInTheThreeViews) {
  // Kind 1: a horizontal circle: a polygon in the plan and the axonometry, a segment in the elevation.
  start_cyclic_session("");
  draw_cyclic_generator_at(0, 10);
  EXPECT_EQ(lines_with("GFA t=1 m=s c=10 is=0 n=30").size(), 2u);
  EXPECT_EQ(lines_with("GPM t=1 m=s c=10 mk=1").size(), 2u);
  std::vector<std::string> segments = lines_with("GPL t=1 m=s c=10 lt=1 n=2");
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(trace_points(segments[0]), "-100,-5 -80,-5");
  // Kind 2 (in the plane y = 0): a segment in the plan, a polygon in the elevation.
  start_cyclic_session("");
  cyclic_generator.kind = 2;
  derive_cyclic_generator();
  draw_cyclic_generator_at(0, 10);
  segments = lines_with("GPL t=1 m=s c=10 lt=1 n=2");
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(trace_points(segments[0]), "-100,-45 -80,-45");
  EXPECT_EQ(lines_with("GFA t=1 m=s c=10 is=0 n=30").size(), 2u);
  // In exclusive-or mode the outline goes without dots, which would cancel its own pixels.
  gks_test_clear_trace();
  set_write_mode(6);
  draw_cyclic_generator_at(0, 13);
  EXPECT_TRUE(lines_with("GPM").empty());
}

struct DefinitionCase {
  const char* script;
  float d, a, z, r, vo;
  int kind;
};

TEST(CyclicDefinition, ChangesWithinTheirLimits) {
  const DefinitionCase cases[] = {
      {"Up Enter", 27.5f, 0, 0, 10, 10, 1},  // 32.5 + 10 > 40: bounced back, and Up now lowers d
      {"Up Up Down Enter", 27.5f, 0, 0, 10, 10, 1},
      {"Up*13 Enter", -2.5f, 0, 0, 10, 10, 1},  // across the axis
      {"Left Left Right Enter", 30, pi / 16, 0, 10, 10, 1},
      {"PgDn PgUp*33 Enter", 30, 0, 80, 10, 10, 1},
      {"> Enter", 30, 0, 0, 10, 10, 1},            // 30 + 12.5 > 40
      {"<*5 Enter", 30, 0, 0, 2.5f, 10, 1},        // never below 2.5
      {"Tab Enter", 30, 0, 0, 10, 10, 3},          // 1 -> 3
      {"Tab Tab Tab Enter", 30, 0, 0, 10, 10, 1},  // 3 -> 2 -> 1
      {"2*10 Tab Enter", 30, 0, 0, 10, 0, 2},      // with vo = 0 kind 1 goes to 2
      {"Tab 2*10 Enter", 30, 0, 0, 10, 0, 2},      // vo = 0 in kind 3 turns it into kind 2
      {"8*80 Enter", 30, 0, 0, 10, 80, 1},
  };
  for (const DefinitionCase& c : cases) {
    start_cyclic_session(c.script);
    define_cyclic_surface();
    const CyclicGenerator& g = cyclic_generator;
    EXPECT_FLOAT_EQ(g.d, c.d) << c.script;
    EXPECT_NEAR(g.a, c.a, 1e-6) << c.script;
    EXPECT_EQ(g.z, c.z) << c.script;
    EXPECT_EQ(g.r, c.r) << c.script;
    EXPECT_EQ(screw.vo, c.vo) << c.script;
    EXPECT_EQ(g.kind, c.kind) << c.script;
    EXPECT_LE(std::fabs(g.d) + g.r, 40) << c.script;
    EXPECT_FALSE(gks_test_exhausted()) << c.script;
    EXPECT_TRUE(lines_of("BELL").empty()) << c.script;
  }
}

TEST(CyclicDefinition, BounceThatBreaksTheLimitTooLeavesTheDistance) {
  start_cyclic_session("Up Down Enter");
  cyclic_generator.d = 0;
  cyclic_generator.r = 40;
  define_cyclic_surface();
  EXPECT_EQ(cyclic_generator.d, 0);
}

TEST(CyclicDefinition, CircleAndMarksStayShownWhateverTheKey) {
  // A move, the pitch, a radius, the sense, Tab, the plane choice (Down, Enter), a height.
  start_cyclic_session("Left 8 < - Tab Ins Down Enter PgUp Enter");
  define_cyclic_surface();
  const std::size_t keys = 10;
  EXPECT_EQ(shown_at_each_key("GFA t=1 m=x c=7 is=1 n=4"), std::vector<std::size_t>(keys, 1));
  EXPECT_EQ(shown_at_each_key("GTX t=1 m=x"), std::vector<std::size_t>(keys, 1));
  // The circle in plan, elevation and axonometry: a polygon, or a segment where it is seen edge-on
  // (the horizontal circle in the elevation, before Tab).
  std::vector<std::size_t> polygons = shown_at_each_key("GFA t=1 m=x c=13 is=0");
  std::vector<std::size_t> segments = shown_at_each_key("GPL t=1 m=x c=13");
  ASSERT_EQ(polygons.size(), keys);
  for (std::size_t k = 0; k < keys; ++k) EXPECT_EQ(polygons[k] + segments[k], 3u) << k;
  EXPECT_EQ(polygons.back(), 3u);
  EXPECT_EQ(screw.vo, 11.0f);
  EXPECT_EQ(screw.sense, -1);
  EXPECT_EQ(cyclic_generator.kind, 3);
}

TEST(CyclicDefinition, KindLabelsAreExchanged) {
  start_cyclic_session("Tab Tab Enter");
  define_cyclic_surface();
  std::vector<std::string> labels;
  for (const std::string& l : lines_with("GTX t=1 m=s")) labels.push_back(field(l, "c") + " " + text_of(l));
  const std::vector<std::string> expected = {
      "1 Z A D Á N Í",
      "10 V I N U T Ý  S L O U P E K",
      "7 V I N U T Ý  S L O U P E K",
      "10 A R C H I M E D O V A",
      "10 S E R P E N T I N A",
      "7 A R C H I M E D O V A",
      "7 S E R P E N T I N A",
      "10 O S O V Á  C Y K L I C K Á",
      "10 CYKLICKÁ ŠROUBOVÁ PLOCHA",
      "0 -→",
  };
  EXPECT_EQ(labels, expected);
  EXPECT_EQ(band_texts().front(),
            " Šipky ↔↕,PgUp/Dn,<>,Tab: kružnice   ↕(NUM),+/-: vo,smysl    Ins: řez    Enter");
}

TEST(CyclicDefinition, PlaneChoiceBringsItsPromptBack) {
  start_cyclic_session("Ins Down Enter Enter");
  define_cyclic_surface();
  EXPECT_TRUE(screw.plane_defined);
  EXPECT_EQ(screw.p, 27.5f);
  std::vector<std::string> band = band_texts();
  ASSERT_EQ(band.size(), 3u);
  EXPECT_EQ(band[2], band[0]);
  // The final picture keeps only the circle's copy in exclusive-or mode: 2 polygons and a segment.
  EXPECT_EQ(xor_left_behind(lines_after_last_clear()).size(), 3u);
}

TEST(CyclicWireModel, SweptRangeAndWhiteCircles) {
  start_cyclic_session("Right*2 Left*4 Enter");
  draw_cyclic_wire_model();
  // Positions 0, -1, -2, then back over -1 and 0 to 1 and 2: five white circles of three views.
  EXPECT_EQ(lines_with("GFA t=1 m=s c=15 is=0 n=30").size(), 5u * 2u);
  EXPECT_EQ(lines_with("GPL t=1 m=s c=15 lt=1 n=2").size(), 5u);
  EXPECT_EQ(band_texts().back(),
            "  Šipky ↔↕: pohyb kružnice -> drátěný model                        Enter: zpět");
}

TEST(CyclicSectionMoving, LineThroughTheCentre) {
  // A circle whose centre lies in the plane y = 10, tilted so that a and b are both non-zero.
  PlaneEquation plane{1, 0, 10, true};
  float p1[2], p2[2], a, b, c;
  const float h = std::sqrt(50.0f);
  ASSERT_TRUE(circle_section_line(plane, 10, 0, h, 0, h, 0, p1, p2, a, b, c));
  EXPECT_EQ(c, 0);
  int iok = 0;
  float xa, ya, xb, yb;
  intersect_line_circle_both(iok, xa, ya, xb, yb, p1[0], p1[1], p2[0], p2[1], 0, 0, 1);
  ASSERT_EQ(iok, 1);  // the line X + Y = 0 through the centre meets the unit circle twice
  EXPECT_NEAR(xa + ya, 0, 1e-6);
  EXPECT_NEAR(xa * xa + ya * ya, 1, 1e-5);
  // Both coefficients vanishing: no line.
  EXPECT_FALSE(circle_section_line(plane, 10, 0, 0, 5, 0, 5, p1, p2, a, b, c));
}

TEST(CyclicSectionMoving, HorizontalSectionTwoBranches) {
  start_cyclic_session("Up*60 Enter");
  cyclic_generator.kind = 2;  // in an axial plane: a horizontal circle would only lie in the plane or miss it
  derive_cyclic_generator();
  screw.p = 5;
  cut_cyclic_surface_moving();
  std::vector<std::string> red = lines_with("GPL t=1 m=s c=4 lt=1 n=2");
  ASSERT_GT(red.size(), 60u);
  // Every red line of the elevation lies in the plane: ordinate 5 + z0 = 0.
  std::size_t in_elevation = 0;
  for (const std::string& l : red) {
    std::vector<TracePoint> p = points_of(l);
    if (p[0].x > -5 || p[0].y < -5) continue;  // plan (below the ground line) or axonometry
    ++in_elevation;
    EXPECT_NEAR(p[0].y, 0, 1e-3) << l;
    EXPECT_NEAR(p[1].y, 0, 1e-3) << l;
  }
  EXPECT_GT(in_elevation, 20u);
  EXPECT_TRUE(xor_left_behind(all_lines()).empty());
  EXPECT_EQ(gks_test_trace().find("nan"), std::string::npos);
}

TEST(CyclicSectionMoving, HorizontalCircleInThePlaneIsDrawnWhole) {
  start_cyclic_session("Up*20 Up Enter");  // twenty steps of 0.25 lift the circle into z = 5
  screw.p = 5;
  cut_cyclic_surface_moving();
  EXPECT_EQ(lines_with("GFA t=1 m=s c=4 is=0 n=30").size(), 2u);  // plan and axonometry
  EXPECT_EQ(lines_with("GPL t=1 m=s c=4").size(), 1u);            // the elevation, edge-on
}

TEST(CyclicSectionMoving, CentreOnTheAxisIsShiftedForTheMovingCircleOnly) {
  start_cyclic_session("Right*10 Enter");
  cyclic_generator.d = 0;
  derive_cyclic_generator();
  screw.p = -40;  // the frontal plane through the axis
  cut_cyclic_surface_moving();
  EXPECT_EQ(cyclic_generator.x, 0);
  EXPECT_EQ(cyclic_generator.y, 0);
  EXPECT_TRUE(xor_left_behind(all_lines()).empty());
  EXPECT_FALSE(lines_with("GPL t=1 m=s c=4").empty());
  EXPECT_EQ(gks_test_trace().find("nan"), std::string::npos);
}

TEST(CyclicSectionPointwise, DivisionsOnTheCircle) {
  EXPECT_EQ(division_count(2 * pi * 10), 62);
  EXPECT_EQ(division_count(2 * pi * 40), 252);
  start_cyclic_session("Right Right Left*3 Enter");
  screw.p = 30;
  cut_cyclic_surface_pointwise();
  // Points 0, 1, 2, 1, 0, then 62 (the same place as 0): six red marks of three views.
  std::vector<std::string> red = lines_with("GPM t=1 m=s c=4 mk=4");
  ASSERT_EQ(red.size(), 6u * 3u);
  EXPECT_EQ(trace_points(red[0]), trace_points(red[12]));
  EXPECT_TRUE(xor_left_behind(all_lines()).empty());
  EXPECT_EQ(lines_with("GFA t=1 m=s c=10 is=0 n=30").size(), 2u);  // the circle in colour 3
}

TEST(CyclicTopic, ErrorsAndSteps) {
  struct Case {
    const char* script;
    std::size_t bells;
    float vo_after;
  };
  const Case cases[] = {
      {"Enter Right Enter Enter Esc", 1, 10},                                  // section 1 without a plane
      {"Ins Enter 2*6 Enter Right Enter Enter Esc", 1, 5},                     // horizontal plane, vo = 4
      {"Ins Enter Enter Enter Right*4 Enter Enter Right Enter Enter", 0, 10},  // all steps, then "Zpět"
  };
  for (const Case& c : cases) {
    start_session(c.script);
    run_cyclic_surface_topic();
    EXPECT_FALSE(gks_test_exhausted()) << c.script;
    EXPECT_EQ(lines_of("BELL").size(), c.bells) << c.script;
    EXPECT_EQ(screw.vo, c.vo_after) << c.script;
    EXPECT_TRUE(gks_test_error_log().empty()) << gks_test_error_log();
  }
}

}  // namespace
