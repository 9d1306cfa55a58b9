// colours_test.cpp -- the colour table defaults and the exclusive-or highlight colour.
#include <gtest/gtest.h>

#include "screen.h"

namespace {

// Both loops run over 0 to 15, so all 256 pairs are compared.
TEST(XorColour, EqualsBitwiseExclusiveOrOnThePalette) {
  for (int a = 0; a < 16; ++a)
    for (int b = 0; b < 16; ++b) EXPECT_EQ(xor_colour(a, b), a ^ b) << a << " over " << b;
}

TEST(XorColour, HighlightColoursOfTheFrames) {
  EXPECT_EQ(xor_colour(4, 11), 15);
  EXPECT_EQ(xor_colour(12, 15), 3);
  EXPECT_EQ(xor_colour(10, 7), 13);
}

// The table is cleared first so that values left from earlier cannot pass. Slot 0 is not compared;
// the leading 0 just keeps expected indexed like the table.
TEST(InitColours, FillsSlotsOneToEight) {
  colours = Colours{};
  init_colours();
  const int expected[9] = {0, 7, 4, 15, 10, 12, 9, 14, 5};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(colours.slot[i], expected[i]) << i;
}

}  // namespace
