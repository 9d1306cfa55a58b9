// frame_test.cpp -- revolution's main menu, band sub-menus, titles, key help and key reader, as
// traced by headless sessions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gks.h"
#include "keys.h"
#include "revolution_frame.h"
#include "revolution_session.h"
#include "run_revolution.h"

namespace {

// The six items share a height of 155, so one step is 155 / 6 = 25.8333. A box takes 10.8333 of it
// and the gap of 15 takes the rest.
const float pitch = 155.0f / 6;

TEST(RevolutionMainMenu, SixBoxesWithGapFifteen) {
  start_session("Enter");
  int choice = 1;
  choose_revolution_topic(choice);
  EXPECT_EQ(choice, 1);
  std::vector<std::string> boxes = lines_with("GFA t=1 m=s c=15 is=1");
  ASSERT_EQ(boxes.size(), 6u);
  for (int i = 1; i <= 6; ++i) {
    std::vector<Point> p = line_points(boxes[i - 1]);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_FLOAT_EQ(p[0].x, -105) << i;
    // Item i has its lower edge at 85 - i * pitch: 59.1667 for the first and -70 for the sixth.
    // The first box therefore reaches up to 70.
    EXPECT_NEAR(p[0].y, 85 - i * pitch, 1e-4) << i;
    EXPECT_FLOAT_EQ(p[1].x, -5) << i;
    // Corners 0 and 2 are diagonal, so their difference in y is the box height, pitch - 15.
    EXPECT_NEAR(p[2].y - p[0].y, 10.83333, 1e-4) << i;
  }
}

TEST(RevolutionMainMenu, TextsTitleAndHint) {
  start_session("Enter");
  int choice = 1;
  choose_revolution_topic(choice);
  std::vector<std::string> texts = lines_with("GTX t=1");
  // Two title lines come first and the six items follow, which is why the loop below reads texts[i
  // + 2]. The assertion also keeps those indices in range.
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0], "GTX t=1 m=s c=4 at=57.5,0 \"R  O  T  A  Č  N  Í\"");
  EXPECT_EQ(texts[1], "GTX t=1 m=s c=4 at=57.5,-7 \"P  L  O  C  H  Y\"");
  const char* items[] = {"  Ú V O D",
                         "  Plocha daná úsečkou",
                         "  Plocha daná kružnicí",
                         "  Průnik - osy rovnoběžné",
                         "  Průnik - osy různoběžné",
                         "  K O N E C"};
  // The first and last items are written in colour 0, the four surface topics between them in
  // colour 9.
  const char* colours[] = {"0", "9", "9", "9", "9", "0"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(text_in(texts[i + 2]), items[i]);
    EXPECT_EQ(field(texts[i + 2], "c"), colours[i]);
  }
  std::string trace = gks_test_trace();
  EXPECT_NE(trace.find("GMSG c=15 \"     Šipky ↕: výběr - Enter: potvrzení\""), std::string::npos);
}

// The band is filled black before the menu is drawn and again when it is left: no hint remains.
TEST(RevolutionMainMenu, BandFilledBlackBeforeAndAfter) {
  start_session("Down Enter");
  int choice = 1;
  choose_revolution_topic(choice);
  std::vector<std::string> lines = all_lines();
  // Positions in the trace stand for time here. If no hint were traced, its index would stay 0 and
  // the order check on the first fill would fail.
  std::vector<std::size_t> band_fills;
  std::size_t hint = 0, last_request = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (starts_with(lines[i], "GFA t=2 m=s c=0 is=1")) band_fills.push_back(i);
    if (starts_with(lines[i], "GMSG")) hint = i;
    if (starts_with(lines[i], "GRQCH")) last_request = i;
  }
  // Exactly two fills are required, one ahead of the hint and one after the last key request. The
  // script asks for two keys, so the loop keeps overwriting last_request until it holds the later
  // one.
  ASSERT_EQ(band_fills.size(), 2u);
  EXPECT_LT(band_fills[0], hint);
  EXPECT_GT(band_fills[1], last_request);
  EXPECT_EQ(lines_with("GMSG").size(), 1u);
}

// start is the value the choice holds on entry, expected the value it holds when the menu returns.
struct ChoiceCase {
  const char* script;
  int start;
  int expected;
};

class RevolutionMenuChoice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(RevolutionMenuChoice, AnswersTheItemOrZero) {
  const ChoiceCase& c = GetParam();
  start_session(c.script);
  int choice = c.start;
  choose_revolution_topic(choice);
  EXPECT_EQ(choice, c.expected);
  EXPECT_EQ(set_write_mode(3), 3);
  EXPECT_TRUE(lines_of("GRQLC").empty()) << "\"*\" does nothing in the main menu";
}

// Moves wrap at both ends. Up from item 1 lands on item 6, which is answered as 0 just like Esc,
// and Down from item 6 lands on item 1. An entry value of 0 starts at item 1, and the keys "*",
// Tab and Left leave item 4 selected.
INSTANTIATE_TEST_SUITE_P(Keys, RevolutionMenuChoice,
                         testing::Values(ChoiceCase{"Enter", 1, 1}, ChoiceCase{"Down Enter", 1, 2},
                                         ChoiceCase{"Up Enter", 1, 0}, ChoiceCase{"Esc", 3, 0},
                                         ChoiceCase{"* Tab Left Enter", 4, 4}, ChoiceCase{"Down Enter", 6, 1},
                                         ChoiceCase{"Enter", 0, 1}));

// The menu is a function pointer, so one test body serves the three band menus, which share the
// same in-and-out choice argument.
struct BandCase {
  void (*menu)(int&);
  const char* script;
  int start;
  int expected;
};

class RevolutionBandMenu : public testing::TestWithParam<BandCase> {};

TEST_P(RevolutionBandMenu, AnswersTheItemOrZero) {
  const BandCase& c = GetParam();
  start_session(c.script);
  int choice = c.start;
  c.menu(choice);
  EXPECT_EQ(choice, c.expected) << c.script;
  EXPECT_EQ(set_write_mode(3), 3);
}

// The last box of a band answers 0, whatever its position. In the intersection menu three steps to
// the right come back to 1, so the cycle there has three boxes. Entry values outside the items, 0
// and 7, both start at 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, RevolutionBandMenu,
    testing::Values(BandCase{choose_revolution_surface_task, "Enter", 1, 1},
                    BandCase{choose_revolution_surface_task, "Right Right Enter", 1, 3},
                    BandCase{choose_revolution_surface_task, "Left Enter", 1, 0},  // "MENU" answers 0
                    BandCase{choose_revolution_surface_task, "Esc", 4, 0},
                    BandCase{choose_revolution_surface_task, "Enter", 0, 1},  // 0 on entry becomes 1
                    BandCase{choose_revolution_surface_task, "Enter", 7, 1},
                    BandCase{choose_section_task, "Right Enter", 1, 2},
                    BandCase{choose_section_task, "Left Enter", 1, 0},
                    BandCase{choose_section_task, "Esc", 2, 0},
                    BandCase{choose_intersection_task, "Right Right Right Enter", 1, 1},
                    BandCase{choose_intersection_task, "Esc", 1, 0}));

// This plain test can share its suite name with the parameterized one, because the instantiated
// cases are registered under the prefix "Keys/".
TEST(RevolutionBandMenu, BoxesFromTheWidthsAndLeftWraps) {
  start_session("Left Enter");
  int choice = 1;
  choose_revolution_surface_task(choice);
  std::vector<std::string> texts = lines_with("GTX t=2");
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0], "GTX t=2 m=s c=0 at=8,3 \"Zadání plochy\"");
  EXPECT_EQ(texts[1], "GTX t=2 m=s c=0 at=28,3 \"Rotace tvořicí křivky\"");
  EXPECT_EQ(texts[2], "GTX t=2 m=s c=0 at=52,3 \"Rovnoběžkové kružnice\"");
  EXPECT_EQ(texts[3], "GTX t=2 m=s c=0 at=68,3 \"Řez\"");
  EXPECT_EQ(texts[4], "GTX t=2 m=s c=0 at=76,3 \"MENU\"");
  EXPECT_EQ(lines_with("GFA t=2 m=s c=11 is=1").size(), 1u);
  // The highlight moves straight from the first box at 8 to the last at 76, the same x values as
  // their texts, with no box between them lit.
  EXPECT_EQ(band_highlights(), (std::vector<float>{8, 76}));
}

// "*" runs the locator while the highlight stays drawn; the next key then counts.
TEST(RevolutionBandMenu, StarKeepsTheHighlightDrawn) {
  start_session("* pick 0 0 Right Enter");
  int choice = 1;
  choose_section_task(choice);
  EXPECT_EQ(choice, 2);
  std::vector<std::string> lines = all_lines();
  std::vector<std::string> tail;
  // Only highlight drawing and input requests are kept, cut to 12 characters so that colours,
  // coordinates and answers play no part in the comparison.
  for (const std::string& l : lines)
    if (starts_with(l, "GFA t=2 m=x") || starts_with(l, "GRQ")) tail.push_back(l.substr(0, 12));
  ASSERT_GE(tail.size(), 5u);
  // An exclusive-or fill drawn twice erases itself, so a fill between the requests would mean that
  // the highlight had been taken away. The next one may come only after the second key request,
  // when Right moves the highlight.
  EXPECT_EQ(tail[0], "GFA t=2 m=x ");
  EXPECT_EQ(tail[1], "GRQCH st=1 k");
  EXPECT_EQ(tail[2], "GRQLC st=1 t");
  EXPECT_EQ(tail[3], "GRQCH st=1 k");
  EXPECT_EQ(tail[4], "GFA t=2 m=x ");
}

TEST(RevolutionTitle, ClearedBoxThenCentredText) {
  start_session("");
  draw_revolution_title(2, 12);
  std::vector<std::string> lines = all_lines();
  ASSERT_GE(lines.size(), 2u);
  // The box spans -70 to 70 and 76 to 84, so its middle is 0,80, the point where the text is
  // placed below.
  EXPECT_EQ(lines_with("GFA").front(), "GFA t=1 m=s c=7 is=1 n=4 -70,76 70,76 70,84 -70,84");
  std::vector<std::string> texts = lines_with("GTX");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(text_in(texts[0]), "Ř E Z   R O T A Č N Í   P L O C H Y");
  EXPECT_EQ(field(texts[0], "c"), "12");
  EXPECT_EQ(field(texts[0], "at"), "0,80");
  // Without clearing the trace, the counts below would include the box and text of the first
  // title.
  gks_test_clear_trace();
  // Number 9 has no title text: the box is still cleared, but nothing is written into it.
  draw_revolution_title(9, 12);
  EXPECT_EQ(lines_with("GFA").size(), 1u);
  EXPECT_TRUE(lines_with("GTX").empty());
}

TEST(RevolutionKeyHelp, LinesFromEightyAndAnyKeyReturns) {
  start_session("Esc");
  show_revolution_key_help();
  std::vector<std::string> texts = lines_with("GTX t=1");
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0], "GTX t=1 m=s c=4 at=-100,80 \"O V L Á D A C Í     K L Á V E S Y \"");
  EXPECT_EQ(texts[1], "GTX t=1 m=s c=4 at=-100,70 \"Šipky (kurzorové klávesy)\"");
  std::string trace = gks_test_trace();
  // The trace doubles each quotation mark inside a text, so the line ends in three: two for the
  // quoted word and one closing the text.
  EXPECT_NE(trace.find("at=-100,-60 \"       - aktivuje lokátor jako \"\"ukazovátko\"\"\""),
            std::string::npos);
  EXPECT_NE(trace.find("c=0 at=35,-80 "), std::string::npos);
  // A single key request shows that the help waits once, and that one key, here Esc, is enough to
  // leave it.
  EXPECT_EQ(lines_of("GRQCH").size(), 1u);
  EXPECT_TRUE(lines_with("GFA t=2").empty()) << "the band stays as it was";
}

TEST(RevolutionPrompts, SegmentAndCirclePromptsInTheBand) {
  start_session("");
  show_circle_prompt(4);
  std::vector<std::string> texts = lines_with("GTX t=2");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(text_in(texts[0]),
            "  Šipky ↔↕, Tab:  zadání promítací roviny řezu              Enter: potvrzení");
  // The trace is emptied before each prompt, so every number from 1 to 4 must write exactly one
  // band text by itself.
  for (int n = 1; n <= 4; ++n) {
    gks_test_clear_trace();
    show_segment_prompt(n);
    EXPECT_EQ(lines_with("GTX t=2").size(), 1u) << n;
  }
  EXPECT_TRUE(gks_test_error_log().empty()) << gks_test_error_log();
}

struct ReadKeysCase {
  const char* script;
  int ix, iy, iz, ir, iact;
};

class RevolutionReadKeys : public testing::TestWithParam<ReadKeysCase> {};

TEST_P(RevolutionReadKeys, ExactlyOneOutput) {
  const ReadKeysCase& c = GetParam();
  start_session(c.script);
  // The outputs start at 9, a value no case expects, so an output that read_keys failed to reset
  // to 0 would show up.
  int ix = 9, iy = 9, iz = 9, ir = 9, iact = 9;
  read_keys(ix, iy, iz, ir, iact);
  EXPECT_EQ(ix, c.ix) << c.script;
  EXPECT_EQ(iy, c.iy) << c.script;
  EXPECT_EQ(iz, c.iz) << c.script;
  EXPECT_EQ(ir, c.ir) << c.script;
  EXPECT_EQ(iact, c.iact) << c.script;
  // Callers can test the five outputs in any order, since one key sets just one of them.
  EXPECT_EQ((ix != 0) + (iy != 0) + (iz != 0) + (ir != 0) + (iact != 0), 1);
}

// The first four outputs carry a direction of -1 or 1, while iact carries a code: 1 Enter, 2 Tab,
// 3 Ins, -1 Esc. Keys without a meaning are skipped, so "Home a Space Up" answers as Up, and "*"
// first uses up its pick before the next key counts.
INSTANTIATE_TEST_SUITE_P(
    Keys, RevolutionReadKeys,
    testing::Values(ReadKeysCase{"Left", -1, 0, 0, 0, 0}, ReadKeysCase{"Right", 1, 0, 0, 0, 0},
                    ReadKeysCase{"Down", 0, -1, 0, 0, 0}, ReadKeysCase{"Up", 0, 1, 0, 0, 0},
                    ReadKeysCase{"PgDn", 0, 0, -1, 0, 0}, ReadKeysCase{"PgUp", 0, 0, 1, 0, 0},
                    ReadKeysCase{"-", 0, 0, 0, -1, 0}, ReadKeysCase{"+", 0, 0, 0, 1, 0},
                    ReadKeysCase{"Tab", 0, 0, 0, 0, 2}, ReadKeysCase{"Ins", 0, 0, 0, 0, 3},
                    ReadKeysCase{"Enter", 0, 0, 0, 0, 1}, ReadKeysCase{"Esc", 0, 0, 0, 0, -1},
                    ReadKeysCase{"Home a Space Up", 0, 1, 0, 0, 0},
                    ReadKeysCase{"* pick 10 10 PgUp", 0, 0, 1, 0, 0}));

TEST(RevolutionProgram, ClearsOnceAndEndsOnEsc) {
  gks_test_start("Enter Esc Down Down Enter Down Enter Esc");  // key help, circle, crossing? then Esc
  run_revolution();
  EXPECT_EQ(lines_of("GCLRWK").size(), 2u) << "once before the loop, once on closing";
  EXPECT_FALSE(gks_test_exhausted());
}

TEST(RevolutionProgram, TopicsWithoutConstructionReturnAtOnce) {
  // Counted from the previous choice, the moves lead to items 3, 4 and 5. Each topic must return
  // without taking a key, or the later moves would go astray.
  gks_test_start("Down Down Enter Down Enter Down Enter Esc");
  run_revolution();
  // Four menus: the first and one after each of the three topics that return at once.
  EXPECT_EQ(lines_with("GMSG c=15").size(), 4u);
  // The script must suffice to leave the program; a topic that read keys of its own would run it
  // dry.
  EXPECT_FALSE(gks_test_exhausted());
}

}  // namespace
