// test_centrode.cpp -- the centrode topic: positions and poles of the example motion, the moving
// centrode in the rod's frame, the two centrodes touching at the pole, the construction steps'
// keys and range, their exclusive-or bookkeeping, and the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "centrode.h"
#include "gks.h"
#include "records.h"
#include "run_planemotion.h"
#include "test_motion_scheme_trace.h"
#include "topics.h"

namespace {

// The rolling test tells the pole's joint from the other exclusive-or polygons by this colour
// alone.
constexpr int pole_joint_colour = 2;  // xor_colour(5, 7)

// Abscissa of A at position i, counted from 1 in steps of 3: a_of(1) = -60, a_of(21) = 0, a_of(41)
// = 60. Loops counting from 0 must shift their index before calling it.
double a_of(int i) { return -60.0 + 3.0 * (i - 1); }

// A session with the example motion loaded and its poles stored, as after the first step.
void start_centrodes(const std::string& script) {
  start_topic_session(script);
  load_centrode_values();
  compute_centrode_points(0);
  // Computing the points also draws the fixed centrode with the pen, 40 lines in colour 5.
  // Clearing the trace last keeps them out of what the tests count for the step itself.
  gks_test_clear_trace();
}

TEST(CentrodePoints, PositionsAndPolesOfTheExampleMotion) {
  load_centrode_values();
  EXPECT_EQ(centrode_count(), 41);
  // Both ends are included, and 21, where the rod is upright: x = 0 and len = 50 give B = (0, 65),
  // C = (0, -40) and the pole at the origin.
  for (int i : {1, 10, 21, 33, 41}) {
    CentrodePosition r{};
    centrode_position(i, r);
    double x = a_of(i), len = std::hypot(x, 50.0);
    EXPECT_NEAR(r.ax, x, 1e-5) << i;
    EXPECT_NEAR(r.ay, 50.0, 1e-5) << i;
    // B lies 15 beyond A away from F = (0, 0), C 90 from A beyond F.
    EXPECT_NEAR(r.bx, x + 15 * x / len, 1e-4) << i;
    EXPECT_NEAR(r.by, 50 + 15 * 50 / len, 1e-4) << i;
    EXPECT_NEAR(r.cx, x - 90 * x / len, 1e-4) << i;
    EXPECT_NEAR(r.cy, 50 - 90 * 50 / len, 1e-4) << i;
    // The fixed centrode is the parabola y = -x^2/50.
    EXPECT_NEAR(r.px, x, 1e-5) << i;
    EXPECT_NEAR(r.py, -x * x / 50, 1e-4) << i;
  }
}

TEST(CentrodePoints, FixedCentrodeIsDrawnWithThePen) {
  start_topic_session("");
  load_centrode_values();
  compute_centrode_points(0);
  std::vector<std::string> pen = lines_of("GPL");
  // 41 poles are joined by 40 separate two-point lines.
  ASSERT_EQ(pen.size(), 40u);
  for (std::size_t j = 0; j < pen.size(); ++j) {
    EXPECT_EQ(field(pen[j], "c"), "5");
    std::vector<Point> p = line_points(pen[j]);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[1].x, a_of(static_cast<int>(j) + 2), 1e-4);
    EXPECT_NEAR(p[1].y, -p[1].x * p[1].x / 50, 1e-3);
  }
}

TEST(CentrodePoints, MovingCentrodeInTheRodFrame) {
  start_topic_session("");
  load_centrode_values();
  compute_centrode_points(0);
  // In the frame of A with x along A->B: the pole lies at (-r, -x r/50), r = |AF|.
  for (int i : {1, 7, 21, 30, 41}) {
    // The pole lies r^2/50 straight below A. Projected on the rod's direction (x, 50)/r that gives
    // -r, and on its normal (-50, x)/r it gives -x r/50. At i = 21 the result is (-50, 0).
    double x = a_of(i), r = std::hypot(x, 50.0);
    EXPECT_NEAR(moving_centrode_local.x[i], -r, 1e-3) << i;
    EXPECT_NEAR(moving_centrode_local.y[i], -x * r / 50, 1e-3) << i;
  }
}

TEST(CentrodePoints, CentrodesTouchAtThePoleInEveryPosition) {
  start_topic_session("");
  load_centrode_values();
  compute_centrode_points(0);
  for (int k = 1; k <= 41; ++k) {
    // Called for its side effect: it fills moving_centrode_placed with the curve as carried by the
    // rod in position k.
    draw_moving_centrode(0, k, 9);
    const MovingCentrodePlaced& q = moving_centrode_placed;
    CentrodePosition r{};
    centrode_position(k, r);
    EXPECT_NEAR(q.x[k], r.px, 1e-3) << k;
    EXPECT_NEAR(q.y[k], r.py, 1e-3) << k;
    // The chord needs a neighbour on both sides, which the end positions lack.
    if (k == 1 || k == 41) continue;
    // Same tangent there: the chords about the pole point the same way.
    CentrodePosition before{}, after{};
    centrode_position(k - 1, before);
    centrode_position(k + 1, after);
    // atan2 compares direction as well as slope. The fixed chord always advances 6 in x, so its
    // angle stays between -pi/2 and pi/2, away from the jump at pi.
    double moving = std::atan2(q.y[k + 1] - q.y[k - 1], q.x[k + 1] - q.x[k - 1]);
    double fixed = std::atan2(after.py - before.py, after.px - before.px);
    EXPECT_NEAR(moving, fixed, 2e-3) << k;
  }
}

TEST(CentrodeSteps, RollingTouchesTheFixedCentrodeInEveryShownPosition) {
  start_centrodes("Right*3 Left*5 Enter");
  roll_moving_centrode();
  // Positions shown, one per key: 10, 11, 12, 13, 12, 11, 10, 9, 8.
  const int shown[] = {10, 11, 12, 13, 12, 11, 10, 9, 8};
  std::vector<std::string> lines = all_lines();
  int pass = 0;
  std::vector<Point> centrode;
  // Far outside the picture, so a key request that comes before any pole joint was drawn fails the
  // comparison.
  Point pole{1e9, 1e9};
  for (const std::string& l : lines) {
    // A key is requested once a position is on the screen, so the centrode and pole last seen in
    // the trace at that point must belong to shown[pass].
    if (l.rfind("GRQCH", 0) == 0) {
      ASSERT_LT(pass, 9);
      double x = a_of(shown[pass]);
      EXPECT_NEAR(pole.x, x, 1e-3) << pass;
      EXPECT_NEAR(pole.y, -x * x / 50, 1e-3) << pass;
      ASSERT_EQ(centrode.size(), 41u);
      EXPECT_NEAR(centrode[shown[pass] - 1].x, pole.x, 1e-3) << pass;
      EXPECT_NEAR(centrode[shown[pass] - 1].y, pole.y, 1e-3) << pass;
      ++pass;
      continue;
    }
    // The count of 41 points singles out the moving centrode among the exclusive-or polylines.
    if (l.rfind("GPL t=1 m=x", 0) == 0 && field(l, "n") == "41") centrode = line_points(l);
    if (l.rfind("GFA t=1 m=x", 0) == 0 && field(l, "c") == std::to_string(pole_joint_colour))
      pole = centre_of(l);
  }
  EXPECT_EQ(pass, 9);
  // Rolling leaves the index at the last position reached, unlike the two construction steps for
  // the moving centrode, which end at the held one.
  EXPECT_EQ(generator.slot[1], 8);
}

// Each step, run through a few keys, leaves no exclusive-or element on the screen.
struct StepCase {
  const char* name;
  void (*run)();
  const char* script;
};

// Binds the argument so that the step fits the plain function pointer in StepCase.
void fixed_step() { construct_fixed_centrode(0); }

const StepCase step_cases[] = {
    {"fixed", fixed_step, "Right*4 Left*9 Ins Space Enter"},
    {"moving", construct_moving_centrode, "Right*3 Left*6 Right Esc"},
    {"reversed", construct_reversed_centrode, "Left*4 Right*8 Enter"},
    {"rolling", roll_moving_centrode, "Right*12 Left*3 Esc"},
};

TEST(CentrodeSteps, NoExclusiveOrElementIsLeftBehind) {
  for (const StepCase& c : step_cases) {
    start_centrodes(c.script);
    c.run();
    std::vector<std::string> lines = all_lines();
    // Without this a step that returned at once would pass, since an empty trace has nothing left
    // over.
    EXPECT_GT(lines_of("GRQCH").size(), 5u) << c.name;
    std::vector<std::string> left = odd_xor(lines);
    EXPECT_TRUE(left.empty()) << c.name << ": " << (left.empty() ? "" : left[0]);
    EXPECT_EQ(set_write_mode(3), 3) << c.name;
  }
}

TEST(CentrodeSteps, PositionStaysWithinTheComputedPositions) {
  struct RangeCase {
    const char* script;
    int start, end, bells;
  };
  // Each refused key rings once: from 10, Left*15 makes 9 moves to position 1 and rings 6 times;
  // Right*45 makes 31 moves to 41 and rings 14 times.
  const RangeCase cases[] = {
      {"Left*15 Enter", 10, 1, 6}, {"Right*45 Enter", 10, 41, 14}, {"Right Enter", 41, 41, 1},
      {"Left Enter", 0, 1, 1},  // an index below the range is taken as the first position
      {"Enter", 99, 41, 0},     // and one above it as the last
  };
  for (const RangeCase& c : cases) {
    start_centrodes(c.script);
    // Set after start_centrodes, because the other tests rely on the index being 10 when it
    // returns.
    generator.slot[1] = c.start;
    construct_fixed_centrode(0);
    EXPECT_EQ(generator.slot[1], c.end) << c.script;
    EXPECT_EQ(lines_of("BELL").size(), static_cast<std::size_t>(c.bells)) << c.script;
  }
  for (void (*step)() : {construct_moving_centrode, construct_reversed_centrode, roll_moving_centrode}) {
    start_centrodes("Right*45 Left*50 Enter");
    generator.slot[1] = 41;
    step();
    // Only the range is checked, since the final index differs between the steps: the held
    // position for two of them, the last one reached for rolling.
    EXPECT_GE(generator.slot[1], 1);
    EXPECT_LE(generator.slot[1], 41);
    // Starting at 41, all 45 Right keys are refused; of the 50 Left keys 40 lead down to position
    // 1 and 10 are refused.
    EXPECT_EQ(lines_of("BELL").size(), 45u + 10u);
  }
}

TEST(CentrodeSteps, FixedStepMarksEachPoleReached) {
  start_centrodes("Right*2 Enter");
  construct_fixed_centrode(0);
  std::vector<Point> marks;
  for (const std::string& l : lines_of("GPM"))
    if (field(l, "m") == "s" && field(l, "mk") == "4" && field(l, "sc") == "1" && field(l, "c") == "5")
      marks.push_back(line_points(l)[0]);
  // One mark for the start position and one for each Right key: x = -33, -30, -27.
  ASSERT_EQ(marks.size(), 3u);
  for (int j = 0; j < 3; ++j) {
    double x = a_of(10 + j);
    EXPECT_NEAR(marks[j].x, x, 1e-4);
    EXPECT_NEAR(marks[j].y, -x * x / 50, 1e-3);
  }
  EXPECT_EQ(generator.slot[1], 12);
}

// Points found by the direct and the reversed construction lie on the moving centrode held at
// the shown position.
TEST(CentrodeSteps, ConstructedPointsLieOnTheHeldMovingCentrode) {
  for (void (*step)() : {construct_moving_centrode, construct_reversed_centrode}) {
    start_centrodes("Right*3 Left*7 Enter");
    step();
    std::vector<Point> marks;
    for (const std::string& l : lines_of("GPM"))
      if (field(l, "m") == "s" && field(l, "mk") == "4" && field(l, "c") == "9")
        marks.push_back(line_points(l)[0]);
    // The start and ten keys give eleven marks; positions passed again on the way back are marked
    // again.
    ASSERT_EQ(marks.size(), 11u);
    CentrodePosition held{};
    centrode_position(10, held);
    const int visited[] = {10, 11, 12, 13, 12, 11, 10, 9, 8, 7, 6};
    for (int j = 0; j < 11; ++j) {
      float qx = 0, qy = 0;
      // The rod-frame points are placed with the rod at position 10 throughout, while the index
      // into them follows the keys.
      place_in_rod_frame(held, moving_centrode_local.x[visited[j]], moving_centrode_local.y[visited[j]], qx,
                         qy);
      EXPECT_NEAR(marks[j].x, qx, 1e-3) << j;
      EXPECT_NEAR(marks[j].y, qy, 1e-3) << j;
    }
    // The last key reached position 6, yet the index returns to the held position, 10.
    EXPECT_EQ(generator.slot[1], 10);
  }
}

TEST(CentrodeTopic, LaterStepsWaitForTheFirst) {
  start_topic_session("Right Enter Right Right Enter Right Right Right Enter Esc");
  run_centrode_topic();
  std::string trace = gks_test_trace();
  // Equal to the number of keys in the script, so the refused entries asked for no keys beyond it.
  EXPECT_EQ(lines_of("GRQCH").size(), 10u);
  EXPECT_EQ(trace.find("body hybné polodie"), std::string::npos);
  EXPECT_EQ(trace.find("vratného pohybu"), std::string::npos);
  EXPECT_EQ(trace.find("kotálení"), std::string::npos);
}

TEST(CentrodeTopic, StepsRunInTurnWithTheNextPreselected) {
  // The first Enter opens the fixed step, Right*2 Enter ends it at 12, three pairs of Enter open
  // and end the other steps, and the last Enter leaves the topic: 11 keys in all.
  start_topic_session("Enter Right*2 Enter Enter Enter Enter Enter Enter Enter Enter");
  run_centrode_topic();
  std::string trace = gks_test_trace();
  std::size_t fixed = trace.find("body pevné polodie");
  std::size_t moving = trace.find("body hybné polodie");
  std::size_t reversed = trace.find("vratného pohybu");
  std::size_t rolling = trace.find("kotálení");
  ASSERT_NE(fixed, std::string::npos);
  ASSERT_NE(moving, std::string::npos);
  ASSERT_NE(reversed, std::string::npos);
  ASSERT_NE(rolling, std::string::npos);
  EXPECT_LT(fixed, moving);
  EXPECT_LT(moving, reversed);
  EXPECT_LT(reversed, rolling);
  EXPECT_NE(trace.find("c=4 at=-120,80 \" POLODIE\""), std::string::npos);
  EXPECT_NE(trace.find("c=7 at=-120,80 \" PEVNÁ POLODIE\""), std::string::npos);
  EXPECT_NE(trace.find("c=4 at=-120,80 \" HYBNÁ POLODIE\""), std::string::npos);
  // The position reached in the first step, 10 + 2, carries through the later ones.
  EXPECT_EQ(generator.slot[1], 12);
  EXPECT_EQ(lines_of("GRQCH").size(), 11u);
  EXPECT_FALSE(gks_test_exhausted());
}

}  // namespace
