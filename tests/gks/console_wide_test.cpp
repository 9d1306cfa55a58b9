// console_wide_test.cpp -- console readouts on surfaces of every width the programs are looked at,
// the widest included.
#include "kit_session.h"

namespace {

using namespace kit;

// The cells of a readout are painted in 0 and 15 over a grey drawing area, whatever the width.
TEST(ConsoleWidths, ReadoutPaintsItsCellsAtEveryWidth) {
  for (int width : {640, 1280, 2560, 3840}) {
    open_kit("", width);
    box(-120, -85, 120, 85, 7);
    console_write("\rMM");
    int cell_w = static_cast<int>(picture_width() / 80.0f);
    int cell_h = static_cast<int>(picture_height() / 30.0f);
    int glyph = 0, ground = 0, other = 0;
    for (int y = picture_height() - cell_h; y < picture_height(); ++y) {
      for (int x = 0; x < 2 * cell_w; ++x) {
        int v = pixel_at(x, y);
        glyph += v == 15;
        ground += v == 0;
        other += v != 0 && v != 15;
      }
    }
    EXPECT_GT(glyph, 0) << width;
    EXPECT_GT(ground, glyph) << width;
    EXPECT_EQ(other, 0) << width;
    close_kit();
  }
}

}  // namespace
