// ruled_surface_test.cpp -- the ruled helical surface: screw motion, classification, definition,
// wire model, the two sections and the topic's error cascade.
#include <gtest/gtest.h>

#include <cmath>

#include "gks.h"
#include "helicoids_session.h"
#include "projection.h"
#include "ruled_surface.h"
#include "surface_steps.h"
#include "topics.h"

namespace {

constexpr float pi = 3.14159265f;

void start_ruled_session(std::string_view script) {
  start_session(script);
  load_ruled_surface();
}

// Lines of one colour and mode drawn solid, as "GPL t=1 m=s c=4 lt=1".
std::vector<std::string> solid_lines(const char* mode, int colour) {
  return lines_with(std::string("GPL t=1 m=") + mode + " c=" + std::to_string(colour) + " lt=1 n=2");
}

TEST(RuledSurface, ScrewPointOfTheDefaultEnds) {
  load_ruled_surface();
  float x, y, z;
  screw_point(x, y, z, 1, pi / 2);
  EXPECT_NEAR(x, -10, 1e-4);
  EXPECT_NEAR(y, 30, 1e-4);
  EXPECT_NEAR(z, 5 * pi, 1e-4);
  screw.sense = -1;
  screw_point(x, y, z, 2, pi);
  EXPECT_NEAR(x, 30, 1e-4);
  EXPECT_NEAR(y, -10, 1e-4);
  EXPECT_NEAR(z, 30 - 10 * pi, 1e-4);
  screw_point(x, y, z, 2, 0);
  EXPECT_EQ(x, -30);
  EXPECT_EQ(z, 30);
}

TEST(RuledSurface, Classification) {
  load_ruled_surface();
  EXPECT_EQ(ruled_kind(), 1);
  EXPECT_EQ(ruled_closure(), 1);
  ruled_generator.z[1] = 30;
  EXPECT_EQ(ruled_kind(), 2);
  ruled_generator.y[2] = -10;  // the plan line through (30, 10) and (-30, -10) passes the axis
  EXPECT_EQ(ruled_closure(), 2);
}

struct DefinitionCase {
  const char* script;
  float x1, y1, z1, x2, y2, z2;
  float vo;
  int sense;
};

TEST(RuledDefinition, MovesWithinTheirLimits) {
  const DefinitionCase cases[] = {
      {"Left Left Enter", 30, 10, 0, -25, 10, 30, 10, 1},
      {"Tab Left*10 Enter", 37.5f, 10, 0, -30, 10, 30, 10, 1},  // 40 would be beyond the reach
      {"Tab PgDn Up Up Enter", 30, 5, 0, -30, 10, 30, 10, 1},   // below z = 0 refused
      {"PgUp*30 Enter", 30, 10, 0, -30, 10, 80, 10, 1},
      {"8 8 - Enter", 30, 10, 0, -30, 10, 30, 12, -1},
      {"2*12 + Esc", 30, 10, 0, -30, 10, 30, 0, 1},
      {"< > , . Right Enter", 30, 10, 0, -32.5f, 10, 30, 10, 1},  // the radius keys are read over
  };
  for (const DefinitionCase& c : cases) {
    start_ruled_session(c.script);
    define_ruled_surface();
    const RuledGenerator& g = ruled_generator;
    EXPECT_EQ((std::vector<float>{g.x[1], g.y[1], g.z[1], g.x[2], g.y[2], g.z[2]}),
              (std::vector<float>{c.x1, c.y1, c.z1, c.x2, c.y2, c.z2}))
        << c.script;
    EXPECT_EQ(screw.vo, c.vo) << c.script;
    EXPECT_EQ(screw.sense, c.sense) << c.script;
    EXPECT_FLOAT_EQ(g.length, distance_3d(g.x[1], g.y[1], g.z[1], g.x[2], g.y[2], g.z[2]));
    EXPECT_TRUE(lines_of("BELL").empty()) << "refused silently";
    // What stays drawn in exclusive-or mode on the final picture is the segment's copy: its three
    // plain views.
    std::vector<std::string> left = xor_left_behind(lines_after_last_clear());
    EXPECT_EQ(left.size(), 3u) << c.script;
    for (const std::string& l : left) EXPECT_EQ(field(l, "c"), "13") << l;
  }
}

TEST(RuledDefinition, LabelsChangeWithTheSurface) {
  start_ruled_session("Tab PgUp*12 Up*8 Enter");
  define_ruled_surface();
  std::vector<std::string> labels;
  for (const std::string& l : lines_with("GTX t=1 m=s")) labels.push_back(field(l, "c") + " " + text_of(l));
  const std::vector<std::string> expected = {
      "1 Z A D Á N Í",
      "10   K O S O Ú H L Á                   ",
      "10                     O T E V Ř E N Á",
      "7   K O S O Ú H L Á                   ",  // z1 = z2 = 30: right-angled
      "10 P R A V O Ú H L Á                   ",
      "7                     O T E V Ř E N Á",  // end 1 at (30, -10): the line passes the axis
      "10                     U Z A V Ř E N Á",
      "10 PŘÍMKOVÁ ŠROUBOVÁ PLOCHA",
      "0 -→",  // the sense mark of the final picture
  };
  EXPECT_EQ(labels, expected);
}

TEST(RuledDefinition, SegmentAndMarksStayShownWhateverTheKey) {
  // A pitch key, a move, the sense, Tab, the plane choice (Up, Enter), a height, the other sense.
  start_ruled_session("8 Left + Tab Ins Up Enter PgUp - 2 Enter");
  define_ruled_surface();
  const std::size_t keys = 11;
  // The segment in its three views with its reference lines, its two star markers, one pitch bar
  // and one sense mark, before every key.
  EXPECT_EQ(shown_at_each_key("GPL t=1 m=x c=13"), std::vector<std::size_t>(keys, 8));
  EXPECT_EQ(shown_at_each_key("GPM t=1 m=x c=9 mk=3"), std::vector<std::size_t>(keys, 2));
  EXPECT_EQ(shown_at_each_key("GFA t=1 m=x c=7 is=1 n=4"), std::vector<std::size_t>(keys, 1));
  EXPECT_EQ(shown_at_each_key("GTX t=1 m=x"), std::vector<std::size_t>(keys, 1));
  EXPECT_EQ(screw.vo, 10.0f);
  EXPECT_EQ(screw.sense, -1);
  EXPECT_EQ(ruled_generator.z[1], 2.5f);  // Tab chose end 1 for PgUp
}

TEST(RuledWireModel, OnlyNewPositionsLeaveLines) {
  struct Case {
    const char* script;
    std::size_t positions;
  };
  const Case cases[] = {{"Up*3 Down*3 Enter", 4}, {"Up Down Down Right Enter", 4}, {"Ins Tab Esc", 1}};
  for (const Case& c : cases) {
    start_ruled_session(c.script);
    draw_ruled_wire_model();
    EXPECT_EQ(solid_lines("s", 15).size(), 3 * c.positions) << c.script;
    EXPECT_EQ(band_texts().back(),
              "  Šipky ↔↕: pohyb úsečky -> drátěný model                          Enter: zpět");
  }
}

TEST(RuledWireModel, SixtyStepsATurn) {
  start_ruled_session("Left*60 Enter");
  draw_ruled_wire_model();
  std::vector<std::string> white = solid_lines("s", 15);
  ASSERT_EQ(white.size(), 3u * 61u);
  std::vector<TracePoint> first = points_of(white[0]), last = points_of(white[180]);
  EXPECT_NEAR(first[0].x, last[0].x, 1e-3);  // the same place in the plan
  EXPECT_NEAR(first[0].y, last[0].y, 1e-3);
  std::vector<TracePoint> e0 = points_of(white[1]), e60 = points_of(white[181]);
  EXPECT_NEAR(e60[0].y - e0[0].y, 20 * pi, 1e-3);  // one turn lifts by 2π vo
}

TEST(RuledSectionMoving, HorizontalPlanePointsLieInIt) {
  start_ruled_session("Up*40 Enter");
  screw.p = 20;
  cut_ruled_surface_moving();
  std::vector<std::string> red = solid_lines("s", 4);
  ASSERT_GT(red.size(), 30u);
  for (std::size_t i = 1; i < red.size(); i += 3)
    for (const TracePoint& p : points_of(red[i])) EXPECT_NEAR(p.y, 15, 1e-3) << red[i];
  EXPECT_TRUE(xor_left_behind(all_lines()).empty());
  EXPECT_TRUE(trace_points(red[1]).find("nan") == std::string::npos);
}

TEST(RuledSectionMoving, FrontalPlaneAndPenBreaks) {
  // The frontal plane through the axis (p = -40 is y = 0); Right turns the segment out of it.
  start_ruled_session("Right*70 Enter");
  screw.p = -40;
  cut_ruled_surface_moving();
  std::vector<std::string> red = solid_lines("s", 4);
  ASSERT_FALSE(red.empty());
  for (std::size_t i = 0; i < red.size(); i += 3)
    for (const TracePoint& p : points_of(red[i])) EXPECT_NEAR(p.y, -45, 1e-3) << red[i];
}

TEST(RuledSectionMoving, SegmentThroughTheAxisSnapsIntoThePlane) {
  start_ruled_session("Right*60 Left*120 Enter");
  ruled_generator.y[1] = 0, ruled_generator.y[2] = 0;  // the plan line passes the axis
  screw.p = -40;
  cut_ruled_surface_moving();
  // Drawn whole in its three views at 0, -π, 0 again and π.
  std::size_t whole = 0;
  for (const std::string& l : solid_lines("s", 4)) {
    std::vector<TracePoint> p = points_of(l);
    whole += std::fabs(p[1].x - p[0].x) > 50;
  }
  EXPECT_EQ(whole, 3u * 4u);
}

TEST(RuledSectionPointwise, DivisionCounts) {
  EXPECT_EQ(division_count(10), 10);
  EXPECT_EQ(division_count(11), 12);
  EXPECT_EQ(division_count(0.5f), 2);
  EXPECT_EQ(division_count(113.137f), 114);
  EXPECT_LT(division_count(113.137f), most_division_points);
}

TEST(RuledSectionPointwise, SectionPointsOfChosenPlanes) {
  load_ruled_surface();
  float sx, sy, sz, ang;
  screw.p = 30;  // horizontal: the point (30, 10, 0) turns by 3 rad to z = 30
  ASSERT_TRUE(helix_section_point(30, 10, 0, 0, 2, sx, sy, sz, ang));
  EXPECT_NEAR(ang, 3, 1e-6);
  EXPECT_NEAR(sx, 30 * std::cos(3.0f) - 10 * std::sin(3.0f), 1e-4);
  EXPECT_FLOAT_EQ(sz, 30);
  screw.p = -40;  // frontal plane y = 0 through the axis
  ASSERT_TRUE(helix_section_point(30, 10, 0, 0, 2, sx, sy, sz, ang));
  EXPECT_NEAR(sx, -std::sqrt(1000.0f), 1e-4);
  EXPECT_NEAR(sy, 0, 1e-6);
  EXPECT_NEAR(ang, pi - std::atan(1.0f / 3), 1e-5);
  EXPECT_NEAR(sz, 10 * ang, 1e-4);
  ASSERT_TRUE(helix_section_point(30, 10, 0, 1, 1, sx, sy, sz, ang));  // the other half-plane, a turn on
  EXPECT_NEAR(sx, std::sqrt(1000.0f), 1e-4);
  EXPECT_NEAR(ang, 2 * pi - std::atan(1.0f / 3), 1e-5);
  EXPECT_NEAR(sz, 10 * (2 * pi + ang), 1e-3);
  screw.p = -85;  // y = 45: beyond the point's reach
  EXPECT_FALSE(helix_section_point(30, 10, 0, 0, 2, sx, sy, sz, ang));
}

TEST(RuledSectionPointwise, HalfPlaneMarkPointsToTheChosenIntersection) {
  start_ruled_session("Tab Enter");
  screw.p = -50;  // y = 10: H = 2 selects (-30, 10), right of the axis in the plan
  ruled_generator.length = 67.08f;
  cut_ruled_surface_pointwise();
  std::vector<std::string> marks = lines_with("GPL t=1 m=x c=3 lt=3 n=2");
  ASSERT_EQ(marks.size(), 4u);  // on, off and on for the other half-plane, off
  EXPECT_EQ(trace_points(marks[0]), "-60,-55 -15,-55");
  EXPECT_EQ(trace_points(marks[2]), "-60,-55 -105,-55");
  // The first red mark: end 1's section point (-30, 10) in the plan, then (30, 10) after Tab.
  std::vector<std::string> red = lines_with("GPM t=1 m=s c=4 mk=4");
  ASSERT_EQ(red.size(), 6u);
  EXPECT_EQ(trace_points(red[0]), "-30,-55");
  EXPECT_EQ(trace_points(red[3]), "-90,-55");
  EXPECT_TRUE(xor_left_behind(all_lines()).empty());
  EXPECT_EQ(band_texts().back(),
            "  Šipky ↔↕: bod tvořicí křivky -> bod řezu polorovinou <-Tab->     Enter: zpět");
}

TEST(RuledSectionPointwise, WalkingOnPastAnEndCountsATurn) {
  start_ruled_session("Left Enter");
  screw.p = -40;
  ruled_generator.length = 11;  // N = 12: the last division point is end 2
  ruled_generator.x[2] = 30, ruled_generator.y[2] = 10, ruled_generator.z[2] = 11;
  cut_ruled_surface_pointwise();
  std::vector<std::string> red = lines_with("GPM t=1 m=s c=4 mk=4");
  ASSERT_EQ(red.size(), 6u);
  // Point 0 at turn 0, then point 12 (30, 10, 11) one turn back: z = 11 + (ang - 2π) 10.
  float ang = pi - std::atan(1.0f / 3);
  EXPECT_NEAR(points_of(red[4])[0].y, 11 + (ang - 2 * pi) * 10 - 5, 1e-3);
  EXPECT_EQ(lines_with("GFA t=1 m=x c=8 is=0 n=12").size(), 2u * 3u * 2u);  // joints on and off
}

TEST(RuledSectionPointwise, HorizontalPlaneTabChangesNothing) {
  start_ruled_session("Tab Right Enter");
  screw.p = 30;
  ruled_generator.length = 67.08f;
  cut_ruled_surface_pointwise();
  EXPECT_TRUE(lines_with("GPL t=1 m=x c=3 lt=3").empty());
  EXPECT_EQ(lines_with("GPM t=1 m=s c=4 mk=4").size(), 3u * 3u);  // points 0, 0 and 1
  EXPECT_EQ(band_texts().back(),
            "  Šipky ↔↕: bod tvořicí křivky -> bod řezu                         Enter: zpět");
}

struct TopicCase {
  const char* script;
  std::vector<int> boxes;  // error boxes shown, in order
  float vo_after;
  std::vector<const char*> prompts_seen;
};

int error_box_number(const std::string& text) {
  if (text.find("rovina řezu   !!!") != std::string::npos) return 1;
  if (text.find("délka úsečky") != std::string::npos) return 2;
  if (text.find("vo=5") != std::string::npos) return 3;
  return 0;
}

TEST(RuledTopic, ErrorCascadeAndSteps) {
  const TopicCase cases[] = {
      // Section 2 before any plane: box 1 and straight back into the definition.
      {"Enter Right Right Enter Enter Esc", {1}, 10, {}},
      // A segment of 2.5 with no plane: boxes 1 and 2.
      {"Left*23 PgDn*12 Enter Right Enter Enter Esc", {1, 2}, 10, {}},
      // A horizontal plane, vo = 3 and a segment of 2.5: boxes 2 and 3, in that order.
      {"Ins Enter 2*7 Left*23 PgDn*12 Enter Right Enter Enter Esc", {2, 3}, 5, {}},
      // A horizontal plane with vo = 3: box 3, and vo becomes 5.
      {"Ins Enter 2*7 Enter Right Enter Enter Esc", {3}, 5, {}},
      // A frontal plane with vo = 0: both sections run, then "Zpět".
      {"Ins Down*30 Enter 2*10 Enter Right Enter Enter Enter Enter Enter", {}, 0, {"řez  ", "polorovinou"}},
      // The wire model, then Esc in the menu.
      {"Enter Enter Enter Esc", {}, 10, {"drátěný model"}},
  };
  for (const TopicCase& c : cases) {
    start_session(c.script);
    run_ruled_surface_topic();
    EXPECT_FALSE(gks_test_exhausted()) << c.script;
    std::vector<int> boxes;
    std::vector<std::string> band = band_texts();
    for (const std::string& t : band)
      if (int n = error_box_number(t)) boxes.push_back(n);
    EXPECT_EQ(boxes, c.boxes) << c.script;
    EXPECT_EQ(lines_of("BELL").size(), c.boxes.size()) << c.script;
    EXPECT_EQ(screw.vo, c.vo_after) << c.script;
    for (const char* prompt : c.prompts_seen) {
      bool seen = false;
      for (const std::string& t : band) seen = seen || t.find(prompt) != std::string::npos;
      EXPECT_TRUE(seen) << c.script << ": " << prompt;
    }
    EXPECT_TRUE(gks_test_error_log().empty()) << gks_test_error_log();
  }
}

}  // namespace
