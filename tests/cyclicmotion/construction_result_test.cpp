// construction_result_test.cpp -- the rolled-out trajectory and envelope, and the divided moving
// centrode of the walk through the poles.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "construction.h"
#include "cyclic_session.h"
#include "gks.h"
#include "records.h"

namespace {

// The Enter joined on after the set-up keys ends the walk through the poles, so whatever follows
// in the script is left for the result itself. Setup strings therefore carry their own Enter to
// close the choice of distance.
void run_result(const std::string& setup_keys, const std::string& keys) {
  start_cyclic_session(setup_keys + " Enter " + keys);
  load_construction_defaults();
  define_construction_motion();
  // Drops what the set-up drew and prompted, so the counts and the first band text found later
  // belong to the result alone.
  gks_test_clear_trace();
  // The kind picks the result: 0, a point, gives 2 (trajectory); 1, a segment, gives 3 (envelope).
  show_construction_result(generator.slot[1] + 2);
}

TEST(ConstructionResult, TrajectoryOfSixtyOnePositions) {
  for (const char* setup : {"Enter", "Up*5 Enter", "Down*11 Enter"}) {
    // Left at the first position and the last ten Rights draw nothing: 12 steps of 5 fine
    // positions allow 60 moves.
    run_result(setup, "Left Right*70 Enter");
    std::vector<std::string> pieces = lines_with("GPL t=1 m=s c=4 lt=1 n=2");
    ASSERT_EQ(pieces.size(), 60u) << setup;  // the first position only places the pen
    for (std::size_t j = 1; j < pieces.size(); ++j) {
      TracePoint end = points_of(pieces[j - 1])[1];
      TracePoint start = points_of(pieces[j])[0];
      EXPECT_FLOAT_EQ(end.x, start.x);
      EXPECT_FLOAT_EQ(end.y, start.y);
    }
    // Every fifth position is a construction step.
    for (int i = 2; i <= 13; ++i) {
      // Piece k ends at position k + 2, so step 2 is the end of piece 4 (position 6) and step 13
      // the end of piece 59 (position 61).
      TracePoint p = points_of(pieces[5 * (i - 1) - 1])[1];
      EXPECT_NEAR(p.x, generator_points.x[i], 2e-3) << setup << " step " << i;
      EXPECT_NEAR(p.y, generator_points.y[i], 2e-3) << setup << " step " << i;
    }
    EXPECT_EQ(text_of(lines_with("GTX t=2").at(0)),
              "   Šipky↔: pohyb -> trajektorie                            Enter: návrat zpět ");
  }
}

TEST(ConstructionResult, SteppingBackRetracesTheCurve) {
  run_result("Enter", "Right Right Left Enter");
  std::vector<std::string> pieces = lines_with("GPL t=1 m=s c=4 lt=1 n=2");
  // The step back draws a piece of its own: the third runs over the second with its ends swapped.
  ASSERT_EQ(pieces.size(), 3u);
  TracePoint a = points_of(pieces[1])[0], b = points_of(pieces[1])[1];
  TracePoint c = points_of(pieces[2])[0], d = points_of(pieces[2])[1];
  EXPECT_FLOAT_EQ(a.x, d.x);
  EXPECT_FLOAT_EQ(b.x, c.x);
}

TEST(ConstructionResult, EnvelopeFamilyInGrey) {
  struct Case {
    const char* setup;
    float length_tol;  // at d = 0.001 the rounding of G - S shows in the length too
  };
  // Distances 22.001, 0.001 (22.001 - 11 * 2) and 42.001: the middle, the smallest and the
  // largest.
  for (const Case& c :
       {Case{"Tab Enter", 0.01f}, Case{"Down*11 Tab Enter", 2.0f}, Case{"Up*10 Tab Enter", 0.01f}}) {
    const char* setup = c.setup;
    run_result(setup, "Right*65 Enter");
    std::vector<std::string> family = lines_with("GPL t=1 m=s c=3 lt=1 n=2");
    // One more than the trajectory's 60 pieces, as the start position leaves a segment too.
    ASSERT_EQ(family.size(), 61u) << setup;
    std::vector<TracePoint> first = points_of(family[0]);
    EXPECT_NEAR(first[0].y, first[1].y, 1e-4) << setup;  // horizontal at the start
    for (const std::string& l : family) {
      std::vector<TracePoint> p = points_of(l);
      EXPECT_NEAR(std::hypot(p[1].x - p[0].x, p[1].y - p[0].y), 60.0f, c.length_tol) << setup;
    }
    // The moving segment shows green over the grey family: drawn in 10 xor 3.
    EXPECT_FALSE(lines_with("GPL t=1 m=x c=9 lt=1 n=2").empty());
    EXPECT_EQ(text_of(lines_with("GTX t=2").at(0)),
              "   Šipky↔: pohyb -> obálka úsečky                          Enter: návrat zpět ");
  }
}

TEST(ConstructionResult, NothingLeftBehindAndStartRestored) {
  for (const char* setup : {"Enter", "Up*4 Enter", "Tab Enter", "Down*11 Tab Enter"}) {
    run_result(setup, "Right*7 Ins Space Left*2 Right*30 Esc");
    std::vector<std::string> lines = all_lines();
    EXPECT_TRUE(xor_left_behind(lines).empty()) << setup;
    EXPECT_TRUE(trace_has_no_nan()) << setup;
    std::vector<std::string> xors;
    for (const std::string& l : lines)
      if (is_xor_primitive(l)) xors.push_back(without_dot_scale(l));
    // The start position was drawn before the trace was cleared, so the first four primitives
    // erase it and the last four must put the same ones back.
    std::size_t n =
        4;  // start position: circle, its dots, radius or segment, and the joint (outline alone in xor)
    for (std::size_t j = 0; j < n; ++j) EXPECT_EQ(xors[j], xors[xors.size() - n + j]) << setup;
  }
}

TEST(ConstructionResult, WalkThroughThePolesLeavesOnlyItsMarks) {
  start_cyclic_session("Right*15 Left*3 Enter");
  load_construction_defaults();
  // Fills the pole points without a set-up, so the whole script goes to the walk; its drawing is
  // cleared before the marks are counted.
  show_construction_result(0);
  gks_test_clear_trace();
  show_construction_result(1);
  EXPECT_TRUE(xor_left_behind(all_lines()).empty());
  // Twelve Rights reach pole 13, three more are refused, and three Lefts mark 12, 11 and 10 again.
  EXPECT_EQ(lines_with("GPM t=1 m=s c=5 mk=4 sc=2").size(), 16u);  // 13 poles, 3 visited again
  std::set<std::string> centres;
  for (const std::string& l : lines_with("GPM t=1 m=s c=15 mk=4 sc=1")) centres.insert(l);
  EXPECT_EQ(centres.size(), 13u);
}

TEST(DividedMovingCentrode, ThirtySixVerticesTwelveJoints) {
  struct Case {
    float phi;
    float first_x, first_y;  // first vertex, relative to the centre
  };
  const float half_pi = std::numbers::pi_v<float> / 2;
  // The first vertex lies straight below the centre at angle 0 and turns clockwise: a quarter turn
  // takes it to the left.
  const Case cases[] = {{0.0f, 0.0f, -10.0f}, {half_pi, -10.0f, 0.0f}, {-half_pi, 10.0f, 0.0f}};
  for (const Case& c : cases) {
    start_cyclic_session("");
    draw_divided_moving_centrode(5.0f, 7.0f, 10.0f, c.phi, 13);
    std::vector<std::string> outline = lines_with("GFA t=1 m=s c=13 is=0 n=36");
    ASSERT_EQ(outline.size(), 1u);
    TracePoint v = points_of(outline[0])[0];
    EXPECT_NEAR(v.x - 5.0f, c.first_x, 1e-4) << c.phi;
    EXPECT_NEAR(v.y - 7.0f, c.first_y, 1e-4) << c.phi;
    // Here n=12 is the vertices of one joint's outline; the count of 12 is the joints, one for
    // every third vertex of the 36.
    EXPECT_EQ(lines_with("GFA t=1 m=s c=13 is=0 n=12").size(), 12u);
    EXPECT_EQ(lines_with("GPM t=1 m=s c=13 mk=1").size(), 13u);  // the joints' dots and the 36
  }
}

}  // namespace
