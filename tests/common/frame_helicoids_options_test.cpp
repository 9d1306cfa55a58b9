// frame_helicoids_options_test.cpp -- frame options the helical-surface program asks for: titles on
// a downward path (normal alignment, hanging from their point, path back to normal afterwards)
// and the shared key-table reader.
#include <gtest/gtest.h>

#include "frame.h"
#include "gks.h"
#include "keys.h"
#include "screen.h"
#include "trace_reading.h"

namespace {

int ink(int colour, float x0, float x1, float y0, float y1) {
  int n = 0;
  for (float x = x0; x <= x1; x += 0.002f)
    for (float y = y0; y <= y1; y += 0.002f) n += gks_test_pixel(x, y) == colour;
  return n;
}

const TitleText downward[] = {{1, 0, 0, "DOLU", 3, 0.5f}, {2, 0, 0, "VPRAVO", 0}};
const TitleTable table{downward, true};

TEST(FrameDownwardTitle, HangsFromItsPointAndLeavesThePathNormal) {
  start_session("", 800);
  fill_drawing_area(7);
  draw_title(table, 1, 4);
  // Drawing-area point (0, 0) is NDC (0.5, (0.04 + 0.48) R): the column runs down from there.
  const float y = 0.52f * screen_height;
  EXPECT_GT(ink(4, 0.495f, 0.52f, y - 0.08f, y), 30);
  EXPECT_EQ(ink(4, 0.53f, 0.6f, y - 0.08f, y + 0.03f), 0);
  EXPECT_EQ(ink(4, 0.44f, 0.49f, y - 0.08f, y + 0.03f), 0);
  fill_drawing_area(7);
  draw_title(table, 2, 4);  // centred on its point, along the line
  EXPECT_GT(ink(4, 0.52f, 0.53f, y - 0.01f, y + 0.01f), 0);
  EXPECT_GT(ink(4, 0.47f, 0.48f, y - 0.01f, y + 0.01f), 0);
  EXPECT_EQ(ink(4, 0.49f, 0.51f, y - 0.08f, y - 0.03f), 0);
  EXPECT_TRUE(gks_test_error_log().empty()) << gks_test_error_log();
}

TEST(FrameKeyTable, RowsAndEsc) {
  const KeyRow rows[] = {{key::up, 0, 1}, {key::esc, 1, -1}};
  for (const char* script : {"Down Up", "Left Esc"}) {
    start_session(script);
    int a = 7, b = 7;
    int* const outputs[] = {&a, &b};
    read_key_table(rows, outputs);
    EXPECT_EQ(a + b, script[0] == 'D' ? 1 : -1) << script;
    EXPECT_EQ(a * b, 0);
  }
}

}  // namespace
