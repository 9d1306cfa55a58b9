// keys_test.cpp -- the key readers driven by scripted keys: what each key gives, and the keys skipped.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "keys.h"
#include "trace_reading.h"

namespace {

using Outputs = std::array<int, 5>;  // the reader's outputs in argument order, the rest 0

// Gives readers with different numbers of outputs one call signature, so that a single table can
// mix them and a single routine can run them.
struct Reader {
  const char* name;
  std::size_t count;  // outputs the reader has
  // A plain function pointer is enough because the lambdas below capture nothing.
  void (*read)(Outputs& out);
};

// The readers are constants at namespace scope, so the addresses kept in the case tables stay
// valid for the whole run.
const Reader lr{"lr", 2, [](Outputs& o) { read_key_lr(o[0], o[1]); }};
const Reader arrows{"arrows", 3, [](Outputs& o) { read_key_arrows(o[0], o[1], o[2]); }};
const Reader arrows_num{"arrows_num", 5,
                        [](Outputs& o) { read_key_arrows_num(o[0], o[1], o[2], o[3], o[4]); }};
const Reader vertical{"radius_vertical", 5,
                      [](Outputs& o) { read_key_radius_num_vertical(o[0], o[1], o[2], o[3], o[4]); }};
const Reader both{"radius_both", 5,
                  [](Outputs& o) { read_key_radius_num_both(o[0], o[1], o[2], o[3], o[4]); }};
const Reader horizontal{"radius_horizontal", 5,
                        [](Outputs& o) { read_key_radius_num_horizontal(o[0], o[1], o[2], o[3], o[4]); }};

// One script and what it must give. Expected values left out of the braces become 0, so {-1, 0}
// for the two-output reader stands for {-1, 0, 0, 0, 0}, which is what run() returns.
struct Case {
  const Reader* reader;
  const char* script;
  Outputs expected;
  // Counts key requests, skipped keys included. What answers the pointer after "*" is not counted:
  // "* pick 10 20 Right" makes 2.
  std::size_t keys_read;
};

// Outputs start at a value no reader writes, so the test sees that every one is set on entry;
// those beyond the reader's own are reported as 0.
Outputs run(const Reader& reader, const char* script) {
  // The session must be open before the reader asks for a key, and the script must end in a key
  // the reader accepts, since the reader goes on past the others.
  start_session(script);
  Outputs out;
  out.fill(99);
  reader.read(out);
  close_graphics();
  for (std::size_t i = reader.count; i < out.size(); ++i) out[i] = 0;
  return out;
}

// The key count is taken from the trace of the run just made, which is still readable after
// closing; it must be read before the next case starts a new session.
void check(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Outputs out = run(*c.reader, c.script);
    EXPECT_EQ(out, c.expected) << c.reader->name << ": " << c.script;
    EXPECT_EQ(lines_of("GRQCH").size(), c.keys_read) << c.reader->name << ": " << c.script;
  }
}

// The second output tells the four ending keys apart: -1, 1, 2 and 3. In the last row seven keys
// are read past before Right, which makes 8 requests.
TEST(ReadKeyLr, EachKnownKey) {
  check({{&lr, "Left", {-1, 0}, 1},
         {&lr, "Right", {1, 0}, 1},
         {&lr, "Esc", {0, -1}, 1},
         {&lr, "Enter", {0, 1}, 1},
         {&lr, "Ins", {0, 2}, 1},
         {&lr, "Space", {0, 3}, 1},
         {&lr, "Up Down Tab a 4 + Home Right", {1, 0}, 8}});
}

// Digits do not stand in for arrows here: "8" is skipped and only the later Up counts.
TEST(ReadKeyArrows, EachKnownKey) {
  check({{&arrows, "Left", {-1, 0, 0}, 1},
         {&arrows, "Right", {1, 0, 0}, 1},
         {&arrows, "Down", {0, -1, 0}, 1},
         {&arrows, "Up", {0, 1, 0}, 1},
         {&arrows, "Tab", {0, 0, 2}, 1},
         {&arrows, "Enter", {0, 0, 1}, 1},
         {&arrows, "Esc", {0, 0, -1}, 1},
         {&arrows, "Ins Space 8 - x Up", {0, 1, 0}, 6}});
}

// Digits and arrows drive separate pairs of outputs, so "4" and "Left" must not end in the same
// slot.
TEST(ReadKeyArrowsNum, EachKnownKey) {
  check({{&arrows_num, "4", {-1, 0, 0, 0, 0}, 1},
         {&arrows_num, "6", {1, 0, 0, 0, 0}, 1},
         {&arrows_num, "2", {0, -1, 0, 0, 0}, 1},
         {&arrows_num, "8", {0, 1, 0, 0, 0}, 1},
         {&arrows_num, "Left", {0, 0, -1, 0, 0}, 1},
         {&arrows_num, "Right", {0, 0, 1, 0, 0}, 1},
         {&arrows_num, "Down", {0, 0, 0, -1, 0}, 1},
         {&arrows_num, "Up", {0, 0, 0, 1, 0}, 1},
         {&arrows_num, "Enter", {0, 0, 0, 0, 1}, 1},
         {&arrows_num, "Esc", {0, 0, 0, 0, -1}, 1},
         {&arrows_num, "Tab Space Ins 5 + PgUp 6", {1, 0, 0, 0, 0}, 7}});
}

// Only the vertical digits 2 and 8 change the first output; 4 and 6 are skipped, as the last row
// shows.
TEST(ReadKeyRadiusNumVertical, EachKnownKey) {
  check({{&vertical, "2", {-1, 0, 0, 0, 0}, 1},
         {&vertical, "8", {1, 0, 0, 0, 0}, 1},
         {&vertical, "Left", {0, -1, 0, 0, 0}, 1},
         {&vertical, "Right", {0, 1, 0, 0, 0}, 1},
         {&vertical, "Down", {0, 0, -1, 0, 0}, 1},
         {&vertical, "Up", {0, 0, 1, 0, 0}, 1},
         {&vertical, "-", {0, 0, 0, -1, 0}, 1},
         {&vertical, "+", {0, 0, 0, 1, 0}, 1},
         {&vertical, "Tab", {0, 0, 0, 0, 2}, 1},
         {&vertical, "Enter", {0, 0, 0, 0, 1}, 1},
         {&vertical, "Esc", {0, 0, 0, 0, -1}, 1},
         {&vertical, "4 6 Space Ins F1 -", {0, 0, 0, -1, 0}, 6}});
}

// The counterpart with 4 and 6 in the first output, where 2 and 8 are the keys read past.
TEST(ReadKeyRadiusNumHorizontal, EachKnownKey) {
  check({{&horizontal, "4", {-1, 0, 0, 0, 0}, 1},
         {&horizontal, "6", {1, 0, 0, 0, 0}, 1},
         {&horizontal, "Left", {0, -1, 0, 0, 0}, 1},
         {&horizontal, "Right", {0, 1, 0, 0, 0}, 1},
         {&horizontal, "Down", {0, 0, -1, 0, 0}, 1},
         {&horizontal, "Up", {0, 0, 1, 0, 0}, 1},
         {&horizontal, "-", {0, 0, 0, -1, 0}, 1},
         {&horizontal, "+", {0, 0, 0, 1, 0}, 1},
         {&horizontal, "Tab", {0, 0, 0, 0, 2}, 1},
         {&horizontal, "Enter", {0, 0, 0, 0, 1}, 1},
         {&horizontal, "Esc", {0, 0, 0, 0, -1}, 1},
         {&horizontal, "2 8 Space Del End +", {0, 0, 0, 1, 0}, 6}});
}

// The digits fill two outputs here, which leaves one for the arrows: Up and Down keep theirs,
// while Left and Right are skipped.
TEST(ReadKeyRadiusNumBoth, EachKnownKey) {
  check({{&both, "4", {-1, 0, 0, 0, 0}, 1},
         {&both, "6", {1, 0, 0, 0, 0}, 1},
         {&both, "2", {0, -1, 0, 0, 0}, 1},
         {&both, "8", {0, 1, 0, 0, 0}, 1},
         {&both, "Down", {0, 0, -1, 0, 0}, 1},
         {&both, "Up", {0, 0, 1, 0, 0}, 1},
         {&both, "-", {0, 0, 0, -1, 0}, 1},
         {&both, "+", {0, 0, 0, 1, 0}, 1},
         {&both, "Enter", {0, 0, 0, 0, 1}, 1},
         {&both, "Tab", {0, 0, 0, 0, 2}, 1},
         {&both, "Esc", {0, 0, 0, 0, -1}, 1},
         {&both, "Left Right Ins a 5 6", {1, 0, 0, 0, 0}, 6}});  // unknown keys are read past
}

// "*" runs the pointer, whose answer is dropped, and the reader goes on to the next key.
TEST(KeyReaders, StarRunsThePointerAndReadsOn) {
  // In "* Enter Esc" the Enter answers the pointer, so the reader must report -1 from Esc and not
  // 1 from Enter, with two key requests in all.
  check({{&lr, "* pick 10 20 Right", {1, 0}, 2},
         {&arrows, "* pick 0 0 * pick 5 5 Tab", {0, 0, 2}, 3},
         {&vertical, "* Enter Esc", {0, 0, 0, 0, -1}, 2},
         {&both, "* Enter 8", {0, 1, 0, 0, 0}, 2}});
}

// The second run counts 1 and not 3, because each session begins a new trace.
TEST(KeyReaders, StarAsksForThePointerOncePerPress) {
  Outputs out = run(lr, "* pick 10 20 * pick -5 3 Left");
  EXPECT_EQ(out[0], -1);
  EXPECT_EQ(lines_of("GRQLC").size(), 2u);
  run(both, "* Enter 8");
  EXPECT_EQ(lines_of("GRQLC").size(), 1u);
}

}  // namespace
