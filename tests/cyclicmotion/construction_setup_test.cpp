// construction_setup_test.cpp -- the set-up of the construction topic: the limits of the generating
// distance, the point/segment switch, the poles it shows and numbers, and what it leaves on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "construction.h"
#include "construction_geometry.h"
#include "cyclic_session.h"
#include "gks.h"
#include "records.h"
#include "screen.h"

namespace {

// Runs one set-up on the keys; the final Enter leaves the walk through the poles.
void run_setup(const std::string& keys) {
  start_cyclic_session(keys + " Enter");
  load_construction_defaults();
  define_construction_motion();
}

TEST(ConstructionSetup, DistanceStaysWithinTheDiameter) {
  struct Case {
    const char* keys;
    float d;
  };
  const Case cases[] = {
      {"Enter", 22.001f},
      {"Up*12 Enter", 42.001f},                    // 44.001 is refused
      {"Up*11 Up Down Enter", 40.001f},            // the refused step does not count
      {"Down*20 Enter", 0.001f},                   // so is -1.999
      {"Up Down Down Left Right Enter", 20.001f},  // Left and Right are ignored
      {"Esc", 22.001f},
  };
  for (const Case& c : cases) {
    run_setup(c.keys);
    EXPECT_NEAR(mechanism.slot[8], c.d, 1e-4) << c.keys;
  }
}

TEST(ConstructionSetup, RadiusTakesOnlyTheStepsOfTwo) {
  run_setup("Up*12 Down*30 Enter");
  std::set<long> lengths;  // in thousandths
  for (const std::string& l : lines_with("GPL t=1 m=x c=13 lt=3")) {
    std::vector<TracePoint> p = points_of(l);
    lengths.insert(std::lround(1000 * std::hypot(p[1].x - p[0].x, p[1].y - p[0].y)));
  }
  std::set<long> expected;
  for (int k = 0; k <= 21; ++k) expected.insert(1 + 2000 * k);  // 0.001, 2.001, ..., 42.001
  EXPECT_EQ(lengths, expected);
}

TEST(ConstructionSetup, TabSwitchesBetweenPointAndSegment) {
  struct Case {
    const char* keys;
    int kind;
  };
  const Case cases[] = {{"Tab Enter", 1}, {"Tab Tab Enter", 0}, {"Tab Up Tab Tab Enter", 1}, {"Enter", 0}};
  for (const Case& c : cases) {
    run_setup(c.keys);
    EXPECT_EQ(generator.slot[1], c.kind) << c.keys;
  }
}

TEST(ConstructionSetup, SegmentIsHorizontalOfLengthSixtyOnG) {
  run_setup("Tab Up Enter");
  std::vector<std::string> segments = lines_with("GPL t=1 m=x c=13 lt=1 n=2");
  ASSERT_FALSE(segments.empty());
  for (const std::string& l : segments) {
    std::vector<TracePoint> p = points_of(l);
    EXPECT_FLOAT_EQ(p[0].y, p[1].y) << l;
    EXPECT_NEAR(p[1].x - p[0].x, 60.0f, 1e-4) << l;
    EXPECT_NEAR((p[0].x + p[1].x) / 2, -87.0f, 1e-3) << l;  // straight above the start centre
  }
}

TEST(ConstructionSetup, NextSetUpStartsWithAPointAndKeepsTheDistance) {
  start_cyclic_session("Up Tab Enter Enter  Enter Enter");
  load_construction_defaults();
  define_construction_motion();
  EXPECT_EQ(generator.slot[1], 1);
  define_construction_motion();
  EXPECT_EQ(generator.slot[1], 0);
  EXPECT_NEAR(mechanism.slot[8], 24.001f, 1e-4);
}

TEST(ConstructionSetup, PromptsAndLightGreyFromTheFirstSetUp) {
  run_setup("Enter");
  std::vector<std::string> prompts = lines_with("GTX t=2");
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(text_of(prompts[0]),
            " Šipky↕: volba tvořicího bodu / Tab: tvořicí úsečky          Enter: pokračovat ");
  EXPECT_EQ(text_of(prompts[1]),
            " Šipky↔: okamžité póly a polohy středu hybné polodie        Enter: návrat zpět ");
  std::vector<std::string> grey = lines_with("GSCR");
  ASSERT_FALSE(grey.empty());
  EXPECT_EQ(grey[0], "GSCR i=3 rgb=0.85,0.85,0.85");
}

// Everything the set-up moves in exclusive-or is gone again, but the start position it leaves
// for the tasks: moving centrode (outline and dots), radius and generating figure (a joint shows
// by its outline alone in exclusive-or).
TEST(ConstructionSetup, LeavesOnlyTheStartPosition) {
  struct Case {
    const char* keys;
    std::size_t left;
  };
  const Case cases[] = {{"Up Down Down Enter", 4}, {"Tab Up Enter", 4}};
  for (const Case& c : cases) {
    run_setup(std::string(c.keys) + " Right*3 Left");
    std::vector<std::string> left = xor_left_behind(all_lines());
    EXPECT_EQ(left.size(), c.left) << c.keys;
    for (const std::string& l : left) EXPECT_EQ(field(l, "c"), "13") << l;
    // Drawing the start position once more clears the screen of it.
    gks_test_clear_trace();
    set_write_mode(6);
    draw_construction_start(13);
    set_write_mode(3);
    std::vector<std::string> again = xor_left_behind(all_lines());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(again, left) << c.keys;
  }
}

TEST(ConstructionSetup, PolesNumberedOnBothCentrodes) {
  run_setup("Enter");
  std::vector<std::string> fixed = lines_with("GTX t=1 m=s c=12");
  ASSERT_EQ(fixed.size(), 14u);  // the walk's first label, then the thirteen of the numbering
  for (int i = 1; i <= 13; ++i) {
    const std::string& l = fixed[i];
    char label[4];
    std::snprintf(label, sizeof label, "%2d", i);
    EXPECT_EQ(text_of(l), label);
    EXPECT_NEAR(points_of(l)[0].x, pole_points.x[i] - 4, 1e-3) << i;
    EXPECT_NEAR(points_of(l)[0].y, pole_points.y[i] - 7, 1e-3) << i;
  }
  std::vector<std::string> moving = lines_with("GTX t=1 m=s c=15");
  ASSERT_EQ(moving.size(), 12u);
  float s1x = 0, s1y = 0;
  construction_along_radius(pole_points.x[1], pole_points.y[1], 154.0f, s1x, s1y);
  for (int i = 1; i <= 12; ++i) {
    TracePoint p = points_of(moving[i - 1])[0];
    EXPECT_NEAR(std::hypot(p.x + 4 - s1x, p.y - s1y), 17.0f, 1e-3) << i;  // 5 inside the circle
  }
  EXPECT_EQ(text_of(moving[0]), " 1");
  EXPECT_EQ(text_of(moving[11]), "12");
}

TEST(ConstructionSetup, PoleWalkStopsAtTheEnds) {
  run_setup("Enter Left Right*20");
  std::set<std::string> labels;
  for (const std::string& l : lines_with("GTX t=1 m=s c=12")) labels.insert(l);
  EXPECT_EQ(labels.size(), 13u);  // the walk and the numbering write the same thirteen
  EXPECT_TRUE(trace_has_no_nan());
}

}  // namespace
