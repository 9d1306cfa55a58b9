// script_test.cpp -- the input script: key names, repeats, commands and the errors that name a line.
#include <cstdio>
#include <fstream>

#include "kit_session.h"

namespace {

using namespace kit;

// What one key request reports. The defaulted comparison lets whole vectors of answers be compared
// in one check.
struct Answer {
  int stat, choice;
  bool operator==(const Answer&) const = default;
};

std::vector<Answer> read_keys(int n) {
  std::vector<Answer> out;
  for (int i = 0; i < n; ++i) {
    // Values no request answers with, so a call that leaves its outputs alone is noticed.
    int stat = -9, choice = -9;
    GRQCH(wk, 1, stat, choice);
    out.push_back({stat, choice});
  }
  return out;
}

// Named keys ignore letter case, but single characters do not: a and A give different codes. A
// character key has 0x20 in its high byte and the character in the low one, so a (0x61) gives
// 0x2061; č, two bytes in the script, becomes the single byte 0x87. Esc answers status 0 and
// choice -1, the same as an exhausted script.
TEST(Script, KeyNamesInAnyLetterCase) {
  struct Case {
    const char* token;
    Answer answer;
  } cases[] = {
      {"up", {1, 0x4800}},   {"DOWN", {1, 0x5000}}, {"Left", {1, 0x4B00}}, {"RiGhT", {1, 0x4D00}},
      {"home", {1, 0x4700}}, {"END", {1, 0x4F00}},  {"PgUp", {1, 0x4900}}, {"pgdn", {1, 0x5100}},
      {"Ins", {1, 0x5200}},  {"DEL", {1, 0x5300}},  {"tab", {1, 0x2009}},  {"SPACE", {1, 0x2020}},
      {"enter", {1, -2}},    {"ESC", {0, -1}},      {"f1", {1, 0x3B00}},   {"F10", {1, 0x4400}},
      {"*", {1, 0x202A}},    {"+", {1, 0x202B}},    {"-", {1, 0x202D}},    {"2", {1, 0x2032}},
      {"<", {1, 0x203C}},    {"a", {1, 0x2061}},    {"A", {1, 0x2041}},    {"č", {1, 0x2087}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    open_kit(c.token);
    EXPECT_EQ(read_keys(1), std::vector<Answer>{c.answer});
    close_kit();
  }
}

TEST(Script, RepeatsCommentsAndLoneStar) {
  // The comment ends with its line. In "**2" the first star is the key and the second starts the
  // count, so it gives two stars and the lone one a third. Up*0 gives no press at all, which is
  // why Tab follows Enter directly.
  open_kit("Right*3  # three steps\n8*2 **2 *\nEnter*1 Up*0 Tab");
  const Answer right{1, 0x4D00}, eight{1, 0x2038}, star{1, 0x202A}, enter{1, -2}, tab{1, 0x2009};
  EXPECT_EQ(read_keys(10),
            (std::vector<Answer>{right, right, right, eight, eight, star, star, star, enter, tab}));
  close_kit();
}

TEST(Script, ShotWritesThePicture) {
  // A picture left by an earlier run would let the test pass without a shot being written.
  std::remove("script_shot.png");
  open_kit("shot script_shot.png Enter");
  box(-50, -50, 50, 50, 4);
  EXPECT_EQ(read_keys(1), (std::vector<Answer>{{1, -2}}));
  std::ifstream png("script_shot.png", std::ios::binary);
  char signature[8] = {};
  png.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  close_kit();
}

TEST(Script, ErrorsNameTheLine) {
  struct Case {
    const char* script;
    const char* line;
  } cases[] = {
      {"Down\nDown Sideways", "line 2"},
      {"Enter\n\npick 3", "line 3"},
      {"pick 1 x Enter", "line 1"},
      {"# comment\n pickndc 0.5", "line 2"},
      {"Right*x", "line 1"},
      {"Up\nRight*", "line 2"},
      {"Up Up\n\n\nUp*-1", "line 4"},
      {"idle", "line 1"},
      {"Up\nidle two", "line 2"},
      {"shot", "line 1"},
      {"F11", "line 1"},
      {"Up\n**", "line 2"},
      {"*2", "line 1"},
      {"Up\nRight*1000001", "line 2"},
      {"Up*99999999", "line 1"},
      {"pick nan nan", "line 1"},
      {"pick 1\ninf", "line 2"},
      {"pick inf -inf", "line 1"},
      {"pick 1e308 -1e308", "line 1"},
      {"pickndc 0 -3.5e38", "line 1"},
      {"Up\npickndc\n0.5 nan(1)", "line 3"},
      {"Up\n\nidle 10000000", "line 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::string error;
    EXPECT_FALSE(gks::headless_load_script_text(c.script, error));
    EXPECT_EQ(error.rfind(std::string(c.line) + ":", 0), 0u) << error;
  }
  std::string error;
  // The values at the edge of what is accepted: repeat count 1000000, idle 0, 3e38 just below the
  // largest float, and -1e-50, which is too small for a float but still finite.
  EXPECT_TRUE(gks::headless_load_script_text(
      "Up*2 # pick\npick -1.5 2e1 pickndc 0 1 idle 0 idle 3 shot a.png Right*1000000 pick 3e38 -1e-50",
      error))
      << error;
}

// A message shows the offending word whole when it is short, else its first 40 characters, with
// the bytes that are not printable as escapes.
TEST(Script, ErrorsShowTheWordPrintableAndShort) {
  struct Case {
    std::string script, error;
  } cases[] = {
      {"Up Sideways", "line 1: unknown key 'Sideways'"},
      {std::string("x\x01\x1by\0z", 6), "line 1: unknown key 'x\\x01\\x1by\\x00z'"},
      {"\n" + std::string(1000000, 'w'), "line 2: unknown key '" + std::string(40, 'w') + "...'"},
      {"pick 1 nan", "line 1: 'pick' needs two finite numbers, not 'nan'"},
      {"Right*1000001",
       "line 1: the repeat count in 'Right*1000001' is not a whole number from 0 to 1000000"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(gks::headless_load_script_text(c.script, error));
    EXPECT_EQ(error, c.error);
  }
}

// The limit counts characters, not bytes: "ččččč" has ten bytes and is cut after three letters.
// The dots appear only when something was cut, so "abc" with a limit of 3 stays whole. A backslash
// is doubled to keep it apart from the start of an escape.
TEST(Script, PrintableWords) {
  struct Case {
    std::string word;
    std::size_t max_chars;
    std::string shown;
  } cases[] = {
      {"Right*25", 40, "Right*25"},
      {"čřž", 40, "čřž"},
      {"a\\b", 40, "a\\\\b"},
      {"\x12\x7f", 40, "\\x12\\x7f"},
      {"\xc3(", 40, "\\xc3("},                  // a stray byte
      {"\xc0\xaf", 40, "\\xc0\\xaf"},           // an overlong slash
      {"\xc2\x85", 40, "\\xc2\\x85"},           // a C1 control
      {"\xed\xa0\x80", 40, "\\xed\\xa0\\x80"},  // a surrogate
      {"abcdef", 3, "abc..."},
      {"ččččč", 3, "ččč..."},
      {"abc", 3, "abc"},
  };
  for (const Case& c : cases) EXPECT_EQ(gks::printable(c.word, c.max_chars), c.shown) << c.word;
}

// A repeat is handed out press by press to whichever request comes, sample or locator alike.
TEST(Script, RepeatsAreSharedBetweenRequests) {
  open_kit("a*2 pick 5 6 b*2 Right*3 Enter");
  GSCHM(wk, 2, 1, 1);
  int stat = -9, choice = -9;
  GSMCH(wk, 2, stat, choice);
  EXPECT_EQ(choice, 0x2061);
  GSMCH(wk, 2, stat, choice);
  EXPECT_EQ(choice, 0x2061);
  GSMCH(wk, 2, stat, choice);
  EXPECT_EQ(stat, 2);  // the pick waits for its locator request
  int tnr = -9;
  float x = 0, y = 0;
  GRQLC(wk, 1, stat, tnr, x, y);
  EXPECT_EQ(x, 5.0f);
  EXPECT_EQ(y, 6.0f);
  GSMCH(wk, 2, stat, choice);
  EXPECT_EQ(choice, 0x2062);
  // The sample above took the first b; these requests take the second b and the first of the three
  // Rights, which leaves two for the locator.
  EXPECT_EQ(read_keys(2), (std::vector<Answer>{{1, 0x2062}, {1, 0x4D00}}));
  GRQLC(wk, 1, stat, tnr, x, y);  // two steps right of the centre, then Enter
  EXPECT_EQ(stat, 1);
  // Each arrow press moves 1/80 of the 240 units, so two presses from the centre at 0 end at x =
  // 6.
  EXPECT_NEAR(x, 2 * 240.0f / 80, 1e-3f);
  // Nothing is left over: the locator used up the Enter as its confirmation.
  EXPECT_EQ(read_keys(1), (std::vector<Answer>{{0, -1}}));
  close_kit();
}

// A pick that no pointer can reach (its point overflows on the surface) is passed over.
TEST(Script, LocatorNeverAnswersANonFinitePoint) {
  open_kit("pick 3e38 3e38 pick 1e-38 2e-38");
  // Both picks are finite floats and load without error. With a window only 1e-37 wide, 3e38
  // overflows once it is scaled to the surface, while 1e-38 lies a tenth of the way across and
  // must come back exactly.
  GSWN(1, 0, 1e-37f, 0, 1e-37f);
  int stat = -9, tnr = -9;
  float x = 0, y = 0;
  GRQLC(wk, 1, stat, tnr, x, y);
  EXPECT_EQ(stat, 1);
  EXPECT_EQ(tnr, 1);
  EXPECT_EQ(x, 1e-38f);
  EXPECT_EQ(y, 2e-38f);
  close_kit();
}

}  // namespace
