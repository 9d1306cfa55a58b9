// The frame of developments: start-up, the main menu's regions, the end menu, the clock delay and
// the animation's pace and pause.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock_delay.h"
#include "developments_session.h"
#include "gks.h"
#include "step_bar.h"

namespace {

constexpr const char* cone_title = "ROZVINUTÍ  PLÁŠTĚ  KUŽELE";

// The virtual clock in hundredths: each read advances it by one.
long clock_now() {
  int h = 0, m = 0, s = 0, hs = 0;
  read_clock(h, m, s, hs);
  return ((h * 60L + m) * 60L + s) * 100L + hs;
}

TEST(StartUp, OneTransformationFromTheDisplaysAspect) {
  gks_test_start("pick 0 -90", 640);
  run_developments();
  std::string trace = gks_test_trace();
  // The whole range, cleared before the menu: x +-144 is exactly the window of a 144:100 display.
  EXPECT_NE(trace.find("GFA t=1 m=s c=7 is=1 n=4 -144,-100 144,-100 144,100 -144,100"), std::string::npos);
  EXPECT_NE(trace.find("\"KESTUVAN\""), std::string::npos);
  EXPECT_NE(trace.find("GTX t=1 m=s c=0 at=-73,-94 \"K O N E C\""), std::string::npos);
  EXPECT_EQ(gks_test_error_log(), "");
  // The surface is 0.625 as high as wide: the top row of the picture is the menu's grey.
  int w = 0, h = 0;
  gks_test_picture(w, h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 400);
}

// A pick on the menu, then the end bar: what it led to is told by the titles drawn.
struct MenuCase {
  float x, y;
  bool chooses_cone;
  bool redraws;  // some construction was run and the menu drawn again
};

TEST(MainMenu, RegionsAtTheirEdges) {
  const MenuCase cases[] = {
      {-5, 30, true, true},  {-4.9f, 30, false, false},  {-132, 35, true, true},
      {-50, 45, true, true}, {-50, 45.1f, false, false}, {-50, 20.5f, false, false},
      {0, 25, false, false}, {5, 20, false, true},       {4.9f, 20, false, false},
      {60, 5, false, true},  {60, 4.9f, false, false},   {0, -79.9f, false, false},
  };
  for (const MenuCase& c : cases) {
    std::string script = "pick " + std::to_string(c.x) + " " + std::to_string(c.y);
    // Whatever the construction, its first steps and its end menu take these picks.
    if (c.chooses_cone) script += " pick -90 -45 pick 0 5 pick 0 -95 pick 0 -95 pick 0 -95 pick 100 -95";
    script += " pick 0 -80";
    gks_test_start(script);
    run_developments();
    SCOPED_TRACE(script);
    EXPECT_EQ(trace_has(cone_title), c.chooses_cone);
    // The title is drawn on the first display only.
    EXPECT_EQ(count_lines("GTX t=1 m=s c=4 at=-120,65"), 1);
    EXPECT_EQ(count_lines("GFA t=1 m=s c=13 is=1 n=4 -144,-100"), c.redraws ? 2 : 1);
    EXPECT_FALSE(gks_test_exhausted());
  }
}

TEST(MainMenu, EndBarEndsWhereverXLies) {
  for (const char* pick : {"pick -144 -80", "pick 143 -100", "pick 0 -85"}) {
    gks_test_start(std::string(pick) + " pick 0 -90");
    run_developments();
    EXPECT_EQ(count_lines("GRQLC"), 1) << pick;
    EXPECT_EQ(lines_of("GCLRWK").size(), 2u);
  }
}

TEST(MainMenu, IgnoredPickRedrawsNothing) {
  gks_test_start("pick 0 0 pick 0 -90");
  run_developments();
  std::vector<std::string> lines = all_lines();
  std::size_t first = 0;
  while (first < lines.size() && !starts_with(lines[first], "GRQLC")) ++first;
  ASSERT_LT(first + 1, lines.size());
  EXPECT_TRUE(starts_with(lines[first + 1], "GRQLC"));
}

TEST(EndMenu, HalvesAndIgnoredPicks) {
  struct Case {
    const char* picks;
    int answer;  // 1 new inputs, 0 main menu, -1 still waiting
  } cases[] = {{"pick 10 -95", 1},
               {"pick 100 -95", 0},
               {"pick 72 -95 pick 100 -95", 0},
               {"pick 10 -90 pick 10 -89 pick 100 -91", 0},
               {"pick 71.9 -100", 1}};
  for (const Case& c : cases) {
    start_developments_session(c.picks);
    bool again = run_end_menu();
    EXPECT_EQ(again ? 1 : 0, c.answer) << c.picks;
    EXPECT_EQ(bar_texts().at(0), "    NOVÉ ZADÁNÍ          K O N E C      ");
    EXPECT_FALSE(gks_test_exhausted());
  }
  start_developments_session("pick 72 -95 pick 100 -90 pick 100 -90.5");
  EXPECT_FALSE(run_end_menu());
  EXPECT_EQ(count_lines("GRQLC"), 3);  // the first two were ignored
}

TEST(Clock, WaitOverTheMinuteCountsItsHundredths) {
  start_developments_session("");
  while (clock_now() % 6000 != 5994) {
  }
  wait_hundredths(3, 30);  // notes 59.95
  EXPECT_EQ(clock_start.second, 59);
  EXPECT_EQ(clock_start.hundredths, 95);
  EXPECT_EQ(clock_now() % 6000, 26);  // the wait ended on its first read at 0.25
}

TEST(Clock, NoteThenWait) {
  start_developments_session("");
  wait_hundredths(1, 0);
  long noted = clock_start.second * 100L + clock_start.hundredths;
  wait_hundredths(2, 15);
  EXPECT_GE(clock_now() - noted, 15);
}

// Runs one animation of 37 points drawn every 3rd one and gives the clock at each drawn piece.
std::vector<long> animate(std::string_view script, int& samples_paused) {
  start_developments_session(script);
  std::vector<long> drawn;
  Pacing pacing{0, 4, delay_long};
  for (int i = 1; i <= 37; ++i) {
    if (!pace_point(pacing)) continue;
    drawn.push_back(clock_now());
    end_piece(pacing, i == 37);
  }
  samples_paused = count_lines("GRQLC");
  return drawn;
}

TEST(Pacing, TwelvePiecesAtLeastTheDelayApart) {
  int paused = 0;
  std::vector<long> drawn = animate("", paused);
  ASSERT_EQ(drawn.size(), 12u);
  for (std::size_t k = 1; k < drawn.size(); ++k) EXPECT_GE(drawn[k] - drawn[k - 1], delay_long);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(count_lines("GSMCH st=2 k=0"), 12);
}

TEST(Pacing, SpaceOrEscPausesUntilAPickAndSkipsTheDelay) {
  for (const char* key : {"Space", "Esc"}) {
    int paused = 0;
    std::vector<long> drawn = animate(std::string("idle 4 ") + key + " pick 0 0", paused);
    ASSERT_EQ(drawn.size(), 12u);
    EXPECT_EQ(paused, 1) << key;
    // The fifth piece waited for the pick, not for the clock.
    EXPECT_LT(drawn[5] - drawn[4], delay_long);
    for (std::size_t k = 1; k < drawn.size(); ++k)
      if (k != 5) {
        EXPECT_GE(drawn[k] - drawn[k - 1], delay_long);
      }
  }
}

TEST(Pacing, NoPauseOnTheLastPoint) {
  int paused = 0;
  animate("idle 11 Space pick 0 0", paused);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(count_lines("GSMCH st=1 k=0x2020"), 1);
}

TEST(Pacing, OtherKeysDoNotPause) {
  int paused = 0;
  animate("Enter a Up Tab pick 0 0", paused);
  EXPECT_EQ(paused, 0);
}

TEST(Pacing, PresetCounterDrawsEveryPointOrFromTheFirst) {
  start_developments_session("");
  Pacing every{1, 2, delay_short};
  int drawn = 0;
  for (int i = 0; i < 5; ++i) drawn += pace_point(every) ? 1 : 0;
  EXPECT_EQ(drawn, 5);
  Pacing preset{3, 4, delay_short};
  EXPECT_TRUE(pace_point(preset));
  EXPECT_FALSE(pace_point(preset));
}

// Untouched, every drawn piece notes the clock once and then reads it until its delay has passed:
// a whole construction takes the sum of its pieces' delays plus one read each, so a step paced at
// the wrong delay or with the wrong number of pieces shows in the total.
TEST(Pacing, EachConstructionTakesItsStepsDelays) {
  struct Case {
    const char* script;
    long hundredths;
  } cases[] = {
      // Cone with its section: three animations of 12 pieces at the long delay.
      {"pick -60 40 pick -90 -45 pick 0 60 pick 0 -95 pick 0 -95 pick 0 -95 pick -100 10 pick 0 -95 "
       "pick 0 -95 pick 100 -95 pick 0 -90",
       3 * 12 * (delay_long + 1)},
      // Cylinder: 36 strips short, 12 facets long, 13 section sides and 12 developed ones medium, 12
      // developed facets long.
      {"pick -60 10 pick -60 60 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 pick 0 -95 "
       "pick 100 -95 pick 0 -90",
       36 * (delay_short + 1) + 12 * (delay_long + 1) + 25 * (delay_medium + 1) + 12 * (delay_long + 1)},
      // Transition surface shown: 20 strips medium, developed: 20 strips long.
      {"pick 60 40 pick -100 50 pick 100 -95 pick 100 -95 pick 100 -95 pick 100 -95 pick 100 -95 pick 0 -90",
       20 * (delay_medium + 1) + 20 * (delay_long + 1)},
  };
  for (const Case& c : cases) {
    gks_test_start(c.script);
    run_developments();
    ASSERT_FALSE(gks_test_exhausted()) << c.script;
    EXPECT_EQ(clock_now(), c.hundredths) << c.script;
  }
}

TEST(Bars, FieldsFilledBeforeTexts) {
  start_developments_session("");
  GSTXCI(0);
  BarField bar[2] = {{0, 72, 10, "left"}, {72, 72, 15, nullptr}};
  draw_bar(bar, 2);
  std::vector<std::string> lines = all_lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "GFA t=1 m=s c=10 is=1 n=4 0,-100 72,-100 72,-90 0,-90");
  EXPECT_EQ(lines[1], "GFA t=1 m=s c=15 is=1 n=4 72,-100 144,-100 144,-90 72,-90");
  EXPECT_EQ(lines[2], "GTX t=1 m=s c=0 at=0,-98 \"left\"");
}

}  // namespace
