// keys.h -- key readers: one key press on choice device 1 turned into steps and an action.
// Each blocks until a key it knows is pressed; "*" runs the locator as a pointer and reads on.
// Steps are -1 or +1; the action is -1 Esc, 1 Enter, 2 or 3 a mode key, 0 none.
#pragma once

#include <span>

// The action a reader hands back.
enum KeyAction : int {
  action_esc = -1,
  action_none = 0,
  action_enter = 1,
  action_insert = 2,    // read_key_lr
  action_tab = 2,       // the arrow and keypad readers
  action_space = 3,     // read_key_lr
  action_home = 3,      // read_key_move
  action_move_tab = 4,  // read_key_move
};

// One row of a reader's table: the key, the output it writes and the value it writes there.
// The row with key::esc matches request status 0, as the kit reports Esc that way.
struct KeyRow {
  int code;
  int output;  // index into the reader's outputs
  int value;
};
// The shared reader loop: clears the outputs, then reads keys until one of the table comes.
void read_key_table(std::span<const KeyRow> rows, std::span<int* const> outputs);

void read_key_lr(int& ix, int& iact);                           // Left/Right, Esc, Enter, Insert 2, Space 3
void read_key_arrows(int& ix, int& iy, int& iact);              // arrows, Tab 2, Enter, Esc
void read_keys(int& ix, int& iy, int& iz, int& ir, int& iact);  // arrows, PgUp/PgDn, + -, Tab 2, Ins 3
void read_key_arrows_num(int& inx, int& iny, int& ix, int& iy, int& iact);           // keypad 4 6 2 8, arrows
void read_key_radius_num_vertical(int& iny, int& ix, int& iy, int& ipm, int& iact);  // 2 8, arrows, + -
void read_key_radius_num_horizontal(int& inx, int& ix, int& iy, int& ipm, int& iact);  // 4 6, arrows, + -
void read_key_radius_num_both(int& inx, int& iny, int& iy, int& ipm, int& iact);  // 4 6, 2 8, Up Down, + -
void read_key_shape(int& ix, int& iy, int& iact);  // arrows, Enter, Esc: a shape's two sizes
void read_key_move(int& iact, int& ix);            // Left/Right, Enter, Esc, Insert 2, Home 3, Tab 4
