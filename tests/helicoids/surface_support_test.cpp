// surface_support_test.cpp -- the section-plane choice and drawing, the axis, the pitch and sense
// marks, the rotation path of a section point and the two pens of the space views.
#include <gtest/gtest.h>

#include "axonometry.h"
#include "gks.h"
#include "helicoids_session.h"
#include "projection.h"
#include "section_plane.h"
#include "space_views.h"

namespace {

// The ordinates of the plane traces drawn, in drawing order.
std::vector<float> trace_heights() {
  std::vector<float> out;
  for (const std::string& l : lines_with("GPL t=1 m=x c=12 lt=1 n=2")) out.push_back(points_of(l)[0].y);
  return out;
}

struct ChoiceCase {
  const char* script;
  bool defined_before;
  float p_before;
  bool defined_after;
  float p_after;
};

TEST(HelicoidsSectionPlane, ChoiceMovesKeepsAndRemoves) {
  const ChoiceCase cases[] = {
      {"Up Up Enter", false, 30, true, 35},
      {"Down Left Right Enter", false, 30, true, 27.5f},  // Left and Right are read over
      {"Up Esc", true, 30, false, 32.5f},
      {"Up Up Up Enter", false, 77.5f, true, 80},  // 80 is the upper limit
      {"Up*70 Enter", false, 30, true, 80},
      {"Down*60 Enter", false, 30, true, -82.5f},  // the lowest value reached from 30
      {"Ins Tab Enter", true, -40, true, -40},
  };
  for (const ChoiceCase& c : cases) {
    start_surface_session(c.script);
    set_write_mode(6);
    bool defined = c.defined_before;
    float p = c.p_before;
    choose_principal_section_plane(defined, p, 40, 80, 12, 6);
    EXPECT_EQ(defined, c.defined_after) << c.script;
    EXPECT_FLOAT_EQ(p, c.p_after) << c.script;
    EXPECT_EQ(set_write_mode(3), 6) << "left in exclusive-or mode";
    // Prompt 7 while choosing, then the caller's prompt.
    std::vector<std::string> band = band_texts();
    ASSERT_EQ(band.size(), 2u);
    EXPECT_EQ(band[0], " Šipky ↕: rovina řezu (hlavní rovina)              Enter/Esc: potvrzení/zrušení");
    EXPECT_EQ(band[1], " Šipky ↔↕,PgUp/Dn,(Tab): úsečka  ↕(NUM),+/-: vo,smysl  Ins: rovina řezu   Enter");
    // A plane defined before was on screen already; Enter leaves one plane there, Esc none.
    std::size_t left = xor_left_behind(all_lines()).size();
    std::size_t before = c.defined_before ? 2 : 0, after = c.defined_after ? 2 : 0;
    EXPECT_EQ(left, before == after ? 0 : 2) << c.script;
    std::vector<float> heights = trace_heights();
    ASSERT_FALSE(heights.empty());
    EXPECT_FLOAT_EQ(heights.back(), c.p_after - 5) << c.script;  // the trace at p + z0
  }
}

TEST(HelicoidsSectionPlane, CallerPromptComesBack) {
  start_surface_session("Enter");
  bool defined = false;
  float p = 30;
  choose_principal_section_plane(defined, p, 40, 80, 12, 12);
  EXPECT_EQ(band_texts().back(),
            " Šipky ↔↕,PgUp/Dn,<>,Tab: kružnice   ↕(NUM),+/-: vo,smysl    Ins: řez    Enter");
}

TEST(HelicoidsSectionPlane, TraceAndOutlineOfBothKinds) {
  start_surface_session("");
  draw_principal_section_plane(2, 30, 40, 80, 11);
  draw_principal_section_plane(1, -40, 40, 80, 11);
  std::vector<std::string> traces = lines_with("GPL t=1 m=s c=11 lt=1 n=2");
  ASSERT_EQ(traces.size(), 2u);
  EXPECT_EQ(trace_points(traces[0]), "-105,25 -15,25");
  EXPECT_EQ(trace_points(traces[1]), "-105,-45 -15,-45");
  std::vector<std::string> outlines = lines_with("GPL t=1 m=s c=11 lt=3 n=5");
  ASSERT_EQ(outlines.size(), 2u);
  // The horizontal plane z = 30: its corner (-45, -45, 30) in axonometry B.
  std::vector<TracePoint> h = points_of(outlines[0]);
  EXPECT_NEAR(h[0].x, axonometry_b_u(-45, -45), 1e-4);
  EXPECT_NEAR(h[0].y, axonometry_b_v(-45, -45, 30), 1e-4);
  // The frontal plane y = y0 - z0 - p = 0 through the axis, from z = 0 to 80.
  std::vector<TracePoint> f = points_of(outlines[1]);
  EXPECT_NEAR(f[2].x, axonometry_b_u(45, 0), 1e-4);
  EXPECT_NEAR(f[2].y, axonometry_b_v(45, 0, 80), 1e-4);
}

TEST(HelicoidsSpaceViews, AxisAndMarks) {
  start_surface_session("");
  draw_screw_axis(80, 0);
  EXPECT_EQ(lines_with("GPM t=1 m=s c=0 mk=4 sc=1 n=1 -60,-45").size(), 1u);
  std::vector<std::string> axis = lines_with("GPL t=1 m=s c=0 lt=4");
  ASSERT_EQ(axis.size(), 2u);
  EXPECT_EQ(trace_points(axis[0]), "-60,-5 -60,75");
  EXPECT_EQ(trace_points(axis[1]), "60,-30 60,45.1754");
  gks_test_clear_trace();
  draw_pitch_or_sense_mark(10, 0, 7);
  std::vector<std::string> bar = lines_with("GFA t=1 m=s c=7 is=1 n=4");
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(trace_points(bar[0]), "-61,-5 -59,-5 -59,5 -61,5");
  draw_pitch_or_sense_mark(10, 1, 7);
  draw_pitch_or_sense_mark(10, -1, 7);
  std::vector<std::string> texts = lines_with("GTX t=1");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(text_of(texts[0]), "-→");
  EXPECT_EQ(text_of(texts[1]), "←-");
  EXPECT_FLOAT_EQ(points_of(texts[0])[0].x, -60);
}

TEST(HelicoidsSpaceViews, RotationPathOfASectionPoint) {
  start_surface_session("");
  // A quarter turn of (10, 0, 20): in the plan from (-70, -45) to (-60, -55).
  mark_section_point(10, 0, 20, 1.5707964f, 15);
  std::vector<std::string> paths = lines_with("GPL t=1 m=s c=15 lt=3");
  ASSERT_EQ(paths.size(), 3u);
  std::vector<TracePoint> plan = points_of(paths[0]);
  EXPECT_NEAR(plan.front().x, -70, 1e-4);
  EXPECT_NEAR(plan.back().x, -60, 1e-4);
  EXPECT_NEAR(plan.back().y, -55, 1e-4);
  for (const TracePoint& e : points_of(paths[1])) EXPECT_FLOAT_EQ(e.y, 15);  // elevation: at z
  // A full turn and more is drawn as one whole circle.
  gks_test_clear_trace();
  mark_section_point(10, 0, 20, 40, 15);
  EXPECT_EQ(points_of(lines_with("GPL")[0]).size(), 61u);
}

TEST(HelicoidsSpaceViews, PensDrawFromTheHeldPoint) {
  start_surface_session("");
  pen_line_to_3d(0, 4, 10, 0, 0);
  second_pen_line_to_3d(0, 4, -10, 0, 0);
  EXPECT_TRUE(lines_of("GPL").empty());
  pen_line_to_3d(1, 4, 10, 10, 5);
  second_pen_line_to_3d(1, 4, -10, 10, 5);
  std::vector<std::string> lines = lines_with("GPL t=1 m=s c=4");
  ASSERT_EQ(lines.size(), 6u);  // three views each
  EXPECT_EQ(trace_points(lines[0]), "-70,-45 -70,-55");
  EXPECT_EQ(trace_points(lines[3]), "-50,-45 -50,-55");
}

}  // namespace
