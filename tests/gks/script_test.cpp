// script_test.cpp -- the input script: key names, repeats, commands and the errors that name a line.
#include <cstdio>
#include <fstream>

#include "kit_session.h"

namespace {

using namespace kit;

struct Answer {
  int stat, choice;
  bool operator==(const Answer&) const = default;
};

std::vector<Answer> read_keys(int n) {
  std::vector<Answer> out;
  for (int i = 0; i < n; ++i) {
    int stat = -9, choice = -9;
    GRQCH(wk, 1, stat, choice);
    out.push_back({stat, choice});
  }
  return out;
}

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
  open_kit("Right*3  # three steps\n8*2 **2 *\nEnter*1 Up*0 Tab");
  const Answer right{1, 0x4D00}, eight{1, 0x2038}, star{1, 0x202A}, enter{1, -2}, tab{1, 0x2009};
  EXPECT_EQ(read_keys(10),
            (std::vector<Answer>{right, right, right, eight, eight, star, star, star, enter, tab}));
  close_kit();
}

TEST(Script, ShotWritesThePicture) {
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::string error;
    EXPECT_FALSE(gks::headless_load_script_text(c.script, error));
    EXPECT_EQ(error.rfind(std::string(c.line) + ":", 0), 0u) << error;
  }
  std::string error;
  EXPECT_TRUE(gks::headless_load_script_text(
      "Up*2 # pick\npick -1.5 2e1 pickndc 0 1 idle 0 idle 3 shot a.png", error))
      << error;
}

}  // namespace
