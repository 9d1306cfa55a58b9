// test_rolling_motions.cpp -- what the rolling motions must do alike, as tables over the topics:
// their steps per quarter turn, and after the Insert constructions and the contact-point displays
// nothing left in exclusive-or but the last position, with the fixed parts still drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cyclic_motion.h"
#include "cycloidal.h"
#include "involute.h"
#include "records.h"
#include "test_cyclic_motion_session.h"

namespace {

constexpr RollingTopic cycloidal{"cycloidal", load_cycloidal_defaults, define_cycloidal_motion,
                                 animate_cycloidal_motion};
constexpr RollingTopic involute{"involute", load_involute_defaults, define_involute_motion,
                                animate_involute_motion};
constexpr RollingTopic cyclic{"cyclic", load_cyclic_defaults, define_cyclic_motion, animate_cyclic_motion};

struct Case {
  const char* name;
  const RollingTopic* topic;
  const char* setup;
  const char* motion;
  std::size_t last;  // exclusive-or primitives of the last position (a joint is its outline)
  std::vector<std::string> fixed_parts;  // normal-mode lines that must stand in the trace
};

class RollingMotions : public testing::TestWithParam<Case> {};

TEST_P(RollingMotions, NothingLeftBehindButTheLastPosition) {
  const Case& c = GetParam();
  run_rolling(*c.topic, c.setup, c.motion);
  EXPECT_EQ(construction_left_behind(), 0);
  std::vector<std::string> left = uncovered_left_behind();
  EXPECT_EQ(left.size(), c.last);
  for (const std::string& l : left) EXPECT_EQ(field(l, "c"), std::to_string(green));
  EXPECT_TRUE(trace_has_no_nan());
  for (const std::string& fixed : c.fixed_parts) EXPECT_GE(lines_with(fixed).size(), 1u) << fixed;
}

// The base circle stays, drawn once at the start (and again when the contact points show).
const std::vector<std::string> base_circle{"GDP t=1 m=s c=12 is=0 lt=1 circle=0,0,20"};
// The fixed circle and its centre stay in Colours(5).
const std::vector<std::string> fixed_circle{"GDP t=1 m=s c=12 is=0 lt=1 circle=0,0,30",
                                            "GPM t=1 m=s c=12 mk=4 sc=2 n=1 0,0"};

INSTANTIATE_TEST_SUITE_P(
    Topics, RollingMotions,
    testing::Values(
        // Rolling circle (outline, dots), centre, radius, joint at G.
        Case{
            "CycloidalPoint", &cycloidal, "Enter", "Right*4 Ins Right Right Left Ins Left Left Enter", 5, {}},
        // The last circle stands where a circle of the family was left: only the rest counts.
        Case{"CycloidalCircle",
             &cycloidal,
             "+*4 Enter",
             "Right*3 Ins Right Left Space Ins Left Right Right Space Left Enter",
             5,
             {}},
        // Rolling circle, centre, radius, segment.
        Case{"CycloidalSegment",
             &cycloidal,
             "Tab Enter",
             "Right*5 Ins Left Right Space Right Ins Left Right Space Right Enter",
             5,
             {}},
        // Radius 2.5, a point and a circle: the generating circle too.
        Case{"CycloidalSmallCircle",
             &cycloidal,
             "+ Enter",
             "Right*3 Ins Right Right Space Right Enter",
             7,
             {}},
        // h = 0: G at the centre, no radius and no joint of its own.
        Case{"CycloidalCentre", &cycloidal, "Down*14 Enter", "Right Ins Left Right Right Enter", 3, {}},
        // Line, perpendicular, joint at G.
        Case{"InvolutePoint", &involute, "Enter", "Right*4 Ins Right Right Left Ins Left Left Enter", 3,
             base_circle},
        Case{"InvoluteCircle", &involute, "+*4 Enter",
             "Right*3 Ins Right Right Space Ins Left Right Right Space Right Enter", 5, base_circle},
        Case{"InvoluteSegment", &involute, "Tab Enter",
             "Right*5 Ins Left Right Space Right Ins Left Right Space Right Enter", 3, base_circle},
        Case{"InvoluteOnTheLine", &involute, "Down*4 Enter", "Ins Right Right Right*70 Ins Left Right Enter",
             3, base_circle},  // h = 0, dotted part
        // Moving circle (outline, dots), centre, radius, G's joint.
        Case{"CyclicPoint", &cyclic, "Enter", "Right*4 Ins Right Right Left Ins Left Left Enter", 5,
             fixed_circle},
        Case{"CyclicCircle", &cyclic, "+*6 Enter",
             "Right*3 Ins Right Right Space Ins Left Right Right Space Right Enter", 7, fixed_circle},
        Case{"CyclicSegment", &cyclic, "Tab Enter",
             "Right*5 Ins Left Right Space Right Ins Left Right Space Right Enter", 5, fixed_circle},
        // Back on a position whose segment the family holds: only the rest counts.
        Case{"CyclicBackOnTheFamily", &cyclic, "4*12 Tab Enter", "Left*5 Ins Left Left Space Right Enter", 4,
             fixed_circle}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

struct StepsCase {
  const char* name;
  void (*load_defaults)();
  int (*quarter_steps)();
  int h_slot;  // the generating point's distance from the centre or the line
  float h, r;
  int n;
};

class QuarterTurn : public testing::TestWithParam<StepsCase> {};

TEST_P(QuarterTurn, StepsPerQuarterTurn) {
  const StepsCase& c = GetParam();
  c.load_defaults();
  mechanism.slot[c.h_slot] = c.h;
  mechanism.slot[3] = c.r;
  EXPECT_EQ(c.quarter_steps(), c.n) << c.h << " " << c.r;
}

StepsCase cycloidal_steps(const char* name, float h, float r, int n) {
  return {name, load_cycloidal_defaults, cycloidal_quarter_steps, 7, h, r, n};
}
StepsCase involute_steps(const char* name, float h, float r, int n) {
  return {name, load_involute_defaults, involute_quarter_steps, 5, h, r, n};
}

INSTANTIATE_TEST_SUITE_P(Topics, QuarterTurn,
                         testing::Values(cycloidal_steps("Cycloidal30On20", 30, 20, 15),
                                         cycloidal_steps("Cycloidal20On20", 20, 20, 10),
                                         cycloidal_steps("CycloidalCentreOnSmallest", 0, 2.5f, 6),
                                         cycloidal_steps("CycloidalNearOnLargest", 2.5f, 30, 15),
                                         cycloidal_steps("Cycloidal100On20", 100, 20, 52),
                                         cycloidal_steps("Cycloidal5On10", 5, 10, 6),
                                         involute_steps("Involute10On20", 10, 20, 23),
                                         involute_steps("InvoluteOnTheLine", 0, 2.5f, 12),
                                         involute_steps("InvoluteBelow", -10, 20, 23),
                                         involute_steps("Involute40On30", 40, 30, 54),
                                         involute_steps("InvoluteOnTheLineOf20", 0, 20, 15)),
                         [](const testing::TestParamInfo<StepsCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
