// keys_shape_move_test.cpp -- the shape and move key readers driven by scripted keys: what each key
// gives, the keys skipped and the pointer on "*".
#include <gtest/gtest.h>

#include <array>

#include "keys.h"
#include "trace_reading.h"

namespace {

using Outputs = std::array<int, 3>;  // the reader's outputs in argument order, the rest 0

struct Case {
  const char* script;
  Outputs expected;
  std::size_t keys_read;
};

// Outputs start at a value no reader writes, so the test sees that every one is set on entry.
template <typename Read>
void check(Read read, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    start_session(c.script);
    Outputs out{99, 99, 99};
    read(out);
    close_graphics();
    EXPECT_EQ(out, c.expected) << c.script;
    EXPECT_EQ(lines_of("GRQCH").size(), c.keys_read) << c.script;
  }
}

TEST(ReadKeyShape, EachKnownKey) {
  auto read = [](Outputs& o) { read_key_shape(o[0], o[1], o[2]); };
  check(read, {{"Left", {-1, 0, 0}, 1},
               {"Right", {1, 0, 0}, 1},
               {"Down", {0, -1, 0}, 1},
               {"Up", {0, 1, 0}, 1},
               {"Enter", {0, 0, 1}, 1},
               {"Esc", {0, 0, -1}, 1},
               {"Ins Home Tab Space + 8 Up", {0, 1, 0}, 7}});
}

// The move reader has two outputs; the third slot is reported as 0.
void read_move(Outputs& o) {
  read_key_move(o[0], o[1]);
  o[2] = 0;
}

TEST(ReadKeyMove, EachKnownKey) {
  auto read = read_move;
  check(read, {{"Left", {0, -1, 0}, 1},
               {"Right", {0, 1, 0}, 1},
               {"Enter", {1, 0, 0}, 1},
               {"Esc", {-1, 0, 0}, 1},
               {"Ins", {2, 0, 0}, 1},
               {"Home", {3, 0, 0}, 1},
               {"Tab", {4, 0, 0}, 1},
               {"Up Down Space End 4 - Left", {0, -1, 0}, 7}});
}

// "*" runs the pointer, whose answer is dropped, and the reader goes on to the next key.
TEST(ReadKeyShapeMove, StarRunsThePointerAndReadsOn) {
  check([](Outputs& o) { read_key_shape(o[0], o[1], o[2]); }, {{"* pick 10 20 Up", {0, 1, 0}, 2}});
  check(read_move, {{"* pick 0 0 * pick 5 5 Home", {3, 0, 0}, 3}});
  EXPECT_EQ(lines_of("GRQLC").size(), 2u);
}

}  // namespace
