// input_test.cpp -- which request takes which scripted event: keys, picks, the locator's keys, input
// priority, sample mode and an exhausted script.
#include <cstdio>

#include "kit_session.h"

namespace {

using namespace kit;

struct Located {
  int stat, tnr;
  float x, y;
};

Located locate() {
  Located l{-9, -9, 0, 0};
  GRQLC(wk, 1, l.stat, l.tnr, l.x, l.y);
  return l;
}

void key(int& stat, int& choice) { GRQCH(wk, 1, stat, choice); }

void sample(int& stat, int& choice) { GSMCH(wk, 2, stat, choice); }

// A float NDC value written so that the script reads back the same float.
std::string exact(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

TEST(Input, KeyRequestPassesOverPicks) {
  open_kit("pick 10 10 pickndc 0.5 0.5 Enter");
  int stat = -9, choice = -9;
  key(stat, choice);
  EXPECT_EQ(stat, 1);
  EXPECT_EQ(choice, key::enter);
  key(stat, choice);  // the picks are gone: the script is exhausted
  EXPECT_EQ(stat, 0);
  EXPECT_EQ(choice, -1);
  close_kit();
}

TEST(Input, LocatorTakesThePickExactly) {
  open_kit("Tab pick 12.345678 -30.25 Enter");
  Located l = locate();
  EXPECT_EQ(l.stat, 1);
  EXPECT_EQ(l.tnr, 1);
  EXPECT_EQ(l.x, 12.345678f);
  EXPECT_EQ(l.y, -30.25f);
  EXPECT_EQ(trace_lines("GRQLC"), std::vector<std::string>{"GRQLC st=1 t=1 12.3457,-30.25"});
  close_kit();
}

// The pointer starts at the surface's centre; each arrow moves it 1/80 of the width.
TEST(Input, LocatorKeysMoveAndConfirm) {
  const float step = 1.0f / 80, cx = 0.5f, cy = screen_r / 2;
  struct Case {
    const char* script;
    int stat;
    float ndc_x, ndc_y;
  } cases[] = {
      {"Right Right Up Enter", 1, cx + 2 * step, cy + step},
      {"Left Down Down Down Esc", 0, cx - step, cy - 3 * step},
      {"a Tab 5 Enter", 1, cx, cy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    open_kit(c.script);
    Located l = locate();
    EXPECT_EQ(l.stat, c.stat);
    EXPECT_EQ(l.tnr, 1);
    EXPECT_NEAR(l.x, -120 + c.ndc_x * 240, 1e-3f);
    EXPECT_NEAR(l.y, -85 + (c.ndc_y - band_top) * 170 / (screen_r - band_top), 1e-3f);
    close_kit();
  }
}

// The arrows cannot take the pointer off the surface.
TEST(Input, LocatorKeysStopAtTheSurfaceEdge) {
  struct Case {
    const char* script;
    int tnr;
    float x, y;
  } cases[] = {
      {"Left*60 Enter", 1, -120, 0},
      {"Left*60 Right Enter", 1, -117, 0},
      {"Up*60 Right*60 Enter", 1, 120, 85},
      {"Down*60 Enter", 2, 40, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    open_kit(c.script);
    GINLC(wk, 1, 1, 0, 0, 1, 0, 1, 0, 1, 0, nullptr);
    Located l = locate();
    EXPECT_EQ(l.tnr, c.tnr);
    EXPECT_NEAR(l.x, c.x, 1e-3f);
    EXPECT_NEAR(l.y, c.y, 1e-3f);
    close_kit();
  }
}

TEST(Input, LocatorStartsAtTheInitialPosition) {
  open_kit("Right Enter");
  GINLC(wk, 1, 1, 10, 20, 3, 0, 1, 0, 1, 0, nullptr);
  Located l = locate();
  EXPECT_NEAR(l.x, 10 + 240.0f / 80, 1e-3f);
  EXPECT_NEAR(l.y, 20, 1e-3f);
  close_kit();
}

// A point on the edge the drawing area shares with the band belongs to the one of higher priority.
TEST(Input, TransformationFollowsInputPriority) {
  const std::string edge = "pickndc 0.5 " + exact(band_top) + " ";
  struct Case {
    const char* name;
    void (*arrange)();
    int tnr;
  } cases[] = {
      {"1 above 2", [] {}, 1},
      {"2 put above 1", [] { GSVPIP(2, 1, 0); }, 2},
      {"1 put below 2", [] { GSVPIP(1, 2, 1); }, 2},
      {"0 put above 1", [] { GSVPIP(0, 1, 0); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open_kit(edge + "pickndc 0.25 0.005");
    c.arrange();
    Located l = locate();
    EXPECT_EQ(l.tnr, c.tnr);
    EXPECT_NEAR(l.x, c.tnr == 0 ? 0.5f : c.tnr == 1 ? 0.0f : 40.0f, 1e-4f);
    EXPECT_NEAR(l.y, c.tnr == 1 ? -85.0f : c.tnr == 2 ? 6.0f : band_top, 1e-4f);
    Located band = locate();  // inside the band only
    EXPECT_EQ(band.tnr, c.tnr == 0 ? 0 : 2);
    if (band.tnr == 2) {
      EXPECT_NEAR(band.y, 0.005f / band_top * 6, 1e-4f);
    }
    close_kit();
  }
}

TEST(Input, DefaultPriorityReportsNormalizedCoordinates) {
  gks_test_start("pick 60 0", 640);
  open_error_file(error_unit, error_file_path());
  GOPKS(error_unit, -1);
  GOPWK(wk, 1, 1);
  GACWK(wk);
  GSWN(1, -120, 120, -85, 85);
  GSVP(1, 0, 1, band_top, screen_r);
  GSWKWN(wk, 0, 1, 0, screen_r);
  Located l = locate();
  EXPECT_EQ(l.tnr, 0);
  EXPECT_NEAR(l.x, 0.75f, 1e-5f);
  close_kit();
}

TEST(Input, SampleModeTakesKeysAndLeavesPicks) {
  open_kit("idle 3 a pick 5 6 Esc");
  GSCHM(wk, 2, 1, 1);
  struct Sampled {
    int stat, choice;
  } expected[] = {{2, 0}, {2, 0}, {2, 0}, {1, 0x2061}, {2, 0}, {2, 0}};
  for (const Sampled& e : expected) {
    int stat = -9, choice = -9;
    sample(stat, choice);
    EXPECT_EQ(stat, e.stat);
    EXPECT_EQ(choice, e.choice);
  }
  Located l = locate();
  EXPECT_EQ(l.stat, 1);
  EXPECT_EQ(l.x, 5.0f);
  EXPECT_EQ(l.y, 6.0f);
  int stat = -9, choice = -9;
  sample(stat, choice);
  EXPECT_EQ(stat, 0);
  EXPECT_EQ(choice, -1);
  EXPECT_EQ(trace_lines("GSMCH").size(), 7u);
  EXPECT_EQ(trace_lines("GSMCH")[3], "GSMCH st=1 k=0x2061");
  EXPECT_EQ(trace_lines("GSMCH")[6], "GSMCH st=0 k=-1");
  close_kit();
}

TEST_F(Kit, ModeOfTheChoiceDeviceIsChecked) {
  int stat = -9, choice = -9;
  sample(stat, choice);  // device 2 is still in request mode
  GSCHM(wk, 2, 1, 1);
  GRQCH(wk, 2, stat, choice);
  EXPECT_EQ(stat, -9);
  EXPECT_EQ(trace_lines(), (std::vector<std::string>{"ERROR n=142 GSMCH", "ERROR n=141 GRQCH"}));
}

// An exhausted script answers Esc; after a hundred such answers the run counts as stuck.
TEST_F(Kit, ExhaustedScriptAnswersEsc) {
  for (int i = 0; i < 100; ++i) {
    int stat = -9, choice = -9;
    if (i % 2 == 0) {
      key(stat, choice);
      EXPECT_EQ(choice, -1);
    } else {
      stat = locate().stat;
    }
    EXPECT_EQ(stat, 0);
  }
  EXPECT_FALSE(gks_test_exhausted());
  int stat = -9, choice = -9;
  key(stat, choice);
  EXPECT_EQ(stat, 0);
  EXPECT_TRUE(gks_test_exhausted());
}

// The headless clock starts at 0 and advances one hundredth per read.
TEST_F(Kit, VirtualClockAdvancesPerRead) {
  int h = -1, m = -1, s = -1, hs = -1;
  read_clock(h, m, s, hs);
  EXPECT_EQ(h * 360000 + m * 6000 + s * 100 + hs, 0);
  for (int i = 0; i < 6100; ++i) read_clock(h, m, s, hs);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(s, 1);
  EXPECT_EQ(hs, 0);
}

// The order of input priority after each GSVPIP, highest first.
TEST_F(Kit, PriorityOrderAfterEachChange) {
  struct Case {
    int tnr, ref, rel;
    std::vector<int> order;
  } cases[] = {
      {3, 1, 0, {3, 1, 2, 0, 4}}, {0, 3, 1, {3, 0, 1, 2, 4}}, {4, 3, 0, {4, 3, 0, 1, 2}},
      {4, 2, 1, {3, 0, 1, 2, 4}}, {1, 1, 0, {3, 0, 1, 2, 4}},
  };
  for (const Case& c : cases) {
    GSVPIP(c.tnr, c.ref, c.rel);
    std::vector<int> order(gks::state().priority, gks::state().priority + 5);
    EXPECT_EQ(order, c.order) << c.tnr << " " << (c.rel ? "below " : "above ") << c.ref;
  }
}

}  // namespace
