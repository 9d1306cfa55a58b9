// keys.cpp -- the key readers: each one a table of the keys it knows, read by one shared loop.
#include "keys.h"

#include "gks.h"
#include "screen.h"

namespace {

// Esc is reported by a status of 0 rather than by a key code, so its row looks at stat and ignores
// k.
bool row_matches(const KeyRow& row, int stat, int k) {
  if (row.code == key::esc) return stat == 0;
  return k == row.code;
}

}  // namespace

// Blocks until a key of the table is pressed; "*" lets the user move the pointer on the way.
void read_key_table(std::span<const KeyRow> rows, std::span<int* const> outputs) {
  // Cleared once, before the wait. The matching row then writes a single output, so a caller sees
  // one step or one action per call and 0 in the others.
  for (int* out : outputs) *out = 0;
  for (;;) {
    int stat = 0;
    int k = 0;
    GRQCH(workstation, 1, stat, k);
    // Rows are tried in table order and the first match ends the call. A key without a row falls
    // through, and the loop waits for the next one.
    for (const KeyRow& row : rows) {
      if (!row_matches(row, stat, k)) continue;
      *outputs[row.output] = row.value;
      return;
    }
    if (k == key::star && stat != 0) {
      // The position is not used: the pointer only lets the user look at the picture.
      int lstat = 0;
      // The locator has its own status variable, and whatever it reports, the loop goes on to read
      // a fresh key.
      int tnr = 0;
      float px = 0.0f;
      float py = 0.0f;
      GRQLC(workstation, 1, lstat, tnr, px, py);
    }
  }
}

namespace {

// Being constexpr, it lets the digit codes stand in the constexpr tables below.
constexpr int digit(char c) { return key::character(c); }

}  // namespace

// In a row the second number is an index into outputs and the third the value stored there. Left
// therefore gives ix = -1 and iact = 0, while Enter leaves ix at 0.
void read_key_lr(int& ix, int& iact) {
  static constexpr KeyRow rows[] = {
      {key::left, 0, -1},
      {key::right, 0, 1},
      {key::esc, 1, action_esc},
      {key::enter, 1, action_enter},
      {key::insert, 1, action_insert},
      {key::space, 1, action_space},
  };
  // The order here must agree with the output numbers in the rows; swapping two entries would send
  // steps to the wrong variable without any error.
  int* const outputs[] = {&ix, &iact};
  read_key_table(rows, outputs);
}

// Up is +1 and Down -1, following world y, which grows upwards. One key is taken per call, so ix
// and iy are never both set.
void read_key_arrows(int& ix, int& iy, int& iact) {
  static constexpr KeyRow rows[] = {
      {key::left, 0, -1},        {key::right, 0, 1},        {key::down, 1, -1},
      {key::up, 1, 1},           {key::tab, 2, action_tab}, {key::enter, 2, action_enter},
      {key::esc, 2, action_esc},
  };
  int* const outputs[] = {&ix, &iy, &iact};
  read_key_table(rows, outputs);
}

// Arrows, PgUp/PgDn and +/- each set their own step; Tab 2, Insert 3, Enter 1, Esc -1.
void read_keys(int& ix, int& iy, int& iz, int& ir, int& iact) {
  // The actions are plain numbers here, not the action constants of the other readers, so a
  // caller's tests of iact must follow this table.
  static constexpr KeyRow rows[] = {
      {key::left, 0, -1}, {key::right, 0, 1},  {key::down, 1, -1},  {key::up, 1, 1},
      {key::pgdn, 2, -1}, {key::pgup, 2, 1},   {key::minus, 3, -1}, {key::plus, 3, 1},
      {key::tab, 4, 2},   {key::insert, 4, 3}, {key::enter, 4, 1},  {key::esc, 4, -1},
  };
  int* const outputs[] = {&ix, &iy, &iz, &ir, &iact};
  read_key_table(rows, outputs);
}

// The digits and the arrows have separate outputs, so a caller can move two things independently:
// 8 gives iny = 1 and leaves iy at 0. Tab and Insert are ignored.
void read_key_arrows_num(int& inx, int& iny, int& ix, int& iy, int& iact) {
  static constexpr KeyRow rows[] = {
      {digit('4'), 0, -1},       {digit('6'), 0, 1}, {digit('2'), 1, -1},
      {digit('8'), 1, 1},        {key::left, 2, -1}, {key::right, 2, 1},
      {key::down, 3, -1},        {key::up, 3, 1},    {key::enter, 4, action_enter},
      {key::esc, 4, action_esc},
  };
  int* const outputs[] = {&inx, &iny, &ix, &iy, &iact};
  read_key_table(rows, outputs);
}

// Of the digits only 2 and 8 are known; 4 and 6 are ignored and the wait goes on.
void read_key_radius_num_vertical(int& iny, int& ix, int& iy, int& ipm, int& iact) {
  static constexpr KeyRow rows[] = {
      {digit('2'), 0, -1},       {digit('8'), 0, 1},
      {key::left, 1, -1},        {key::right, 1, 1},
      {key::down, 2, -1},        {key::up, 2, 1},
      {key::minus, 3, -1},       {key::plus, 3, 1},
      {key::tab, 4, action_tab}, {key::enter, 4, action_enter},
      {key::esc, 4, action_esc},
  };
  int* const outputs[] = {&iny, &ix, &iy, &ipm, &iact};
  read_key_table(rows, outputs);
}

// The counterpart with 4 and 6, whose step goes to inx; here 2 and 8 are ignored.
void read_key_radius_num_horizontal(int& inx, int& ix, int& iy, int& ipm, int& iact) {
  static constexpr KeyRow rows[] = {
      {digit('4'), 0, -1},       {digit('6'), 0, 1},
      {key::left, 1, -1},        {key::right, 1, 1},
      {key::down, 2, -1},        {key::up, 2, 1},
      {key::minus, 3, -1},       {key::plus, 3, 1},
      {key::tab, 4, action_tab}, {key::enter, 4, action_enter},
      {key::esc, 4, action_esc},
  };
  int* const outputs[] = {&inx, &ix, &iy, &ipm, &iact};
  read_key_table(rows, outputs);
}

// All four digits are taken, but there is no ix, so Left and Right do nothing.
void read_key_radius_num_both(int& inx, int& iny, int& iy, int& ipm, int& iact) {
  static constexpr KeyRow rows[] = {
      {digit('4'), 0, -1},       {digit('6'), 0, 1},
      {digit('2'), 1, -1},       {digit('8'), 1, 1},
      {key::down, 2, -1},        {key::up, 2, 1},
      {key::minus, 3, -1},       {key::plus, 3, 1},
      {key::esc, 4, action_esc}, {key::enter, 4, action_enter},
      {key::tab, 4, action_tab},
  };
  int* const outputs[] = {&inx, &iny, &iy, &ipm, &iact};
  read_key_table(rows, outputs);
}

// Like read_key_arrows but without Tab, which is ignored here instead of ending the wait.
void read_key_shape(int& ix, int& iy, int& iact) {
  static constexpr KeyRow rows[] = {
      {key::left, 0, -1},
      {key::right, 0, 1},
      {key::down, 1, -1},
      {key::up, 1, 1},
      {key::enter, 2, action_enter},
      {key::esc, 2, action_esc},
  };
  int* const outputs[] = {&ix, &iy, &iact};
  read_key_table(rows, outputs);
}

// The action comes first in this reader: output 0 is iact and output 1 is ix, the reverse of
// read_key_lr. Tab also answers with a constant of its own, action_move_tab, so a test for
// action_tab does not belong with this reader.
void read_key_move(int& iact, int& ix) {
  static constexpr KeyRow rows[] = {
      {key::left, 1, -1},
      {key::right, 1, 1},
      {key::enter, 0, action_enter},
      {key::esc, 0, action_esc},
      {key::insert, 0, action_insert},
      {key::home, 0, action_home},
      {key::tab, 0, action_move_tab},
  };
  int* const outputs[] = {&iact, &ix};
  read_key_table(rows, outputs);
}
