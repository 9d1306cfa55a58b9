// helicoids_keys.h -- helicoids' key decoders. Each clears its outputs and reads keys until one of
// its table comes ("*" runs the pointer on the way). Steps are -1 or +1; the action (last output)
// is 1 Enter, -1 Esc, or the mode codes named below.
#pragma once

void read_key_move_x(int& ix, int& iact);            // Left/Right; Insert 2
void read_key_move_xy(int& ix, int& iy, int& iact);  // Left/Right, Down/Up; Insert 2, Tab 3
// Left/Right; keypad 2/8 the pitch; + and - the sense; Insert 2.
void read_key_helix_shape(int& ix, int& iv, int& is, int& iact);
// Left/Right, Down/Up, PgDn/PgUp, < , and > . the radius, keypad 2/8, + -; Tab 2, Insert 3.
void read_key_generator(int& ix, int& iy, int& iz, int& ir, int& iv, int& is, int& iact);
