// console_test.cpp -- console readouts in the top text row, painted over whatever is there, and the
// bell that paints nothing.
#include "kit_session.h"

namespace {

using namespace kit;

// The pixels of console cell `column` (top text row), each checked by `ok`.
template <class Check>
void for_cell(int column, Check ok) {
  float cw = picture_width() / 80.0f, ch = picture_height() / 30.0f;
  int x0 = static_cast<int>(std::lround(column * cw)),
      x1 = static_cast<int>(std::lround((column + 1) * cw)) - 1;
  int y0 = static_cast<int>(std::lround(picture_height() - ch));
  for (int y = y0; y < picture_height(); ++y)
    for (int x = x0; x <= x1; ++x) ok(pixel_at(x, y));
}

TEST_F(Kit, ReadoutTraceShowsTheCarriageReturn) {
  console_write("\rp,h =  30  10");
  EXPECT_EQ(trace_lines(), std::vector<std::string>{"CON \"\\rp,h =  30  10\""});
}

// Cells are painted in 0 and 15, overwriting, even in exclusive-or mode and over a background, at
// any width: past 2148 pixels a cell's pixels no longer fit an int once multiplied out of a far clip.
TEST(Console, ReadoutPaintsWholeCellsOverwriting) {
  for (int width : {640, 2148, 2149, 2560, 3840}) {
    SCOPED_TRACE(width);
    open_kit("", width);
    background();
    set_write_mode(6);
    console_write("\rp,h =  30  10");
    for (int column = 0; column < 13; ++column) {
      int glyph = 0, other = 0;
      for_cell(column, [&](int v) {
        glyph += v == 15;
        other += v != 0 && v != 15;
      });
      EXPECT_EQ(other, 0) << "column " << column;
      EXPECT_EQ(glyph > 0, column != 3 && column != 5 && column != 6 && column != 9 && column != 10)
          << "column " << column;
    }
    EXPECT_EQ(set_write_mode(3), 6);
    close_kit();
  }
}

// A second readout after a carriage return overwrites the first cleanly.
TEST_F(Kit, NextReadoutOverwritesTheLast) {
  console_write("\rp,h =  30  10");
  console_write("\rp,h = -45   5");
  auto twice = picture_copy();
  GCLRWK(wk, 1);
  console_write("\rp,h = -45   5");
  EXPECT_EQ(picture_diff(picture_copy(), twice), "");
}

TEST_F(Kit, BellPaintsNothing) {
  background();
  auto before = picture_copy();
  gks_test_clear_trace();
  console_write("\a");
  EXPECT_EQ(picture_copy(), before);
  EXPECT_EQ(trace_lines(), std::vector<std::string>{"BELL"});
}

TEST_F(Kit, BellKeepsTheColumn) {
  console_write("\rAB");
  console_write("\a");
  console_write("C");
  auto with_bell = picture_copy();
  GCLRWK(wk, 1);
  console_write("\rABC");
  EXPECT_EQ(picture_diff(picture_copy(), with_bell), "");
}

// The cells belong to the picture: a later fill covers them.
TEST_F(Kit, LaterFillCoversTheReadout) {
  console_write("\rXYZ");
  box(-120, 70, 0, 85, 2);
  for_cell(1, [](int v) { EXPECT_EQ(v, 2); });
}

}  // namespace
