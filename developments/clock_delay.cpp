// clock_delay.cpp -- the busy wait on the kit's clock (a virtual clock when headless).
#include "clock_delay.h"

#include "gks.h"

ClockStart clock_start{};

static void note_clock() {
  int h = 0, m = 0, s = 0, hs = 0;
  read_clock(h, m, s, hs);
  clock_start.second = s;
  clock_start.hundredths = hs;
}

static int hundredths_since_noted() {
  int h = 0, m = 0, s = 0, hs = 0;
  read_clock(h, m, s, hs);
  if (s < clock_start.second) s += 60;  // the minute turned over
  return (s - clock_start.second) * 100 + hs - clock_start.hundredths;
}

void wait_hundredths(int mode, int n) {
  if (mode != 2) note_clock();
  if (mode == 1) return;
  while (hundredths_since_noted() < n) {
  }
}
