// program_test.cpp -- curves from its main menu: the shape reset when a conic is chosen, the
// clothoid's entry, the conic topics and their construction menu, driven by scripted keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "curves_session.h"
#include "run_curves.h"

namespace {

TEST(CurvesProgram, ShapeResetOnEveryConicButNotTheClothoid) {
  for (int ic : {1, 2, 3, 4, 5}) {
    reset_curve_params();
    curve_params.semi_axis_a = 55;
    curve_params.semi_axis_b = 12.5f;
    curve_params.parameter_p = 7.5f;
    curve_params.point_count = 81;
    curves_program.on_choice(ic);
    const bool reset = ic <= 4;
    EXPECT_EQ(curve_params.semi_axis_a, reset ? 40.0f : 55.0f) << ic;
    EXPECT_EQ(curve_params.semi_axis_b, reset ? 30.0f : 12.5f) << ic;
    EXPECT_EQ(curve_params.parameter_p, reset ? 30.0f : 7.5f) << ic;
    EXPECT_EQ(curve_params.point_count, 81) << ic;  // left to the point routines
  }
  EXPECT_EQ(curves_program.menu.items.size(), 6u);
  EXPECT_FALSE(curves_program.fill_colour_table);
}

TEST(CurvesProgram, AConicChosenAgainStartsFromTheDefaults) {
  // Ellipse, its shape changed, back to the menu, the ellipse again.
  gks_test_start("Down Enter Enter Right*2 Up Enter Esc Enter Esc Esc");
  readout_line.last_length = 0;
  run_curves();
  std::vector<std::string> r = readouts();
  ASSERT_FALSE(r.empty());
  EXPECT_NE(std::find(r.begin(), r.end(), "\\ra,b =  45.0  32.5"), r.end());
  EXPECT_EQ(r.back(), "\\ra,b =  40.0  30.0");
  EXPECT_FALSE(gks_test_exhausted());
}

TEST(CurvesProgram, ClothoidReturnsToTheMenuAtOnce) {
  gks_test_start("Down*4 Enter Esc");
  run_curves();
  EXPECT_EQ(lines_of("GCLRWK").size(), 3u);  // two menus and the close
  // The menu reopens with the clothoid highlighted.
  std::vector<std::string> highlights = lines_with("GFA t=1 m=x c=3 is=1");
  ASSERT_FALSE(highlights.empty());
  EXPECT_NEAR(line_points(highlights.back())[0].y, 85 - 5 * 160.0 / 6, 1e-3);
  EXPECT_TRUE(readouts().empty());
}

// The band's highlight before each construction-menu key: its box's left edge.
std::vector<float> band_highlights() {
  std::vector<float> out;
  std::vector<std::string> lines = all_lines();
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (starts_with(lines[i], "GFA t=2 m=x c=15 is=1") && starts_with(lines[i + 1], "GRQCH"))
      out.push_back(static_cast<float>(line_points(lines[i])[0].x));
  return out;
}

TEST(ConicTopics, MenuOpensOnTheFirstBoxAndKeepsTheLastChosen) {
  gks_test_start("Down Enter Right Enter Enter Esc Esc");
  run_curves();
  // "Bod,tečna" chosen and left: the menu comes back on it; Esc then chooses "Zpět".
  EXPECT_EQ(band_highlights(), (std::vector<float>{0, 13, 13}));
}

TEST(ConicTopics, WhatEachConstructionLeavesToRedraw) {
  struct Case {
    const char* script;  // after the topic is chosen
    std::size_t fills;   // drawing area filled after the first drawing
    const char* title;
  };
  const Case cases[] = {
      {"Down Enter Right*2 Enter Enter Esc", 0, "E L I P S A"},                    // conjugate diameters
      {"Down Enter Right*3 Enter Enter Esc", 0, "E L I P S A"},                    // offset: drawn over
      {"Down Enter Right*4 Enter Enter Esc", 1, "E L I P S A"},                    // evolute
      {"Down*2 Enter Right Enter Esc Esc", 1, "P A R A B O L A"},                  // point and tangent
      {"Down*2 Enter Right*4 Enter Enter Esc", 1, "P A R A B O L A"},              // involute
      {"Down*3 Enter Enter Right Enter Esc", 1, "H Y P E R B O L A"},              // shape
      {"Down*3 Enter Right*2 Enter Ins Enter Enter Esc", 1, "H Y P E R B O L A"},  // envelope
  };
  for (const Case& c : cases) {
    gks_test_start(std::string(c.script) + " Esc");
    run_curves();
    EXPECT_EQ(lines_with("GFA t=1 m=s c=7 is=1 n=4 -120,-85").size(), 3 + c.fills) << c.script;
    EXPECT_GE(lines_with(std::string("GTX t=1 m=s c=12 at=0,75 \"") + c.title).size(), 1u + c.fills)
        << c.script;
    EXPECT_FALSE(gks_test_exhausted()) << c.script;
    EXPECT_EQ(gks_test_error_log(), "") << c.script;
  }
}

TEST(ConicTopics, ShapeLimitsAndTheEllipsesOrder) {
  struct Case {
    const char* script;
    float a, b, p;
    std::size_t draws;     // quick drawings of the curve
    std::size_t branches;  // polylines of one drawing
  };
  const Case cases[] = {
      {"Down Enter Enter Right Up Enter", 42.5f, 32.5f, 30, 3, 1},
      {"Down Enter Enter Up*5 Enter", 42.5f, 42.5f, 30, 6, 1},  // a follows b up
      {"Down Enter Enter Left*20 Enter", 10, 10, 30, 13, 1},    // b follows a down to 10
      {"Down Enter Enter Right*30 Down*9 Enter", 90, 10, 30, 29, 1},
      {"Down*3 Enter Enter Right*30 Down*10 Up Enter", 80, 12.5f, 30, 26, 2},
      {"Down*2 Enter Enter Left*20 Up Down Enter", 40, 30, 2.5f, 12, 1},  // the parabola knows no Up
      {"Down*2 Enter Enter Right*60 Enter", 40, 30, 150, 49, 1},
  };
  for (const Case& c : cases) {
    gks_test_start(std::string(c.script) + " Esc Esc");
    run_curves();
    EXPECT_EQ(curve_params.semi_axis_a, c.a) << c.script;
    EXPECT_EQ(curve_params.semi_axis_b, c.b) << c.script;
    EXPECT_EQ(curve_params.parameter_p, c.p) << c.script;
    // Each quick drawing is erased once, in the background colour.
    std::size_t erased = lines_with("GFA t=1 m=s c=7 is=0 n=160").size() +
                         lines_with("GPL t=1 m=s c=7 lt=1 n=21").size() / (c.branches);
    EXPECT_EQ(erased, c.draws) << c.script;
    EXPECT_FALSE(gks_test_exhausted()) << c.script;
  }
}

// The console line as a terminal shows it after the readouts: each carriage return goes back to
// the first column and the characters after it overwrite those there.
std::string terminal_line(const std::vector<std::string>& readouts) {
  std::string line;
  for (const std::string& r : readouts) {
    std::size_t column = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (r.compare(i, 2, "\\r") == 0) {
        column = 0;
        ++i;
        continue;
      }
      if (column < line.size())
        line[column] = r[i];
      else
        line += r[i];
      ++column;
    }
  }
  return line.substr(0, line.find_last_not_of(' ') + 1);
}

// A fill covers the console row: the line is blanked before it, so the readout after it needs no
// blanks of its own (they would stay as black cells) and the terminal shows no stale characters.
TEST(ConicTopics, AReadoutAfterAFillEndsWithItsValues) {
  struct Case {
    const char* script;
    const char* expected;  // the readout that follows a longer one across a fill
  };
  const Case cases[] = {
      {"Down Enter Right*3 Enter Enter Esc Esc", "\\ra,b =  40.0  30.0"},         // after the offset
      {"Down*3 Enter Right*2 Enter Enter Esc Up Enter Esc Esc", "\\rp =  30.0"},  // the next topic
  };
  for (const Case& c : cases) {
    gks_test_start(c.script);
    readout_line.last_length = 0;
    run_curves();
    std::vector<std::string> r = readouts();
    ASSERT_FALSE(r.empty()) << c.script;
    EXPECT_EQ(r.back(), c.expected) << c.script;
    EXPECT_EQ(terminal_line(r), std::string(c.expected).substr(2)) << c.script;
    EXPECT_FALSE(gks_test_exhausted()) << c.script;
  }
}

}  // namespace
