// read_key_radius_num_both.h -- the cyclic motion's set-up key reader: both keypad pairs at once.
#pragma once

// Keypad 4/6 inx -1/+1, keypad 2/8 iny -1/+1, Down/Up iy -1/+1, -/+ ipm -1/+1; Enter iact 1,
// Tab 2, Esc -1. Blocks until one of these; "*" runs the locator as a pointer and reads on.
void read_key_radius_num_both(int& inx, int& iny, int& iy, int& ipm, int& iact);
