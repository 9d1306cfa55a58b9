// helicoids_keys.cpp -- the key decoders of helicoids as tables for the shared key reader.
#include "helicoids_keys.h"

#include "gks.h"
#include "keys.h"

namespace {

// Being constexpr, this lets character keys stand in the static constexpr tables beside the named
// key codes.
constexpr int character(char c) { return key::character(c); }

}  // namespace

void read_key_move_x(int& ix, int& iact) {
  // A row holds the key, an index into outputs and the value stored there: Left puts -1 into ix,
  // Insert puts 2 into iact. The order of outputs must therefore match the indices.
  static constexpr KeyRow rows[] = {
      {key::left, 0, -1}, {key::right, 0, 1}, {key::enter, 1, 1}, {key::esc, 1, -1}, {key::insert, 1, 2},
  };
  int* const outputs[] = {&ix, &iact};
  read_key_table(rows, outputs);
}

// Insert gives 2 and Tab 3 here, but read_key_generator gives Tab 2 and Insert 3, so a caller that
// changes decoders must change its action tests as well.
void read_key_move_xy(int& ix, int& iy, int& iact) {
  static constexpr KeyRow rows[] = {
      {key::left, 0, -1}, {key::right, 0, 1}, {key::down, 1, -1},  {key::up, 1, 1},
      {key::enter, 2, 1}, {key::esc, 2, -1},  {key::insert, 2, 2}, {key::tab, 2, 3},
  };
  int* const outputs[] = {&ix, &iy, &iact};
  read_key_table(rows, outputs);
}

void read_key_helix_shape(int& ix, int& iv, int& is, int& iact) {
  static constexpr KeyRow rows[] = {
      {key::left, 0, -1},     {key::right, 0, 1}, {character('2'), 1, -1},
      {character('8'), 1, 1}, {key::plus, 2, 1},  {key::minus, 2, -1},
      {key::enter, 3, 1},     {key::esc, 3, -1},  {key::insert, 3, 2},
  };
  int* const outputs[] = {&ix, &iv, &is, &iact};
  read_key_table(rows, outputs);
}

// Comma and full stop repeat < and >, so the radius keys also work unshifted on layouts where they
// share a key. define_ruled_surface has no radius and reads again whenever ir is not 0.
void read_key_generator(int& ix, int& iy, int& iz, int& ir, int& iv, int& is, int& iact) {
  static constexpr KeyRow rows[] = {
      {key::left, 0, -1},     {key::right, 0, 1},     {key::down, 1, -1},      {key::up, 1, 1},
      {key::pgdn, 2, -1},     {key::pgup, 2, 1},      {character('<'), 3, -1}, {character(','), 3, -1},
      {character('>'), 3, 1}, {character('.'), 3, 1}, {character('2'), 4, -1}, {character('8'), 4, 1},
      {key::plus, 5, 1},      {key::minus, 5, -1},    {key::enter, 6, 1},      {key::esc, 6, -1},
      {key::tab, 6, 2},       {key::insert, 6, 3},
  };
  int* const outputs[] = {&ix, &iy, &iz, &ir, &iv, &is, &iact};
  read_key_table(rows, outputs);
}
