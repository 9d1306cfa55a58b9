// draw_test.cpp -- the drawing primitives as the kit receives them, and exclusive-or erasing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "draw.h"
#include "gks.h"
#include "trace_reading.h"

namespace {

// Each test draws in a session of its own with an empty key script, then reads the traced kit
// calls back as text: GPL for lines, GPM for markers, GFA for fills and GDP for the exact circle.
// Closing in TearDown also covers a test that an ASSERT ends early.
class Draw : public ::testing::Test {
 protected:
  void SetUp() override { start_session(""); }
  void TearDown() override { close_graphics(); }
};

TEST_F(Draw, LineCarriesLinetypeAndColour) {
  draw_line(-40, 0, -10, 30, 2, 13);
  auto lines = lines_of("GPL");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(field(lines[0], "c"), "13");
  EXPECT_EQ(field(lines[0], "lt"), "2");
  EXPECT_EQ(trace_points(lines[0]), "-40,0 -10,30");
}

TEST_F(Draw, PenMovesWithoutDrawingThenDrawsFromItsPoint) {
  // A third argument of 0 moves the pen and 1 draws. The move must leave no trace, yet its point
  // has to come back as the start of the next segment.
  pen_line_to(5, 6, 0, 3);
  EXPECT_TRUE(lines_of("GPL").empty());
  pen_line_to(7, 8, 1, 3);
  pen_line_to(9, -1, 1, 4);
  auto lines = lines_of("GPL");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(trace_points(lines[0]), "5,6 7,8");
  // The second segment starts at 7,8, where the first one ended, so drawing moves the stored pen
  // position as well.
  EXPECT_EQ(trace_points(lines[1]), "7,8 9,-1");
  EXPECT_EQ(field(lines[1], "c"), "4");
  EXPECT_EQ(field(lines[1], "lt"), "1");
  EXPECT_EQ(pen_position.x, 9.0f);
  EXPECT_EQ(pen_position.y, -1.0f);
}

TEST_F(Draw, PenDrawsSolidWhateverLinetypeWasSet) {
  // Linetype 3 is left in force on purpose: the pen has to select linetype 1 itself instead of
  // inheriting this one.
  draw_line(0, 0, 1, 1, 3, 2);
  pen_line_to(0, 0, 0, 2);
  pen_line_to(5, 5, 1, 2);
  EXPECT_EQ(field(lines_of("GPL").back(), "lt"), "1");
}

TEST_F(Draw, MarkersAreCirclesOfScaleTwoAndOne) {
  draw_big_marker(12.5f, 3.25f, 5);
  draw_small_marker(-1, 2, 6);
  auto lines = lines_of("GPM");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(field(lines[0], "mk"), "4");
  EXPECT_EQ(field(lines[0], "sc"), "2");
  EXPECT_EQ(field(lines[0], "c"), "5");
  EXPECT_EQ(trace_points(lines[0]), "12.5,3.25");
  EXPECT_EQ(field(lines[1], "sc"), "1");
  EXPECT_EQ(field(lines[1], "c"), "6");
}

TEST_F(Draw, JointIsAHollowTwelveGonWithDots) {
  draw_joint(10, 20, 9);
  auto fills = lines_of("GFA");
  auto dots = lines_of("GPM");
  ASSERT_EQ(fills.size(), 1u);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_EQ(field(fills[0], "is"), "0");
  EXPECT_EQ(field(fills[0], "n"), "12");
  EXPECT_EQ(field(fills[0], "c"), "9");
  EXPECT_EQ(field(dots[0], "mk"), "1");
  // The dots use the very vertices of the ring, in the same order, so the two point lists agree as
  // text.
  EXPECT_EQ(trace_points(dots[0]), trace_points(fills[0]));
  // The first vertex at 30 degrees, the last at 360.
  float x1 = 0, y1 = 0, x12 = 0, y12 = 0;
  std::string pts = trace_points(fills[0]);
  ASSERT_EQ(std::sscanf(pts.c_str(), "%f,%f", &x1, &y1), 2);
  // The text after the last blank is the twelfth point.
  ASSERT_EQ(std::sscanf(pts.substr(pts.rfind(' ') + 1).c_str(), "%f,%f", &x12, &y12), 2);
  // Radius 0.8 with steps of 30 degrees: the first vertex is near (10.693, 20.4) and the twelfth,
  // at 360 degrees, is (10.8, 20).
  EXPECT_NEAR(x1, 10 + 0.8f * std::cos(0.5235988f), 1e-4f);
  EXPECT_NEAR(y1, 20 + 0.4f, 1e-4f);
  EXPECT_NEAR(x12, 10.8f, 1e-4f);
  EXPECT_NEAR(y12, 20.0f, 1e-4f);
}

TEST_F(Draw, CircleIsAClosedFortyGonWithADotPerVertex) {
  draw_circle(0, 0, 10, 12);
  auto lines = lines_of("GPL");
  auto dots = lines_of("GPM");
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(dots.size(), 1u);
  // The line needs 41 points to close on its first vertex, while the dots number 40, since a dot
  // on the repeated point would fall on the first one.
  EXPECT_EQ(field(lines[0], "n"), "41");
  EXPECT_EQ(field(dots[0], "n"), "40");
  EXPECT_EQ(field(dots[0], "mk"), "1");
  std::string pts = trace_points(lines[0]);
  EXPECT_EQ(pts.substr(0, pts.find(' ')), pts.substr(pts.rfind(' ') + 1));
  // Dropping the closing point from the line leaves exactly the list of dots.
  EXPECT_EQ(pts.substr(0, pts.rfind(' ')), trace_points(dots[0]));
}

TEST_F(Draw, HollowCircleUsesTheExactCircle) {
  draw_hollow_circle(3, 4, 20, 12);
  auto lines = lines_of("GDP");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(field(lines[0], "is"), "0");
  EXPECT_EQ(field(lines[0], "lt"), "1");
  EXPECT_EQ(field(lines[0], "c"), "12");
  EXPECT_EQ(field(lines[0], "circle"), "3,4,20");
  EXPECT_TRUE(lines_of("GPM").empty());
}

// Corners run (x, y), (x+w, y), (x+w, y+h), (x, y+h) without sorting. With w = -30 the second
// corner is at 10 - 30 = -20, so the winding turns round but the start stays at 10,20.
TEST_F(Draw, BoxKeepsCornerOrderWithNegativeSizes) {
  struct Case {
    float w, h;
    const char* points;
  } cases[] = {
      {30, 5, "10,20 40,20 40,25 10,25"},
      {-30, 5, "10,20 -20,20 -20,25 10,25"},
      {30, -5, "10,20 40,20 40,15 10,15"},
  };
  for (const Case& c : cases) {
    // Without this the fills of earlier cases would still be counted by lines_of.
    gks_test_clear_trace();
    fill_box(10, 20, c.w, c.h, 1, 4);
    auto fills = lines_of("GFA");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(trace_points(fills[0]), c.points);
    EXPECT_EQ(field(fills[0], "is"), "1");
  }
}

TEST_F(Draw, CentredBoxSpansHalfSizesEachSide) {
  fill_centred_box(5, -5, 2, 3, 0, 14);
  auto fills = lines_of("GFA");
  ASSERT_EQ(fills.size(), 1u);
  // Sizes 2 and 3 reach to both sides of the centre: x from 5-2 to 5+2, y from -5-3 to -5+3.
  EXPECT_EQ(trace_points(fills[0]), "3,-8 7,-8 7,-2 3,-2");
  EXPECT_EQ(field(fills[0], "is"), "0");
  EXPECT_EQ(field(fills[0], "c"), "14");
}

TEST_F(Draw, JointDrawnTwiceInExclusiveOrLeavesThePicture) {
  fill_drawing_area(7);
  // The circle puts a second colour under the joint, so the erasing is tried over a picture that
  // is not uniform.
  draw_circle(0, 0, 30, 4);
  auto before = picture_copy();
  gks_test_clear_trace();
  set_write_mode(6);
  draw_joint(0.3f, 30.1f, xor_colour(12, 7));
  draw_joint(0.3f, 30.1f, xor_colour(12, 7));
  set_write_mode(3);
  EXPECT_EQ(picture_copy(), before);
  // Both drawings went to the picture, in exclusive-or: the outline only, since dots on the
  // outline's pixels would cancel it.
  auto lines = all_lines();
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines) EXPECT_EQ(field(line, "m"), "x");
}

TEST_F(Draw, JointInExclusiveOrStaysVisible) {
  fill_drawing_area(7);
  auto before = picture_copy();
  set_write_mode(6);
  // On background 7 the colour 10^7 = 13 shows as 7^13 = 10, so a pixel hit once changes, while
  // one hit twice would fall back to 7.
  draw_joint(10, 10, xor_colour(10, 7));
  set_write_mode(3);
  auto after = picture_copy();
  int changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i) changed += before[i] != after[i];
  EXPECT_GT(changed, 8) << "the ring of the joint shows";
}

TEST_F(Draw, JointInNormalModeHasItsDots) {
  draw_joint(10, 10, 12);
  EXPECT_EQ(lines_of("GPM").size(), 1u);
}

// The pixels one drawing in exclusive-or changes, the picture then restored by drawing it again.
std::vector<bool> changed_by(void (*draw)()) {
  auto before = picture_copy();
  set_write_mode(6);
  draw();
  auto after = picture_copy();
  // The same figure drawn again takes itself off, so the next call of changed_by starts from the
  // same picture.
  draw();
  set_write_mode(3);
  EXPECT_EQ(picture_copy(), before) << "a second drawing restores the picture";
  std::vector<bool> changed(before.size());
  for (std::size_t i = 0; i < before.size(); ++i) changed[i] = before[i] != after[i];
  return changed;
}

// A figure whose marks lie on its own outline, drawn in exclusive-or, keeps every pixel of that
// outline changed: the circle's division dots and the joint's dots never cancel it.
TEST(DrawFigures, ExclusiveOrOutlineStaysWhole) {
  struct Case {
    const char* name;
    void (*outline)();
    void (*figure)();
  } cases[] = {
      {"circle",
       [] {
         // The reference outline is built with direct kit calls, without dots. Taking i % 40 gives
         // point 40 the same angle as point 0, so the closing point is identical and not merely
         // close.
         float px[41], py[41];
         for (int i = 0; i <= 40; ++i) {
           px[i] = 20 + 30 * std::cos((i % 40 + 1) * 6.2831855f / 40);
           py[i] = -10 + 30 * std::sin((i % 40 + 1) * 6.2831855f / 40);
         }
         GSLN(1);
         GSPLCI(xor_colour(10, 7));
         GPL(41, px, py);
       },
       [] { draw_circle(20, -10, 30, xor_colour(10, 7)); }},
      {"joint",
       [] {
         float px[12], py[12];
         for (int i = 0; i < 12; ++i) {
           px[i] = 0.3f + 0.8f * std::cos((i + 1) * 0.5235988f);
           py[i] = 30.1f + 0.8f * std::sin((i + 1) * 0.5235988f);
         }
         GSLN(1);
         GSFAIS(0);
         GSFACI(xor_colour(12, 7));
         GFA(12, px, py);
       },
       [] { draw_joint(0.3f, 30.1f, xor_colour(12, 7)); }},
  };
  // The width sets how closely the vertices crowd: 0.8 of 240 world units is about 2 pixels at 640
  // and about 8.5 at 2560.
  for (int width : {640, 1280, 2560})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at width " + std::to_string(width));
      start_session("", width);
      fill_drawing_area(7);
      std::vector<bool> outline = changed_by(c.outline);
      std::vector<bool> figure = changed_by(c.figure);
      int outline_pixels = 0, lost = 0;
      for (std::size_t i = 0; i < outline.size(); ++i) {
        outline_pixels += outline[i];
        // A pixel is lost when the outline changes it and the figure does not. Extra pixels
        // changed by the figure are not counted.
        lost += outline[i] && !figure[i];
      }
      // An outline that drew nothing would otherwise pass with zero lost pixels.
      EXPECT_GT(outline_pixels, 8);
      EXPECT_EQ(lost, 0) << "outline pixels left unchanged by the figure";
      close_graphics();
    }
}

}  // namespace
