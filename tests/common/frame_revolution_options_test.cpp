// frame_revolution_options_test.cpp -- the frame's options that revolution asks for: a title over
// a cleared box, the band filled black around the main menu, and a band menu in which Esc answers
// 0 and "*" runs the locator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame.h"
#include "trace_reading.h"

namespace {

const TitleText texts[] = {{1, 0, 80, "TITLE", 0}};
// Centre (0, 80) with half sizes 70 and 3 in colour 7, which gives the corners -70,77 to 70,83
// expected in the trace.
const TitleBox box{0, 80, 70, 3, 7};

TEST(FrameTitleBox, FilledBeforeEveryTitleAndAloneForAnUnknownCode) {
  start_session("");
  const TitleTable with_box{texts, true, &box};
  draw_title(with_box, 1, 12);
  std::vector<std::string> lines = all_lines();
  ASSERT_GE(lines.size(), 2u);
  // The loop keeps the trace positions of the fill and of the text; the box has to come first, or
  // it would cover the title.
  std::size_t fill = 0, text = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (starts_with(lines[i], "GFA")) fill = i;
    if (starts_with(lines[i], "GTX")) text = i;
  }
  EXPECT_LT(fill, text);
  EXPECT_EQ(lines[fill], "GFA t=1 m=s c=7 is=1 n=4 -70,77 70,77 70,83 -70,83");
  gks_test_clear_trace();
  // No row has code 5, so the box is cleared and no text follows.
  draw_title(with_box, 5, 12);
  EXPECT_EQ(lines_with("GFA").size(), 1u);
  EXPECT_TRUE(lines_with("GTX").empty());
}

TEST(FrameTitleBox, ATableWithoutABoxDrawsOnlyItsText) {
  start_session("");
  const TitleTable plain{texts, false};
  draw_title(plain, 1, 4);
  EXPECT_TRUE(lines_with("GFA").empty());
  EXPECT_EQ(lines_with("GTX").size(), 1u);
}

const MenuItem items[] = {{"ONE", 9}, {"END", 0}};
const MainMenu black_band{items, 15, 100, {}, "HINT", true};

TEST(FrameBandFilledBlack, BeforeAndAfterTheMenuAndTheHintNotRewritten) {
  start_session("Esc");
  int ic = 1;
  choose_topic(black_band, ic);
  EXPECT_EQ(ic, 0);
  // One fill comes before the menu and one after it. The last fill wipes the hint, which is why a
  // single GMSG is expected.
  EXPECT_EQ(lines_with("GFA t=2 m=s c=0 is=1").size(), 2u);
  EXPECT_EQ(lines_with("GMSG").size(), 1u);
}

const SubMenuBox boxes[] = {{40, "A"}, {30, "B"}, {10, "BACK"}};
const SubMenuKind kinds[] = {{1, boxes}};

struct BandCase {
  bool esc_answers_zero;
  bool star_runs_locator;
  const char* script;
  int expected;
  // Number of GRQLC requests expected in the trace, which tells a "*" that ran the locator from
  // one that was ignored.
  std::size_t locator_requests;
};

class FrameBandOptions : public testing::TestWithParam<BandCase> {};

TEST_P(FrameBandOptions, EscAndStar) {
  const BandCase& c = GetParam();
  start_session(c.script);
  const SubMenu menu{kinds, c.esc_answers_zero, c.star_runs_locator};
  int item = 1;
  choose_task(menu, 1, item);
  EXPECT_EQ(item, c.expected) << c.script;
  EXPECT_EQ(lines_of("GRQLC").size(), c.locator_requests) << c.script;
}

// Left from box 1 wraps to box 3, the last, which answers 0 or 3 depending on the first flag. In
// the locator case "pick 0 0" is used up by the locator, so Right then moves from box 1 to box 2.
// With the flag off, "*" is skipped and the same two keys still give 2.
INSTANTIATE_TEST_SUITE_P(Cases, FrameBandOptions,
                         testing::Values(BandCase{true, true, "Esc", 0, 0},
                                         BandCase{true, true, "Left Enter", 0, 0},
                                         BandCase{false, false, "Esc", 3, 0},
                                         BandCase{false, false, "Left Enter", 3, 0},
                                         BandCase{true, true, "* pick 0 0 Right Enter", 2, 1},
                                         BandCase{false, false, "* Right Enter", 2, 0}));

}  // namespace
