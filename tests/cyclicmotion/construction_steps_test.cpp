// construction_steps_test.cpp -- the point-wise and Poncelet constructions: thirteen steps, their
// permanent marks, the triangle sides in exclusive-or, and the start position given back.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "construction.h"
#include "construction_geometry.h"
#include "cyclic_session.h"
#include "records.h"
#include "rolling.h"

namespace {

// A set-up (the keys before the construction's own, then Enter for the poles), then the trace
// of the construction alone.
void run_construction(const std::string& setup_keys, int mode, const std::string& keys) {
  start_cyclic_session(setup_keys + " Enter " + keys);
  load_construction_defaults();
  define_construction_motion();
  gks_test_clear_trace();
  construct_trajectory_steps(mode);
}

struct Kind {
  const char* setup;  // keys of the set-up
  const char* name;
};
const Kind kinds[] = {
    {"Enter", "point 22.001"},
    {"Up*6 Enter", "point 34.001"},
    {"Down*9 Enter", "point 4.001"},
    {"Tab Enter", "segment 22.001"},
    {"Down*11 Tab Enter", "segment 0.001"},
    {"Up*10 Tab Enter", "segment 42.001"},
};

TEST(ConstructionSteps, PointWiseMarksEveryStepOnce) {
  for (const Kind& k : kinds) {
    run_construction(k.setup, 1, "Left Right*14 Enter");
    std::vector<std::string> marks = lines_with("GPM t=1 m=s c=4 mk=4 sc=1");
    ASSERT_EQ(marks.size(), 13u) << k.name;  // the steps beyond 13 and before 1 are refused
    for (int i = 1; i <= 13; ++i) {
      StepTriangle t{};
      construction_step_triangle(i, t);
      TracePoint p = points_of(marks[i - 1])[0];
      EXPECT_NEAR(p.x, t.zx, 1e-3) << k.name << " step " << i;
      EXPECT_NEAR(p.y, t.zy, 1e-3) << k.name << " step " << i;
    }
  }
}

TEST(ConstructionSteps, NothingLeftBehindAndStartRestored) {
  for (int mode : {1, 2}) {
    for (const Kind& k : kinds) {
      run_construction(k.setup, mode, "Right*5 Ins Left Space Right*9 Left*3 Enter");
      std::vector<std::string> lines = all_lines();
      EXPECT_TRUE(xor_left_behind(lines).empty()) << k.name << " mode " << mode;
      // The start position is erased first and drawn again last.
      std::vector<std::string> xors;
      for (const std::string& l : lines)
        if (is_xor_primitive(l)) xors.push_back(without_dot_scale(l));
      std::size_t n =
          4;  // start position: circle, its dots, radius or segment, and the joint (outline alone in xor)
      ASSERT_GT(xors.size(), 2 * n);
      for (std::size_t j = 0; j < n; ++j) EXPECT_EQ(xors[j], xors[xors.size() - n + j]) << k.name;
      EXPECT_TRUE(trace_has_no_nan()) << k.name;
    }
  }
}

// Dotted sides drawn at each step: three pairs, but at 6 and at 12 one pair less each of two.
TEST(ConstructionSteps, PointWiseSidesLeftOutAtSixAndTwelve) {
  for (const Kind& k : kinds) {
    run_construction(k.setup, 1, "Right*12 Enter");
    std::vector<std::vector<std::string>> chunks = chunks_by_key(all_lines());
    ASSERT_EQ(chunks.size(), 14u);
    for (int i = 1; i <= 13; ++i) {
      // What follows the step's permanent mark: its moving elements.
      const std::vector<std::string>& c = chunks[i - 1];
      std::size_t mark = 0;
      for (std::size_t j = 0; j < c.size(); ++j)
        if (starts_with(c[j], "GPM t=1 m=s")) mark = j;
      int dotted = 0;
      int start_joints = 0;
      for (std::size_t j = mark; j < c.size(); ++j) {
        if (starts_with(c[j], "GPL t=1 m=x") && field(c[j], "lt") == "3") ++dotted;
        if (starts_with(c[j], "GFA t=1 m=x c=8")) ++start_joints;
      }
      EXPECT_EQ(dotted, (i == 6 || i == 12) ? 2 : 6) << k.name << " step " << i;
      EXPECT_EQ(start_joints, generator.slot[1]) << k.name << " step " << i;  // F1(i) for a segment
    }
  }
}

TEST(ConstructionSteps, PonceletArcsAboutThePoles) {
  for (const Kind& k : kinds) {
    run_construction(k.setup, 2, "Right*12 Enter");
    std::vector<std::vector<std::string>> chunks = chunks_by_key(all_lines());
    ASSERT_EQ(chunks.size(), 14u);
    for (int i = 1; i <= 13; ++i) {
      StepTriangle t{};
      construction_step_triangle(i, t);
      float rho = std::hypot(t.zx - pole_points.x[i], t.zy - pole_points.y[i]);
      int dots = 0;
      int dotted = 0;
      for (const std::string& l : chunks[i - 1]) {
        if (starts_with(l, "GPM t=1 m=s c=15 mk=1")) {
          ++dots;
          TracePoint p = points_of(l)[0];
          EXPECT_NEAR(std::hypot(p.x - pole_points.x[i], p.y - pole_points.y[i]), rho, 2e-3) << i;
        }
        if (starts_with(l, "GPL t=1 m=x") && field(l, "lt") == "3") ++dotted;
      }
      int expected = rho < 5 ? 0 : 2 * static_cast<int>(0.8f * rho) + 1;
      EXPECT_EQ(dots, expected) << k.name << " step " << i;
      // The side pair of this step and the erased pair of the last one (at step 1 the start radius).
      EXPECT_EQ(dotted, i == 1 ? 3 : 4) << k.name << " step " << i;
    }
  }
}

TEST(ConstructionSteps, RevisitedStepsKeepTheirMarks) {
  run_construction("Enter", 1, "Right Right Left Left Enter");
  std::vector<std::string> marks = lines_with("GPM t=1 m=s c=4 mk=4 sc=1");
  EXPECT_EQ(marks.size(), 5u);
  EXPECT_EQ(std::set<std::string>(marks.begin(), marks.end()).size(), 3u);
  EXPECT_EQ(text_of(lines_with("GTX t=2").at(0)),
            "   Šipky↔: pohyb -> konstrukce                             Enter: návrat zpět ");
}

TEST(DottedArc, DotsOneUnitApart) {
  struct Case {
    float radius;
    float half_angle;
    std::size_t dots;
  };
  const Case cases[] = {{4.9f, 0.8f, 0}, {5.0f, 0.8f, 9}, {10.0f, 0.8f, 17}, {20.0f, 0.1f, 5}};
  for (const Case& c : cases) {
    start_cyclic_session("");
    draw_dotted_arc(3.0f, 2.0f + c.radius, 3.0f, 2.0f, c.half_angle, 15);
    std::vector<std::string> dots = lines_with("GPM");
    ASSERT_EQ(dots.size(), c.dots) << c.radius;
    if (dots.empty()) continue;
    TracePoint first = points_of(dots[0])[0];
    EXPECT_FLOAT_EQ(first.x, 3.0f);
    TracePoint ccw = points_of(dots[1])[0];
    TracePoint cw = points_of(dots[2])[0];
    EXPECT_LT(ccw.x, 3.0f);  // the pair turned either way from the point at the top
    EXPECT_GT(cw.x, 3.0f);
    // One unit of arc: the chord 2 rho sin(1 / (2 rho)).
    double chord = 2 * c.radius * std::sin(0.5 / c.radius);
    EXPECT_NEAR(std::hypot(ccw.x - first.x, ccw.y - first.y), chord, 1e-4) << c.radius;
  }
}

}  // namespace
