// screen_test.cpp -- the screen layout after opening, the fills, the dot grids and the bell.
#include <gtest/gtest.h>

#include <cstdio>

#include "draw.h"
#include "gks.h"
#include "trace_reading.h"

namespace {

// Rows and columns of the picture holding colour icol, row 0 at the top.
struct Extent {
  // All bounds are inclusive, and -1 means that the colour does not occur.
  int top = -1, bottom = -1, left = -1, right = -1;
};
// Rows are scanned from the top, so the first hit fixes the top and the latest one the bottom.
// Columns start again in each row and need a real comparison.
Extent extent_of(int icol) {
  int w = 0, h = 0;
  const std::uint8_t* p = gks_test_picture(w, h);
  Extent e;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      if (p[row * w + col] != icol) continue;
      if (e.top < 0) e.top = row;
      e.bottom = row;
      if (e.left < 0 || col < e.left) e.left = col;
      if (col > e.right) e.right = col;
    }
  return e;
}

class Screen : public ::testing::Test {
 protected:
  void SetUp() override { start_session(""); }
  void TearDown() override { close_graphics(); }
};

// The line is drawn without selecting a transformation first, so t=1 shows that opening already
// chose the drawing area.
TEST_F(Screen, OpeningSelectsTheDrawingAreaAndWritesNoError) {
  draw_line(-120, -85, 120, 85, 1, 15);
  EXPECT_EQ(field(lines_of("GPL").at(0), "t"), "1");
  EXPECT_EQ(gks_test_error_log(), "");
}

// The lower edge of the drawing area and the top of the band must fall on the same pixel row,
// without a gap. The markers come after the fill, since otherwise the fill would cover them.
TEST_F(Screen, AreaCornersMeetAtTheBandTop) {
  GSELNT(2);
  fill_message_band(9);
  GSELNT(1);
  Extent band = extent_of(9);
  int w = 0, h = 0;
  gks_test_picture(w, h);
  EXPECT_EQ(band.bottom, h - 1);
  EXPECT_EQ(band.left, 0);
  EXPECT_EQ(band.right, w - 1);

  // Marker type 1 is the dot, the smallest marker, so its extent gives the position of a single
  // point.
  GSMK(1);
  GSPMCI(12);
  float x = -120, y = -85;
  GPM(1, &x, &y);
  Extent dot = extent_of(12);
  EXPECT_EQ(dot.top, band.top);
  EXPECT_EQ(dot.left, 0);

  GSELNT(2);
  GSPMCI(14);
  x = 0;
  y = 0;
  GPM(1, &x, &y);
  GSELNT(1);
  Extent corner = extent_of(14);
  EXPECT_EQ(corner.bottom, h - 1);
  EXPECT_EQ(corner.left, 0);
}

// The bottom is only required to stay above the last row, because the band takes up the rows
// below.
TEST_F(Screen, DrawingAreaFillCoversAllAboveTheBand) {
  fill_drawing_area(7);
  Extent area = extent_of(7);
  int w = 0, h = 0;
  gks_test_picture(w, h);
  EXPECT_EQ(area.top, 0);
  EXPECT_EQ(area.left, 0);
  EXPECT_EQ(area.right, w - 1);
  EXPECT_LT(area.bottom, h - 1);
  auto fills = lines_of("GFA");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(trace_points(fills[0]), "-120,-85 120,-85 120,85 -120,85");
}

TEST_F(Screen, MessageBandFillInTheBandsCoordinates) {
  GSELNT(2);
  fill_message_band(11);
  GSELNT(1);
  auto fills = lines_of("GFA");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(field(fills[0], "t"), "2");
  EXPECT_EQ(trace_points(fills[0]), "0,0 80,0 80,6 0,6");
}

// Both grids have 23 columns, from -110 to 110 in steps of 10. With 15 rows (-70 to 70) that makes
// 345 dots, with 16 rows (-75 to 75) 368.
TEST_F(Screen, DotGridsRowByRowFromTheBottom) {
  struct Case {
    void (*draw)(int);
    std::size_t count;
    const char* first;
    const char* second_row;
    const char* last;
  } cases[] = {
      {draw_dot_grid, 345, "-110,-70", "-110,-60", "110,70"},
      {draw_dot_grid_tall, 368, "-110,-75", "-110,-65", "110,75"},
  };
  for (const Case& c : cases) {
    gks_test_clear_trace();
    c.draw(3);
    auto dots = lines_of("GPM");
    ASSERT_EQ(dots.size(), c.count);
    EXPECT_EQ(trace_points(dots[0]), c.first);
    // substr(4) cuts "-110" off the first point and keeps its y, so the second dot must be one
    // step to the right in the same row: "-100,-70".
    EXPECT_EQ(trace_points(dots[1]), "-100" + std::string(c.first).substr(4));
    // Index 23 follows the 23 dots of the first row and so begins the second.
    EXPECT_EQ(trace_points(dots[23]), c.second_row);
    EXPECT_EQ(trace_points(dots.back()), c.last);
    for (const std::string& line : dots) {
      ASSERT_EQ(field(line, "n"), "1");
      ASSERT_EQ(field(line, "mk"), "1");
      ASSERT_EQ(field(line, "c"), "3");
    }
  }
}

// The marker is drawn without setting type or colour: callers find both changed after a grid and
// must set their own if they need others.
TEST_F(Screen, DotGridLeavesDotMarkersInItsColour) {
  draw_dot_grid(10);
  float x = 1, y = 1;
  GPM(1, &x, &y);
  auto dots = lines_of("GPM");
  EXPECT_EQ(field(dots.back(), "mk"), "1");
  EXPECT_EQ(field(dots.back(), "c"), "10");
}

TEST_F(Screen, BellGoesToTheConsoleOnly) {
  sound_bell();
  EXPECT_EQ(lines_of("BELL").size(), 1u);
  for (const char* op : {"GPL", "GPM", "GFA", "GTX"}) EXPECT_TRUE(lines_of(op).empty()) << op;
}

TEST(ScreenInput, PointerReportsTheAreaItLiesIn) {
  // A pick just below the drawing area lies in the band and comes back in the band's units.
  start_session("pick 0 0 pick -120 -86.5");
  int stat = 0, tnr = 0;
  float px = 0, py = 0;
  GRQLC(workstation, 1, stat, tnr, px, py);
  EXPECT_EQ(stat, 1);
  EXPECT_EQ(tnr, 1);
  EXPECT_NEAR(px, 0.0f, 1e-3f);
  EXPECT_NEAR(py, 0.0f, 1e-3f);
  GRQLC(workstation, 1, stat, tnr, px, py);
  // The second pick is 1.5 below the area's edge, which is about 0.85 % of the picture height, or
  // 1.27 of the band's 6 units, so y comes back near 4.73. Its x of -120 is the left edge, 0 in
  // the band.
  EXPECT_EQ(tnr, 2);
  EXPECT_NEAR(px, 0.0f, 1e-3f);
  // 1.5 units of the area's 170 below its bottom edge, in the band's 6 over 4 % of the height.
  EXPECT_NEAR(py, 6.0f - 1.5f / 170.0f * 96.0f / 4.0f * 6.0f, 1e-3f);
  close_graphics();
}

// Nothing was drawn, so the clear must be the first line traced.
TEST(ScreenClose, ClearsAndClosesWithoutError) {
  start_session("");
  close_graphics();
  auto lines = all_lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "GCLRWK");
  EXPECT_EQ(gks_test_error_log(), "");
}

}  // namespace
