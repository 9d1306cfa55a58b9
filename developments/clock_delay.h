// clock_delay.h -- the clock delay that paces the animations: note the time, wait for hundredths.
#pragma once

// The clock time noted last.
struct ClockStart {
  int second;      // 0 to 59
  int hundredths;  // 0 to 99
};
extern ClockStart clock_start;

// mode 1 notes the clock; mode 2 waits until n hundredths have passed since the noted time; any
// other mode notes and then waits. Only seconds are compared, so one wait is right up to 59 s.
void wait_hundredths(int mode, int n);
