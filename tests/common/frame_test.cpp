// frame_test.cpp -- the shared menu frame on small tables of its own: main menu, band sub-menu,
// prompts, titles and key help, with every option on and off.
#include "frame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gks.h"
#include "screen.h"
#include "trace_reading.h"
#include "xor_trace.h"

namespace {

// ---- Tables of the tests --------------------------------------------------------------------
constexpr MenuItem items[] = {{" first", 0}, {" second", 9}, {" third", 9}, {" last", 0}};
constexpr CourseTitleLine course[] = {{"TITLE", 3}};
// Margin 10 and width 100 put the item boxes at x from -110 to -10. The last field chooses between
// rewriting the hint in black and filling the band black.
constexpr MainMenu menu{items, 10, 100, course, "hint", false};
constexpr MainMenu black_band_menu{items, 10, 100, course, "hint", true};

// The widths of each table add up to 80, the full width of the band: 30+40+10 and 50+30.
constexpr SubMenuBox three[] = {{30, "one"}, {40, "two"}, {10, "back"}};
constexpr SubMenuBox two[] = {{50, "left"}, {30, "right"}};
// Kinds are found by their number, not by their position. Number 2 is left free for the death
// test.
constexpr SubMenuKind kinds[] = {{1, three}, {5, two}};
// The two flags are "Esc and the last box answer 0" and "the star key runs the locator"; these
// four menus cover their combinations.
constexpr SubMenu last_box_menu{kinds, false, false};
constexpr SubMenu zero_menu{kinds, true, false};
constexpr SubMenu locator_menu{kinds, false, true};
constexpr SubMenu zero_locator_menu{kinds, true, true};

// The pieces of prompt 1 are split by a row of prompt 2, so the lookup has to go through the whole
// table and cannot stop at the first row that differs.
constexpr PromptPiece prompt_table[] = {
    {1, 0, 0, "first piece"},
    {2, 0, 0, "alone"},
    {1, 40, 4, "second piece"},
    {1, 60, 1, "third"},
};

// The last field is the text path: 0 runs along the line, 3 runs downward.
constexpr TitleText title_texts[] = {
    {1, -120, 80, " LEFT", 0},
    {2, 0, 40, "CENTRE", 0},
    {3, -100, 60, "DOWN", 3},
};
// The flag chooses the alignment: false starts the text at its point, true centres it there.
constexpr TitleTable left_titles{title_texts, false};
constexpr TitleTable centred_titles{title_texts, true};
// The box spans y 77 to 83, well away from the title at y = 40, so clearing it cannot hide the
// text whose trace is checked.
constexpr TitleBox title_box{0, 80, 70, 3};
constexpr TitleTable boxed_titles{title_texts, true, &title_box};

// The first field is a row number, counted down from the top in steps of 5 units. Two entries
// share row 2 and both start at x = -100, so the leading blanks of the second one keep it clear of
// the key's name.
constexpr KeyHelpLine help_lines[] = {{0, 4, "HEADING"}, {2, 4, "Key"}, {2, 1, "  - what it does"}};
constexpr CreditLine help_credits[] = {{-100, -65, "credit one"}, {35, -72.5f, "credit two"}};
constexpr KeyHelp help{help_lines, 70, help_credits, 0, "closing"};

// ---- Reading the trace ----------------------------------------------------------------------
// The world y of the lower left corner of each main-menu highlight shown before a key request.
std::vector<int> menu_highlights_seen() {
  std::vector<int> seen;
  std::vector<std::string> lines = all_lines();
  const float pitch = 160.0f / 4;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    // A highlight counts when a key request follows it directly. The fill that erases it is
    // followed by something else, so each stop is recorded once.
    if (!starts_with(lines[i], "GFA t=1 m=x c=3 is=1 n=4 ") || !starts_with(lines[i + 1], "GRQCH")) continue;
    std::vector<Point> p = line_points(lines[i]);
    // The lower edge of item i lies at 85 - 40i. For item 3 that is -35, and (85 + 35) / 40 = 3;
    // the added 0.5 rounds before the cast cuts off.
    seen.push_back(static_cast<int>((85 - p.at(0).y) / pitch + 0.5));
  }
  return seen;
}

// Pixel bounds of one colour in the picture: columns and rows, row 0 at the top.
struct Ink {
  // The bounds start inverted, so the first pixel found sets all four. If the colour is absent,
  // right stays -1 and any() is false; the other fields then mean nothing.
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  bool any() const { return right >= 0; }
};
Ink ink_of(int colour) {
  int w = 0, h = 0;
  const std::uint8_t* p = gks_test_picture(w, h);
  Ink ink;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (p[y * w + x] == colour) {
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

// The picture column of a world x of the drawing area (640 pixels over -120..120).
int column_of(float x) { return static_cast<int>((x + 120) / 240 * 640); }

// The tests open sessions themselves because each needs its own key script. Closing here also
// covers a test that a failed ASSERT leaves early.
class FrameTest : public testing::Test {
 protected:
  void TearDown() override { close_graphics(); }
};

// ---- Main menu ------------------------------------------------------------------------------
struct MenuCase {
  int start;
  const char* keys;
  int chosen;
};

// FrameTest is already a gtest Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class MainMenuKeys : public FrameTest, public testing::WithParamInterface<MenuCase> {};

TEST_P(MainMenuKeys, ChooseWrapAndEnd) {
  const MenuCase& c = GetParam();
  // The band option concerns the hint, not the choice, so both menus must give the same answer to
  // the same keys.
  for (const MainMenu* m : {&menu, &black_band_menu}) {
    start_session(c.keys);
    int ic = c.start;
    choose_topic(*m, ic);
    EXPECT_EQ(ic, c.chosen) << c.keys;
    // set_write_mode returns the mode that was in force, so this call reads the mode while setting
    // it.
    EXPECT_EQ(set_write_mode(3), 3) << "overwrite mode in force on return";
    EXPECT_TRUE(xor_left_behind(all_lines()).empty()) << c.keys;
    EXPECT_FALSE(gks_test_exhausted());
  }
}

// In the plain cases the answer is the item number; item 4, the last, answers 0. From 1, "Up Up"
// passes through 4 to 3, and from 3, "Down Down" passes through 4 to 1. "Down Esc" from 3 shows
// that Esc answers 0 wherever the highlight stands.
INSTANTIATE_TEST_SUITE_P(
    Keys, MainMenuKeys,
    testing::Values(MenuCase{1, "Enter", 1}, MenuCase{1, "Down Enter", 2}, MenuCase{3, "Up Up Enter", 1},
                    MenuCase{1, "Up Up Enter", 3},      // Up wraps to the last item
                    MenuCase{3, "Down Down Enter", 1},  // Down wraps to the first
                    MenuCase{1, "Up Enter", 0},         // the last item answers 0
                    MenuCase{2, "Esc", 0}, MenuCase{3, "Down Esc", 0},
                    MenuCase{2, "* a Tab Left Right Space Ins + Enter", 2},  // every other key ignored
                    MenuCase{0, "Enter", 1}, MenuCase{9, "Enter", 1}));      // out of range: the first

TEST_F(FrameTest, MainMenuGeometryTextsAndColours) {
  start_session("Enter");
  int ic = 1;
  choose_topic(menu, ic);
  // M = 10: left edge -110, pitch 40, height 30, width 100
  std::vector<std::string> fills = lines_with("GFA t=1 m=s c=15 is=1 n=4 ");
  std::vector<std::string> outlines = lines_with("GFA t=1 m=s c=14 is=0 n=4 ");
  ASSERT_EQ(fills.size(), 4u);
  ASSERT_EQ(outlines.size(), 4u);
  // Four items share a height of 160, a pitch of 40. The first box has its lower edge at 85 - 40 =
  // 45 and its upper one 30 higher, at 75.
  EXPECT_EQ(fills[0], "GFA t=1 m=s c=15 is=1 n=4 -110,45 -10,45 -10,75 -110,75");
  EXPECT_EQ(outlines[3], "GFA t=1 m=s c=14 is=0 n=4 -110,-75 -10,-75 -10,-45 -110,-45");
  EXPECT_EQ(lines_with("GFA t=1 m=s c=7 is=1 n=4 -120,-85 120,-85 120,85 -120,85").size(), 1u);
  std::vector<std::string> texts = lines_with("GTX t=1");
  // The course title comes first, then the four items, each at mid height of its box: 60 for the
  // first, -60 for the last.
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0], "GTX t=1 m=s c=4 at=55,3 \"TITLE\"");
  EXPECT_EQ(texts[1], "GTX t=1 m=s c=0 at=-110,60 \" first\"");
  EXPECT_EQ(texts[2], "GTX t=1 m=s c=9 at=-110,20 \" second\"");
  EXPECT_EQ(texts[4], "GTX t=1 m=s c=0 at=-110,-60 \" last\"");
  // the highlight is the item's box drawn in exclusive-or in xor_colour(12, 15), around the key
  std::vector<std::string> lines = all_lines();
  // The loop leaves out both ends of the trace so that lines[i - 1] and lines[i + 1] exist. The
  // two must be identical, since a second drawing in exclusive-or removes the first only if it
  // covers the same pixels in the same colour.
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    if (!starts_with(lines[i], "GRQCH")) continue;
    EXPECT_EQ(lines[i - 1], "GFA t=1 m=x c=3 is=1 n=4 -110,45 -10,45 -10,75 -110,75");
    EXPECT_EQ(lines[i + 1], lines[i - 1]);
  }
}

TEST_F(FrameTest, MainMenuHighlightFollowsTheKeysAndStartsOnTheItemHandedIn) {
  start_session("Down Down Up Esc");
  int ic = 2;
  choose_topic(menu, ic);
  // The list starts with the item handed in and gains one entry per key request. Four keys give
  // four entries; Esc moves nothing, so the last one is where Up left the highlight.
  EXPECT_EQ(menu_highlights_seen(), (std::vector<int>{2, 3, 4, 3}));
}

TEST_F(FrameTest, MainMenuHintRewrittenInBlackOnLeaving) {
  start_session("Enter");
  int ic = 1;
  choose_topic(menu, ic);
  std::vector<std::string> hints = lines_of("GMSG");
  ASSERT_EQ(hints.size(), 2u);
  EXPECT_EQ(hints[0], "GMSG c=15 \"hint\"");
  // The same text written again in colour 0 blots out the hint, so both messages must carry the
  // same words.
  EXPECT_EQ(hints[1], "GMSG c=0 \"hint\"");
  EXPECT_TRUE(lines_with("GFA t=2 m=s c=0 ").empty()) << "the band is not filled";
}

TEST_F(FrameTest, MainMenuBandFilledBlackBeforeAndAfter) {
  start_session("Down Enter");
  int ic = 1;
  choose_topic(black_band_menu, ic);
  EXPECT_EQ(ic, 2);
  std::vector<std::string> lines = all_lines();
  const std::string black_band = "GFA t=2 m=s c=0 is=1 n=4 0,0 80,0 80,6 0,6";
  ASSERT_EQ(lines_with(black_band).size(), 2u);
  // The fills enclose the whole trace: nothing is drawn before the first one or after the last
  // one.
  EXPECT_EQ(lines.front(), black_band);
  EXPECT_EQ(lines.back(), black_band);
  std::vector<std::string> hints = lines_of("GMSG");
  ASSERT_EQ(hints.size(), 1u) << "the fill removes the hint";
  EXPECT_EQ(hints[0], "GMSG c=15 \"hint\"");
}

// ---- Band sub-menu --------------------------------------------------------------------------
struct TaskCase {
  const SubMenu* menu;
  int kind;
  // Box highlighted at the start, counted from 1; a number beyond the table starts at the first
  // box.
  int start;
  const char* keys;
  int chosen;
};

class SubMenuKeys : public FrameTest, public testing::WithParamInterface<TaskCase> {};

TEST_P(SubMenuKeys, ChooseWrapAndLeave) {
  const TaskCase& c = GetParam();
  start_session(c.keys);
  int item = c.start;
  choose_task(*c.menu, c.kind, item);
  EXPECT_EQ(item, c.chosen) << c.keys;
  EXPECT_EQ(set_write_mode(3), 3) << "overwrite mode in force on return";
  EXPECT_TRUE(xor_left_behind(all_lines()).empty()) << c.keys;
  EXPECT_FALSE(gks_test_exhausted()) << c.keys;
  gks_test_clear_trace();
  float x[] = {-120, 120}, y[] = {0, 0};
  // The selected transformation shows only in what is drawn next, so a probe line is traced and
  // its t field read. The trace is cleared before it so that the menu's own output is not counted.
  GPL(2, x, y);
  EXPECT_EQ(lines_with("GPL t=1 m=s").size(), 1u) << "transformation 1 selected on return";
}

// Kind 5 has two boxes, so Left from box 1 wraps to box 2, which is its last and answers 0 in
// zero_menu. In "* Enter * Enter Esc" each Enter is taken by the locator, so the menu itself sees
// two stars and Esc, and answers the last box, 3.
INSTANTIATE_TEST_SUITE_P(
    Keys, SubMenuKeys,
    testing::Values(
        // Esc and the last box: the last box, or 0 when Esc answers zero
        TaskCase{&last_box_menu, 1, 1, "Esc", 3}, TaskCase{&zero_menu, 1, 1, "Esc", 0},
        TaskCase{&last_box_menu, 1, 3, "Enter", 3}, TaskCase{&zero_menu, 1, 3, "Enter", 0},
        TaskCase{&zero_menu, 1, 2, "Enter", 2}, TaskCase{&zero_menu, 5, 1, "Left Enter", 0},
        // Left and Right wrap; Enter leaves on the highlighted box
        TaskCase{&last_box_menu, 1, 1, "Enter", 1}, TaskCase{&last_box_menu, 1, 1, "Left Enter", 3},
        TaskCase{&last_box_menu, 1, 3, "Right Enter", 1},
        TaskCase{&last_box_menu, 1, 1, "Right Right Enter", 3},
        TaskCase{&last_box_menu, 5, 2, "Right Enter", 1}, TaskCase{&last_box_menu, 5, 9, "Enter", 1},
        // other keys are ignored, "*" too unless it runs the locator
        TaskCase{&last_box_menu, 1, 2, "Up Down * Tab a Enter", 2},
        TaskCase{&zero_menu, 1, 2, "Up Down * Tab a Enter", 2},
        // "*": the locator (Enter confirms it), then the next key
        TaskCase{&locator_menu, 1, 1, "* Enter Right Enter", 2},
        TaskCase{&locator_menu, 1, 2, "* Enter * Enter Esc", 3},
        TaskCase{&zero_locator_menu, 1, 2, "* Enter Esc", 0}));

TEST_F(FrameTest, SubMenuBoxesCentredFromTheirWidthsOnABandOf11) {
  start_session("Enter");
  int item = 1;
  choose_task(last_box_menu, 1, item);
  std::vector<std::string> lines = all_lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "GFA t=2 m=s c=11 is=1 n=4 0,0 80,0 80,6 0,6");
  std::vector<std::string> outlines = lines_with("GFA t=2 m=s c=0 is=0 n=4 ");
  ASSERT_EQ(outlines.size(), 3u);
  // Each box starts where the one before it ends: 0 to 30, 30 to 70, 70 to 80. The texts sit at
  // the midpoints 15, 50 and 75.
  EXPECT_EQ(outlines[0], "GFA t=2 m=s c=0 is=0 n=4 0,0 30,0 30,6 0,6");
  EXPECT_EQ(outlines[1], "GFA t=2 m=s c=0 is=0 n=4 30,0 70,0 70,6 30,6");
  EXPECT_EQ(outlines[2], "GFA t=2 m=s c=0 is=0 n=4 70,0 80,0 80,6 70,6");
  std::vector<std::string> texts = lines_with("GTX t=2");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0], "GTX t=2 m=s c=0 at=15,3 \"one\"");
  EXPECT_EQ(texts[1], "GTX t=2 m=s c=0 at=50,3 \"two\"");
  EXPECT_EQ(texts[2], "GTX t=2 m=s c=0 at=75,3 \"back\"");
  // the highlight in xor_colour(4, 11) = 15 around the key; nothing clears the band afterwards
  ASSERT_GE(lines.size(), 3u);
  // The trace ends with highlight, key request and the same highlight again. On the band's colour
  // 11 the highlight shows as 11^15 = 4, and its second drawing brings the 11 back.
  EXPECT_EQ(lines[lines.size() - 3], "GFA t=2 m=x c=15 is=1 n=4 0,0 30,0 30,6 0,6");
  EXPECT_TRUE(starts_with(lines[lines.size() - 2], "GRQCH"));
  EXPECT_EQ(lines.back(), lines[lines.size() - 3]);
}

TEST_F(FrameTest, SubMenuStarIgnoredUnlessItRunsTheLocator) {
  start_session("* Enter");
  int item = 1;
  choose_task(last_box_menu, 1, item);
  EXPECT_TRUE(lines_of("GRQLC").empty());
  EXPECT_EQ(lines_of("GRQCH").size(), 2u);
  // Two keys are read, the ignored star and Enter, and each costs one drawing and one erasing of
  // the highlight.
  EXPECT_EQ(lines_with("GFA t=2 m=x").size(), 4u) << "the highlight erased and drawn again around each key";
}

TEST_F(FrameTest, SubMenuStarRunsTheLocatorWithTheHighlightKeptDrawn) {
  start_session("* Enter * Enter Right Enter");
  int item = 1;
  choose_task(locator_menu, 1, item);
  EXPECT_EQ(item, 2);
  std::vector<std::string> ops;
  // Key requests, locator requests and highlight fills are kept, cut to the operation name, so the
  // comparison is about order alone.
  for (const std::string& l : all_lines())
    if (starts_with(l, "GRQ") || starts_with(l, "GFA t=2 m=x")) ops.push_back(l.substr(0, l.find(' ')));
  // one highlight for the star, the locator, the star again, the locator, and the Right key
  EXPECT_EQ(ops, (std::vector<std::string>{"GFA", "GRQCH", "GRQLC", "GRQCH", "GRQLC", "GRQCH", "GFA", "GFA",
                                           "GRQCH", "GFA"}));
}

TEST(FrameDeathTest, SubMenuKindWithoutATableIsAProgrammingError) {
  // The threadsafe style runs the test again in a fresh process, so the child does not inherit the
  // state of this one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // In a build with NDEBUG the statement simply runs and no death is expected. The scripted Enter
  // and close_graphics are there so that it can finish in that case too.
  EXPECT_DEBUG_DEATH(
      {
        start_session("Enter");
        int item = 1;
        choose_task(last_box_menu, 2, item);
        close_graphics();
      },
      "without a table");
}

// ---- Prompt line ----------------------------------------------------------------------------
TEST_F(FrameTest, PromptOfSeveralPiecesInTableOrder) {
  start_session("");
  show_prompt(prompt_table, 1);
  std::vector<std::string> lines = all_lines();
  ASSERT_EQ(lines.size(), 4u);
  // The band is filled with 15 before the first piece, which removes the previous prompt. The
  // pieces follow in table order, each at its own x and all at y = 2.
  EXPECT_EQ(lines[0], "GFA t=2 m=s c=15 is=1 n=4 0,0 80,0 80,6 0,6");
  EXPECT_EQ(lines[1], "GTX t=2 m=s c=0 at=0,2 \"first piece\"");
  EXPECT_EQ(lines[2], "GTX t=2 m=s c=4 at=40,2 \"second piece\"");
  EXPECT_EQ(lines[3], "GTX t=2 m=s c=1 at=60,2 \"third\"");
}

TEST_F(FrameTest, PromptOfOnePieceAndAnUnknownNumber) {
  start_session("");
  show_prompt(prompt_table, 2);
  EXPECT_EQ(lines_with("GTX").size(), 1u);
  EXPECT_EQ(lines_with("GTX")[0], "GTX t=2 m=s c=0 at=0,2 \"alone\"");
  gks_test_clear_trace();
  // A number without a row still clears the band, so the prompt shown before it does not stay on
  // the screen.
  show_prompt(prompt_table, 7);
  EXPECT_EQ(all_lines(), (std::vector<std::string>{"GFA t=2 m=s c=15 is=1 n=4 0,0 80,0 80,6 0,6"}));
}

TEST_F(FrameTest, PromptWrittenInOverwriteModeGivesTheModeBack) {
  // The caller may be drawing in either mode. In both cases the texts have to be traced as m=s,
  // and the call must then hand back the mode it found, 3 or 6.
  for (int mode : {3, 6}) {
    start_session("");
    set_write_mode(mode);
    show_prompt(prompt_table, 1);
    EXPECT_EQ(lines_with("GTX t=2 m=s").size(), 3u);
    EXPECT_EQ(set_write_mode(3), mode);
    gks_test_clear_trace();
    float x[] = {-120, 120}, y[] = {0, 0};
    GPL(2, x, y);
    EXPECT_EQ(lines_with("GPL t=1").size(), 1u) << "transformation 1 selected on return";
  }
}

// ---- Titles ---------------------------------------------------------------------------------
struct TitleCase {
  const TitleTable* table;
  int code;
  const char* line;  // the traced text
};

class Titles : public FrameTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(Titles, DrawnAgainInTheBackgroundTheyDisappear) {
  const TitleCase& c = GetParam();
  start_session("");
  fill_drawing_area(7);
  // For the boxed table the box has to be in the picture before the copy is taken, because each
  // later draw_title paints it again.
  if (c.table->cleared_box) draw_title(*c.table, c.code, 7);  // the box itself changes nothing on 7
  std::vector<std::uint8_t> before = picture_copy();
  gks_test_clear_trace();
  draw_title(*c.table, c.code, 4);
  EXPECT_EQ(lines_with("GTX"), (std::vector<std::string>{c.line}));
  // This makes sure that the title left visible pixels; otherwise the comparison after erasing
  // would prove nothing.
  EXPECT_TRUE(ink_of(4).any());
  draw_title(*c.table, c.code, 7);
  // Erasing works by writing the same title in the background colour 7, which holds because the
  // area under it was uniformly 7.
  EXPECT_EQ(picture_copy(), before);
}

INSTANTIATE_TEST_SUITE_P(Tables, Titles,
                         testing::Values(TitleCase{&left_titles, 1, "GTX t=1 m=s c=4 at=-120,80 \" LEFT\""},
                                         TitleCase{&left_titles, 3, "GTX t=1 m=s c=4 at=-100,60 \"DOWN\""},
                                         TitleCase{&centred_titles, 2, "GTX t=1 m=s c=4 at=0,40 \"CENTRE\""},
                                         TitleCase{&centred_titles, 3, "GTX t=1 m=s c=4 at=-100,60 \"DOWN\""},
                                         TitleCase{&boxed_titles, 2, "GTX t=1 m=s c=4 at=0,40 \"CENTRE\""}));

TEST_F(FrameTest, TitleAlignedLeftOrCentredAndBackToNormal) {
  start_session("");
  fill_drawing_area(7);
  draw_title(left_titles, 2, 4);
  Ink left = ink_of(4);
  // World x 0 is column 320 of 640; one column of slack allows for rounding.
  EXPECT_GE(left.left, column_of(0) - 1) << "the text starts at its point";
  // The title is taken off in colour 7 so that ink_of(4) next measures the centred one alone.
  draw_title(left_titles, 2, 7);
  draw_title(centred_titles, 2, 4);
  Ink centred = ink_of(4);
  EXPECT_LT(centred.left, column_of(0));
  EXPECT_GT(centred.right, column_of(0));
  EXPECT_NEAR((centred.left + centred.right) / 2.0, column_of(0), 3) << "centred on its point";
  draw_title(centred_titles, 2, 7);
  // The text is written by a direct kit call, which uses whatever alignment draw_title left in
  // force. Had it stayed centred, the ink would start left of column 320.
  GSTXCI(4);
  GTX(0, 40, "CENTRE");  // the alignment in force again starts the text at its point
  EXPECT_GE(ink_of(4).left, column_of(0) - 1);
}

TEST_F(FrameTest, DownwardTitleHangsFromItsPointAndThePathComesBack) {
  start_session("");
  fill_drawing_area(7);
  draw_title(centred_titles, 3, 4);
  Ink down = ink_of(4);
  EXPECT_GT(down.bottom - down.top, 3 * (down.right - down.left)) << "four letters one below the other";
  draw_title(centred_titles, 3, 7);
  GSTXCI(4);
  // The same word at the same point, now written directly, must come out wider than high, or
  // draw_title left the downward path set.
  GTX(-100, 60, "DOWN");
  Ink right = ink_of(4);
  EXPECT_GT(right.right - right.left, right.bottom - right.top) << "the next text runs to the right";
}

TEST_F(FrameTest, TitleBoxOf7ClearedFirstEvenForAnUnknownCode) {
  start_session("");
  draw_title(boxed_titles, 2, 12);
  std::vector<std::string> lines = all_lines();
  // Exactly two lines, the box and then the text: in the other order the box could wipe a title
  // lying inside it.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "GFA t=1 m=s c=7 is=1 n=4 -70,77 70,77 70,83 -70,83");
  EXPECT_TRUE(starts_with(lines[1], "GTX t=1 m=s c=12 at=0,40 "));
  gks_test_clear_trace();
  draw_title(boxed_titles, 99, 12);
  EXPECT_EQ(all_lines(), (std::vector<std::string>{"GFA t=1 m=s c=7 is=1 n=4 -70,77 70,77 70,83 -70,83"}));
  gks_test_clear_trace();
  // The same unknown code in the tables without a box separates the two effects: the fill above
  // came from the box, not from the lookup.
  draw_title(centred_titles, 99, 12);
  draw_title(left_titles, 99, 12);
  EXPECT_TRUE(all_lines().empty()) << "without the box an unknown code draws nothing";
}

// ---- Key help -------------------------------------------------------------------------------
TEST_F(FrameTest, KeyHelpLinesCreditsAndClosingThenOneKey) {
  for (const char* key : {"Esc", "a", "Enter"}) {
    // The second key is there to be left over. Help may take just the first one, whichever key it
    // is, and the request below must then get Enter.
    start_session(std::string(key) + " Enter");
    show_key_help(help);
    int stat = 0, k = 0;
    GRQCH(workstation, 1, stat, k);
    std::vector<std::string> lines = all_lines();
    // One fill, three help lines, two credits, the closing message and two key requests make nine.
    ASSERT_EQ(lines.size(), 9u) << key;
    EXPECT_EQ(lines[0], "GFA t=1 m=s c=7 is=1 n=4 -120,-85 120,-85 120,85 -120,85");
    EXPECT_EQ(lines[1], "GTX t=1 m=s c=4 at=-100,70 \"HEADING\"");
    EXPECT_EQ(lines[2], "GTX t=1 m=s c=4 at=-100,60 \"Key\"");
    // Row 2 gives 70 - 2 * 5 = 60 for both of its entries, in colours 4 and 1.
    EXPECT_EQ(lines[3], "GTX t=1 m=s c=1 at=-100,60 \"  - what it does\"");
    EXPECT_EQ(lines[4], "GTX t=1 m=s c=0 at=-100,-65 \"credit one\"");
    EXPECT_EQ(lines[5], "GTX t=1 m=s c=0 at=35,-72.5 \"credit two\"");
    EXPECT_EQ(lines[6], "GMSG c=15 \"closing\"");
    EXPECT_TRUE(starts_with(lines[7], "GRQCH")) << "one key returns";
    // The traced k=-2 belongs to the scripted Enter, in each of the three rounds.
    EXPECT_EQ(lines[8], "GRQCH st=1 k=-2") << "the next key is left for the caller";
  }
}

}  // namespace
