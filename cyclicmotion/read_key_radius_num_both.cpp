// read_key_radius_num_both.cpp -- the cyclic motion's set-up key reader: the keypad's both
// pairs for the two radii, Up and Down, plus and minus.
#include "read_key_radius_num_both.h"

#include "gks.h"
#include "keys.h"
#include "screen.h"

namespace {

struct KeyRow {
  int code;
  int output;  // index into the reader's outputs
  int value;
};

constexpr KeyRow rows[] = {
    {key::character('4'), 0, -1}, {key::character('6'), 0, 1}, {key::character('2'), 1, -1},
    {key::character('8'), 1, 1},  {key::down, 2, -1},          {key::up, 2, 1},
    {key::minus, 3, -1},          {key::plus, 3, 1},           {key::enter, 4, action_enter},
    {key::tab, 4, action_tab},
};

// The position is not used: the pointer only lets the user look at the picture.
void run_pointer() {
  int lstat = 0;
  int tnr = 0;
  float px = 0.0f;
  float py = 0.0f;
  GRQLC(workstation, 1, lstat, tnr, px, py);
}

}  // namespace

void read_key_radius_num_both(int& inx, int& iny, int& iy, int& ipm, int& iact) {
  int* const outputs[] = {&inx, &iny, &iy, &ipm, &iact};
  for (int* out : outputs) *out = 0;
  for (;;) {
    int stat = 0;
    int k = 0;
    GRQCH(workstation, 1, stat, k);
    if (stat == 0) {  // Esc
      iact = action_esc;
      return;
    }
    for (const KeyRow& row : rows) {
      if (k != row.code) continue;
      *outputs[row.output] = row.value;
      return;
    }
    if (k == key::star) run_pointer();
  }
}
