// Main program and main menu of planemotion, driven by scripted keys and read back from the trace.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gks.h"
#include "planemotion_frame.h"
#include "run_planemotion.h"
#include "screen.h"
#include "trace_reading.h"

namespace {

// Items whose highlight was shown, in order, one per key request.
std::vector<int> highlights_seen() {
  std::vector<int> seen;
  std::vector<std::string> lines = all_lines();
  const float pitch = 164.0f / 9;
  // Written as i + 1 < size() because size() - 1 would wrap round to a huge value on an empty
  // trace.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind("GFA t=1 m=x c=3 is=1 n=4 ", 0) != 0) continue;
    // Only a box drawn directly before a key request is one the user sees while choosing; the
    // drawing that erases it is followed by something else and is skipped.
    if (lines[i + 1].rfind("GRQCH", 0) != 0) continue;
    float x = 0, y = 0;  // the box's lower left corner
    std::sscanf(lines[i].c_str() + lines[i].find("n=4 ") + 4, "%f,%f", &x, &y);
    // Inverts the menu geometry: a lower edge of 66.7778 gives 18.2222 / 18.2222 = 1, and -79
    // gives 164 / 18.2222 = 9. Adding 0.5 rounds to the nearest item, so the trace's shortened
    // decimals cannot drop it by one.
    seen.push_back(static_cast<int>((85 - y) / pitch + 0.5f));
  }
  return seen;
}

// Item n has its lower edge at 85 - n * 164 / 9 and is 12.2222 high, which leaves gaps of 6. The
// first and ninth boxes pin both ends of the column.
TEST(MainMenu, BoxesFollowTheMenuGeometry) {
  gks_test_start("Esc");
  run_planemotion();
  std::string trace = gks_test_trace();
  EXPECT_NE(trace.find("GFA t=1 m=s c=15 is=1 n=4 -114,66.7778 -14,66.7778 -14,79 -114,79"),
            std::string::npos);
  EXPECT_NE(trace.find("GFA t=1 m=s c=14 is=0 n=4 -114,66.7778 -14,66.7778 -14,79 -114,79"),
            std::string::npos);
  EXPECT_NE(trace.find("GFA t=1 m=s c=15 is=1 n=4 -114,-79 -14,-79 -14,-66.7778 -114,-66.7778"),
            std::string::npos);
  EXPECT_NE(trace.find("GTX t=1 m=s c=4 at=53,5 \"K I N E M A T I C K Á\""), std::string::npos);
  EXPECT_NE(trace.find("GTX t=1 m=s c=4 at=53,-5 \"G E O M E T R I E\""), std::string::npos);
  EXPECT_NE(trace.find("GMSG c=15 \"  Šipky ↕: výběr - Enter: potvrzení\""), std::string::npos);
  EXPECT_NE(trace.find("GMSG c=0 \"  Šipky ↕: výběr - Enter: potvrzení\""), std::string::npos);
}

TEST(MainMenu, UpAndDownWrap) {
  gks_test_start("Up Down Esc");
  run_planemotion();
  // One entry for each awaited key: Up is read with item 1 lit, Down with 9, Esc with 1 again.
  EXPECT_EQ(highlights_seen(), (std::vector<int>{1, 9, 1}));
}

struct ChoiceCase {
  const char* script;
  int start;
  int expected;
};

class MenuChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(MenuChoice, AnswersTheItemOrZero) {
  const ChoiceCase& c = GetParam();
  gks_test_start(c.script);
  open_graphics();
  int ic = c.start;
  choose_planemotion_topic(ic);
  EXPECT_EQ(ic, c.expected);
  close_graphics();
}

// The start item is also the result variable, so leaving must overwrite it with 0. Left is ignored
// here, unlike in the band sub-menu, and item 4 stays chosen.
INSTANTIATE_TEST_SUITE_P(Keys, MenuChoice,
                         testing::Values(ChoiceCase{"Enter", 1, 1}, ChoiceCase{"Down Enter", 1, 2},
                                         ChoiceCase{"Up Enter", 1, 0},  // " K O N E C" ends like Esc
                                         ChoiceCase{"Down Esc", 1, 0}, ChoiceCase{"a * Tab Left Enter", 4, 4},
                                         ChoiceCase{"Enter", 6, 6}, ChoiceCase{"Down Enter", 9, 1}));

TEST(MainMenu, KeyHelpReturnsOnAnyKeyAndTheMenuReopensOnItsItem) {
  gks_test_start("Enter Esc Esc");  // item 1, the key help left with Esc, then the menu left with Esc
  run_planemotion();
  std::string trace = gks_test_trace();
  EXPECT_NE(trace.find("O V L Á D A C Í     K L Á V E S Y "), std::string::npos);
  EXPECT_NE(trace.find("GMSG c=15 \"                       K o n e c   =   libovolná klávesa \""),
            std::string::npos);
  // Three keys are read but only two highlights count, since the key help waits for its key
  // without a menu box drawn just before.
  EXPECT_EQ(highlights_seen(), (std::vector<int>{1, 1}));
  EXPECT_FALSE(gks_test_exhausted());
}

}  // namespace
