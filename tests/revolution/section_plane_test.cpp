// section_plane_test.cpp -- the projecting section plane: the clipped trace of the default plane,
// the plane equation built from a trace, and the interactive entry with its refused keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gks.h"
#include "records.h"
#include "revolution_session.h"
#include "section_plane.h"
#include "segment_topic.h"

namespace {

// Checks a section plane that stands at right angles to the plan (kind 1) or the elevation (kind
// 2) and so shows there as a line, its trace. The trace lives in the global section_trace, as a
// distance d from the view's centre and an angle alpha of its normal. Placing clips it to the
// view, drawing fills the global section_plane, and the key-driven entry edits the same record.
// Each test starts its session before setting values of its own, because the start restores the
// view origins and loads the defaults.
const float pi = 3.1415927f;

void start_section_session(const char* script) {
  start_revolution_session(script);
  load_segment_topic_defaults();
}

// The normal stands at 60 degrees, so the trace falls by tan 30 = 0.57735 per unit of x. Its ends
// lie 40.1 either side of x = -60, and 40.1 * 0.57735 = 23.1517 gives y = -45 -/+ 23.1517.
TEST(SectionTrace, DefaultTraceClippedToThePlan) {
  start_section_session("");
  ASSERT_TRUE(place_section_trace());
  const SectionTrace& t = section_trace;
  EXPECT_NEAR(t.ax, -19.9, 1e-3);
  EXPECT_NEAR(t.ay, -68.1517, 1e-3);
  EXPECT_NEAR(t.bx, -100.1, 1e-3);
  EXPECT_NEAR(t.by, -21.8483, 1e-3);
  EXPECT_FLOAT_EQ(t.p1x, -60);
  EXPECT_FLOAT_EQ(t.p1y, -45);
}

// The plane holds the trace's points in space and its projecting direction.
TEST(SectionTrace, PlaneHoldsTheTraceAndItsProjectingDirection) {
  start_section_session("");
  for (int kind : {1, 2}) {
    section_trace.kind = kind;
    section_trace.d = 7;
    section_trace.alpha = 0.4f;
    ASSERT_TRUE(place_section_trace()) << kind;
    draw_projecting_section_plane(13);
    const SectionPlane& p = section_plane;
    EXPECT_NEAR(std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c), 1, 1e-5);
    const SectionTrace& t = section_trace;
    for (float z : {0.0f, 35.0f}) {
      for (float s : {0.0f, 1.0f}) {
        float px = t.ax + s * (t.bx - t.ax), py = t.ay + s * (t.by - t.ay);
        float x = -60 - px;
        // Page coordinates go back to space: x runs leftwards from -60 in both views. A plan trace
        // fixes y and leaves the height free; an elevation trace fixes the height and leaves y
        // free, so z stands in for the free one.
        float y = kind == 1 ? -45 - py : z;
        float h = kind == 1 ? z : py + 5;
        EXPECT_NEAR(p.a * x + p.b * y + p.c * h - p.d, 0, 1e-3) << kind;
      }
    }
    std::vector<std::string> outline = lines_with("GFA t=1 m=s c=13 is=0 n=8");
    ASSERT_EQ(outline.size(), 1u);
    // Cleared so that the second kind also counts exactly one outline.
    gks_test_clear_trace();
  }
}

TEST(SectionTrace, ElevationTraceAtAQuarterIsAHorizontalPlane) {
  start_section_session("");
  section_trace.kind = 2;
  section_trace.d = 10;
  section_trace.alpha = pi / 2;
  ASSERT_TRUE(place_section_trace());
  draw_projecting_section_plane(13);
  EXPECT_LT(std::fabs(section_plane.a), 0.001f);
  EXPECT_LT(std::fabs(section_plane.b), 0.001f);
  // Dividing by c makes the check independent of which way the normal points.
  EXPECT_NEAR(section_plane.d / section_plane.c, 50, 1e-3);  // z = 40 + 10
}

// Start state, then the state expected after the keys; rmax replaces the plan's largest distance.
struct EntryCase {
  const char* script;
  int start_kind;
  float start_d, start_alpha;
  float rmax;
  int kind;
  float d, alpha;
  bool confirmed;
};

class SectionPlaneEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(SectionPlaneEntry, KeysAndRefusals) {
  const EntryCase& c = GetParam();
  start_section_session(c.script);
  // Has to follow the session start, which sets this back to 40.
  view_origins.largest_distance = c.rmax;
  section_trace.kind = c.start_kind;
  section_trace.d = c.start_d;
  section_trace.alpha = c.start_alpha;
  EXPECT_EQ(choose_projecting_section_plane(), c.confirmed) << c.script;
  EXPECT_EQ(section_trace.kind, c.kind) << c.script;
  EXPECT_NEAR(section_trace.d, c.d, 1e-4) << c.script;
  EXPECT_NEAR(section_trace.alpha, c.alpha, 1e-5) << c.script;
  EXPECT_EQ(set_write_mode(3), 3);
  EXPECT_TRUE(xor_left_behind(all_lines()).empty()) << c.script;
}

const float deg = pi / 180;

// Left adds a degree and Right takes one off, so five and one leave 4; Up and Down do the same to
// d in units. Esc returns false but keeps the turned angle.
INSTANTIATE_TEST_SUITE_P(
    Cases, SectionPlaneEntry,
    testing::Values(EntryCase{"Enter", 1, 0, pi / 3, 40, 1, 0, pi / 3, true},
                    EntryCase{"Left*5 Right Enter", 1, 0, pi / 3, 40, 1, 0, pi / 3 + 4 * deg, true},
                    EntryCase{"Up*3 Down PgUp + - Ins Enter", 1, 0, pi / 3, 40, 1, 2, pi / 3, true},
                    // The trace at x = -21 moves to -20, then would leave the view: refused.
                    EntryCase{"Up Up Up Enter", 1, 39, 0, 40, 1, 40, 0, true},
                    // Tab to the elevation clamps the distance to half the height, with its sign.
                    EntryCase{"Tab Enter", 1, 50, 0, 60, 2, 40, 0, true},
                    EntryCase{"Tab Enter", 1, -50, 0, 60, 2, -40, 0, true},
                    EntryCase{"Tab Tab Enter", 1, 30, 0, 40, 1, 30, 0, true},
                    // A state that misses its view on entry starts again from the default.
                    EntryCase{"Enter", 2, 1000, 0.3f, 40, 1, 0, pi / 3, true},
                    EntryCase{"Left Esc", 1, 0, pi / 3, 40, 1, 0, pi / 3 + deg, false}));

TEST(SectionPlaneEntry, ConfirmedPlaneDrawnForGoodEscLeavesNothing) {
  start_section_session("Enter");
  ASSERT_TRUE(choose_projecting_section_plane());
  EXPECT_EQ(lines_with("GFA t=1 m=s c=13 is=0 n=8").size(), 1u);
  EXPECT_EQ(lines_with("GPL t=1 m=s c=13").size(), 1u);
  EXPECT_EQ(text_in(lines_with("GTX t=2").at(0)),
            "  Šipky ↔↕, Tab:  zadání promítací roviny řezu              Enter: potvrzení");
  // Needs a trace emptied by the new session, since the confirmed plane above left solid lines in
  // colour 13.
  start_section_session("Esc");
  EXPECT_FALSE(choose_projecting_section_plane());
  for (const std::string& l : all_lines()) EXPECT_EQ(l.find("m=s c=13"), std::string::npos) << l;
}

}  // namespace
