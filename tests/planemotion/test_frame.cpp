// planemotion's prompt line, titles and band sub-menu, driven by scripted keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gks.h"
#include "planemotion_frame.h"
#include "screen.h"
#include "trace_reading.h"

namespace {

// The text of a GTX line, with its doubled quotes undone.
std::string text_of(const std::string& line) {
  // The trace line must end with the closing quote: size - a - 2 leaves out the opening quote and
  // the last character, whatever that is.
  std::size_t a = line.find('"');
  std::string t = line.substr(a + 1, line.size() - a - 2);
  for (std::size_t p; (p = t.find("\"\"")) != std::string::npos;) t.erase(p, 1);
  return t;
}

std::size_t characters(const std::string& utf8) {
  std::size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so the two bytes of "á"
  // add 1. The lengths in PromptCase rely on this, as the prompts hold Czech letters and arrows.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

class Frame : public testing::Test {
 protected:
  // Clearing the trace comes last, so the line counts in the tests cover only what the test body
  // draws and nothing from the set-up.
  void open(const char* script) {
    gks_test_start(script);
    open_graphics();
    init_colours();
    gks_test_clear_trace();
  }
  void TearDown() override { close_graphics(); }
};

struct TaskCase {
  int kind;
  int start;
  const char* keys;
  int chosen;
};

// Frame already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class SubMenuKeys : public Frame, public testing::WithParamInterface<TaskCase> {};

TEST_P(SubMenuKeys, ChoosesWithWrapAndEsc) {
  const TaskCase& c = GetParam();
  open(c.keys);
  int item = c.start;
  choose_planemotion_task(c.kind, item);
  EXPECT_EQ(item, c.chosen);
}

// Kinds 1 and 2 wrap between 1 and 3, kind 7 between 1 and 5. Esc gives the last item wherever the
// choice stands: 3 for kind 3, 5 for kind 7. Up, Down, Space, Tab and * change nothing, so Left
// Left from 1 goes to 5, then 4, and stays there.
INSTANTIATE_TEST_SUITE_P(Keys, SubMenuKeys,
                         testing::Values(TaskCase{1, 1, "Enter", 1}, TaskCase{1, 1, "Left Enter", 3},
                                         TaskCase{2, 3, "Right Enter", 1}, TaskCase{3, 2, "Esc", 3},
                                         TaskCase{7, 1, "Esc", 5}, TaskCase{7, 5, "Right Right Enter", 2},
                                         TaskCase{7, 1, "Left Left Up * Tab Enter", 4},
                                         TaskCase{4, 2, "Down Space Enter", 2}));

TEST_F(Frame, SubMenuHighlightIsOneBoxDrawnTwiceAroundEachKey) {
  open("Right Enter");
  int item = 1;
  choose_planemotion_task(1, item);
  std::vector<std::string> lit = lines_with("GFA t=2 m=x");
  // Two key requests light two boxes, and in exclusive-or each is drawn once to show and once more
  // to erase, hence equal pairs. Enter must erase its box as well, or only three lines would
  // appear.
  ASSERT_EQ(lit.size(), 4u);
  EXPECT_EQ(lit[0], lit[1]);
  EXPECT_EQ(lit[2], lit[3]);
  // colour xor_colour(4, 11) = 15, the first box 0..37 and the second 37..70 over the band's height
  EXPECT_EQ(lit[0], "GFA t=2 m=x c=15 is=1 n=4 0,0 37,0 37,6 0,6");
  EXPECT_EQ(lit[2], "GFA t=2 m=x c=15 is=1 n=4 37,0 70,0 70,6 37,6");
  std::vector<std::string> texts = lines_with("GTX t=2");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(text_of(texts[1]), "Pohyb -> trajektorie - obálka");
  // The third box runs from 70 to the band's edge at 80, so its centre is x = 75, and half the
  // height of 6 gives y = 3.
  EXPECT_NE(texts[2].find("at=75,3"), std::string::npos) << "\"Zpět\" centred in its box of 10";
}

TEST_F(Frame, FiveBoxMenuCentres) {
  open("Enter");
  int item = 1;
  choose_planemotion_task(7, item);
  std::vector<std::string> outlines = lines_with("GFA t=2 m=s c=0 is=0");
  ASSERT_EQ(outlines.size(), 5u);
  EXPECT_EQ(outlines[4], "GFA t=2 m=s c=0 is=0 n=4 72,0 80,0 80,6 72,6");
}

struct PromptCase {
  int number;
  std::size_t length;  // characters
};

class PromptTexts : public Frame, public testing::WithParamInterface<PromptCase> {};

TEST_P(PromptTexts, DrawnAtTheBandsTextPositionOnAWhiteBand) {
  open("");
  show_planemotion_prompt(GetParam().number);
  std::vector<std::string> band = lines_with("GFA t=2 m=s c=15 is=1 n=4 0,0 80,0 80,6 0,6");
  EXPECT_EQ(band.size(), 1u);
  // The trailing blank closes the field, so a position such as 0,25 does not match.
  std::vector<std::string> texts = lines_with("GTX t=2 m=s c=0 at=0,2 ");
  // Length 0 stands for a number without a text: the band is still painted, but no text may
  // follow.
  if (GetParam().length == 0) {
    EXPECT_TRUE(texts.empty());
    return;
  }
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(characters(text_of(texts[0])), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Numbers, PromptTexts,
                         testing::Values(PromptCase{1, 79}, PromptCase{2, 79}, PromptCase{5, 23},
                                         PromptCase{11, 80}, PromptCase{20, 79}, PromptCase{29, 79},
                                         PromptCase{0, 0}, PromptCase{10, 0}, PromptCase{19, 0},
                                         PromptCase{25, 0}));

TEST_F(Frame, PromptTwoInFull) {
  open("");
  show_planemotion_prompt(2);
  EXPECT_EQ(lines_with("GTX t=2 m=s").size(), 1u);
  EXPECT_EQ(text_of(lines_with("GTX t=2")[0]),
            " Šipky↔: pohyb      Ins: tečna      Space: póly pohybu      Enter: návrat zpět ");
}

TEST_F(Frame, TitlesAtTheTopLeft) {
  open("");
  draw_planemotion_title(70, 4);
  draw_planemotion_title(70, 7);
  std::vector<std::string> titles = lines_with("GTX t=1");
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0], "GTX t=1 m=s c=4 at=-120,80 \" POLODIE\"");
  draw_planemotion_title(99, 4);  // no such title: nothing drawn
  // The trace has not been cleared since the two titles, so an unchanged count of 2 shows that
  // number 99 added nothing.
  EXPECT_EQ(lines_with("GTX t=1").size(), 2u);
}

}  // namespace
