// colours.cpp -- the shared colour table and the exclusive-or highlight colour.
#include "screen.h"

Colours colours{};

void init_colours() {
  static constexpr int defaults[9] = {0, 7, 4, 15, 10, 12, 9, 14, 5};
  for (int i = 1; i <= 8; ++i) colours.slot[i] = defaults[i];
}

// One base-4 digit of the result: an odd digit of the background reverses the order of the
// wanted digit, an even one shifts it, which is what exclusive-or does to two bits.
static int xor_digit(int a, int b, int parity_of) {
  int sign = (parity_of % 2 != 0) ? -1 : 1;
  return ((a - b) * sign + 4) % 4;
}

int xor_colour(int ic1, int ic2) {
  int a_high = ic1 / 4;
  int a_low = ic1 % 4;
  int b_high = static_cast<int>(static_cast<float>(ic2) * 0.25f);
  int b_low = ic2 % 4;
  int low = xor_digit(a_low, b_low, ic2);
  int high = xor_digit(a_high, b_high, b_high);
  return 4 * high + low;
}
