// text_test.cpp -- texts counted in characters, the arrow bytes, and string precision on the 80 x 30
// cell grid of the surface.
#include <algorithm>
#include <cmath>

#include "kit_session.h"

namespace {

using namespace kit;

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST_F(Kit, LengthIsCountedInCharacters) {
  std::string czech = repeat("ěščřžýáíéů", 8);  // 80 characters, 160 bytes
  struct Case {
    std::string text;
    bool drawn;
  } cases[] = {
      {czech, true},
      {czech + "a", false},
      {repeat("a", 79) + "\x1a", true},
      {repeat("a", 80) + "\x12", false},
      {"", false},
  };
  GSTXCI(15);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    GCLRWK(wk, 1);
    gks_test_clear_trace();
    GTX(-120, 0, c.text);
    EXPECT_EQ(trace_lines("GTX").size(), c.drawn ? 1u : 0u);
    EXPECT_EQ(count_pixels(15) > 0, c.drawn);
    EXPECT_EQ(trace_lines("ERROR"),
              c.drawn ? std::vector<std::string>{} : std::vector<std::string>{"ERROR n=101 GTX"});
  }
}

TEST_F(Kit, ArrowBytesAreTracedAsArrows) {
  GSTXCI(15);
  GTX(0, 0,
      "\x12\x1d\x18\x19\x1a\x1b"
      "A");
  EXPECT_EQ(trace_lines("GTX"), std::vector<std::string>{"GTX t=1 m=s c=15 at=0,0 \"↕↔↑↓→←A\""});
  EXPECT_GT(count_pixels(15), 0);
}

TEST_F(Kit, BlanksPaintNothing) {
  background();
  auto before = picture_copy();
  GTX(-100, 0, "      ");
  EXPECT_EQ(picture_copy(), before);
}

// The ink columns of each cell of the bottom band row.
TEST(Text, EightyCharactersSpanTheBand) {
  for (int width : {640, 1280}) {
    SCOPED_TRACE(width);
    open_kit("", width);
    GSELNT(2);
    GSTXCI(15);
    GTX(0, 2, repeat("M", 80));
    int w = picture_width(), h = picture_height();
    float cell = w / 80.0f;
    std::vector<int> ink_in_cell(80, 0);
    int first = w, last = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (pixel_at(x, y) == 15) {
          first = std::min(first, x);
          last = std::max(last, x);
          ink_in_cell[std::min(79, static_cast<int>(x / cell))]++;
        }
    EXPECT_LT(first, cell / 4);
    EXPECT_GT(last, w - 1 - cell / 4);
    for (int i = 0; i < 80; ++i) EXPECT_GT(ink_in_cell[i], 0) << "cell " << i;
    close_kit();
  }
}

// A downward text hangs from its point, one cell per character.
TEST_F(Kit, DownwardTextHangsOneCellPerCharacter) {
  GSTXCI(15);
  GSTXP(3);
  GTX(0, 40, "MMM");
  int px = 0, py = 0;
  device_pixel(0, 40, px, py);
  float cell_h = picture_height() / 30.0f;
  int top = -1, bottom = picture_height();
  for (int y = 0; y < picture_height(); ++y)
    for (int x = 0; x < picture_width(); ++x)
      if (pixel_at(x, y) == 15) {
        top = std::max(top, y);
        bottom = std::min(bottom, y);
      }
  EXPECT_LE(top, py);
  EXPECT_GT(top, py - cell_h);
  EXPECT_GE(bottom, py - 3 * cell_h);
  EXPECT_LT(bottom, py - 2 * cell_h);
}

// The ink of the text drawn so far: its lowest and highest rows (y upwards), or -1 when none.
struct InkRows {
  int bottom = -1, top = -1;
};
InkRows ink_rows(int colour) {
  InkRows r;
  for (int y = 0; y < picture_height(); ++y)
    for (int x = 0; x < picture_width(); ++x)
      if (pixel_at(x, y) == colour) {
        if (r.bottom < 0) r.bottom = y;
        r.top = y;
      }
  return r;
}

// The capitals with accents of the programs' texts lie wholly in the band, so a fill of the drawing
// area above it leaves every one of their pixels.
TEST(Text, AccentedCapitalsStayInTheBand) {
  const char* capitals[] = {"Š", "Č", "Ř", "Ž", "Ú", "Í", "É", "Á", "Ý", "Ě"};
  for (int width : {640, 1280, 2560}) {
    open_kit("", width);
    const gks::Surface& s = gks::picture().surface;
    int area_bottom = static_cast<int>(std::lround(gks::device_y(s, band_top)));
    for (const char* capital : capitals) {
      SCOPED_TRACE(std::string(capital) + " at width " + std::to_string(width));
      GCLRWK(wk, 1);
      GSELNT(2);
      GSTXCI(15);
      GTX(0, 2, std::string(capital) + "ipky");
      InkRows rows = ink_rows(15);
      ASSERT_GE(rows.top, 0);
      EXPECT_LT(rows.top, area_bottom);
      int ink = count_pixels(15);
      GSELNT(1);
      box(-120, -85, 120, -80, 7);
      EXPECT_EQ(count_pixels(15), ink);
    }
    close_kit();
  }
}

// Each glyph, accents and descenders included, lies inside its cell wherever the text's point falls
// between pixels: no ink pixel reaches above the cell's top edge, nor lies more than half a pixel
// below its bottom edge (the rows a cell covers are rounded as clipping rounds them).
TEST(Text, GlyphsLieInsideTheirCells) {
  const std::string tallest = "ŠČŘŽÚÍÉÁÝĚŮÓgjpqy|()[]{}_$@ďťľ";
  for (int width : {320, 640, 1000, 1106, 1280, 1366, 1920, 2560, 3840}) {
    open_kit("", width);
    float cell_h = picture_height() / 30.0f;
    for (float y : {-40.0f, -39.93f, -39.81f, -39.75f, -39.62f}) {
      SCOPED_TRACE("width " + std::to_string(width) + " at y " + std::to_string(y));
      GCLRWK(wk, 1);
      GSTXCI(15);
      GTX(-110, y, tallest);
      gks::Point ndc = gks::world_to_ndc(1, {-110, y});
      float cell_bottom = gks::device_y(gks::picture().surface, ndc.y) - 0.2f * cell_h;
      InkRows rows = ink_rows(15);
      ASSERT_GE(rows.top, 0);
      EXPECT_LE(rows.top + 0.5f, cell_bottom + cell_h);
      EXPECT_GE(rows.bottom, cell_bottom - 0.5f);
    }
    close_kit();
  }
}

}  // namespace
