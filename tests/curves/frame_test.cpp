// frame_test.cpp -- curves' main menu, prompts, titles, construction menu and key help, as traced.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "curves_frame.h"
#include "curves_session.h"

namespace {

// Box i has its lower edge at 85 - i * pitch and is 10 lower than the pitch of 26.67. Box 1 thus
// spans 58.33 to 75, and box 6 starts at -75.
TEST(CurvesMainMenu, SixWideBoxesWithMarginTen) {
  start_curves_session("Enter");
  // The argument is both the item marked at the start and the answer, so Enter alone returns it
  // unchanged.
  int ic = 1;
  choose_curves_topic(ic);
  EXPECT_EQ(ic, 1);
  std::vector<std::string> boxes = lines_with("GFA t=1 m=s c=15 is=1");
  ASSERT_EQ(boxes.size(), 6u);
  const float pitch = 160.0f / 6.0f;
  for (int i = 1; i <= 6; ++i) {
    std::vector<Point> p = line_points(boxes[i - 1]);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_FLOAT_EQ(p[0].x, -110.0f) << i;
    EXPECT_FLOAT_EQ(p[1].x, 0.0f) << i;  // width 110
    EXPECT_NEAR(p[0].y, 85.0f - i * pitch, 1e-4) << i;
    EXPECT_NEAR(p[2].y - p[0].y, pitch - 10.0f, 1e-4) << i;
  }
}

// Text 0 is the heading, so item i is at 1 + i. The first and last items are written in colour 0,
// the four curves in 9.
TEST(CurvesMainMenu, OneHeadingLineItemsAndHint) {
  start_curves_session("Enter");
  int ic = 1;
  choose_curves_topic(ic);
  std::vector<std::string> texts = lines_with("GTX t=1");
  ASSERT_EQ(texts.size(), 7u);  // the heading, six items
  EXPECT_EQ(texts[0], "GTX t=1 m=s c=4 at=60,0 \"K   Ř   I   V   K   Y\"");
  const char* items[] = {" Ú V O D",           " E L I P S A",     " P A R A B O L A",
                         " H Y P E R B O L A", " K L O T O I D A", " K O N E C"};
  const char* colour[] = {"0", "9", "9", "9", "9", "0"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(text_of(texts[1 + i]), items[i]);
    EXPECT_EQ(field(texts[1 + i], "c"), colour[i]);
  }
  std::vector<std::string> hints = lines_with("GMSG");
  // The hint is removed by writing the same text again in colour 0, so both messages must match to
  // the last blank.
  ASSERT_EQ(hints.size(), 2u);  // shown in 15, removed in 0
  EXPECT_EQ(hints[0], "GMSG c=15 \"   Šipky ↕: výběr   -   Enter: potvrzení\"");
  EXPECT_EQ(hints[1], "GMSG c=0 \"   Šipky ↕: výběr   -   Enter: potvrzení\"");
}

TEST(CurvesMainMenu, EscAndTheLastItemEnd) {
  struct Case {
    int start;
    const char* script;
    int expected;
  };
  // The last item answers 0 just as Esc does, so Up from 1 wraps to 6 and gives 0. Down twice from
  // 6 goes through 1 to 2. Right and Tab do not move in this menu, so 5 stays 5.
  const Case cases[] = {
      {1, "Esc", 0}, {1, "Up Enter", 0}, {6, "Down Down Enter", 2}, {5, "Right Tab Enter", 5}};
  for (const Case& c : cases) {
    start_curves_session(c.script);
    int ic = c.start;
    choose_curves_topic(ic);
    EXPECT_EQ(ic, c.expected) << c.script;
    // Moving the mark and leaving must erase what was drawn in exclusive-or mode, whichever key
    // ends the menu.
    EXPECT_TRUE(xor_left_behind(all_lines()).empty()) << c.script;
  }
}

TEST(CurvesPrompt, PiecesAtTheirPlaces) {
  struct Case {
    int number;
    std::vector<std::string> pieces;  // traced lines of the band's texts
  };
  // Prompt 11 writes two texts from column 32 in different colours. The eleven leading blanks of
  // the second put its word at column 43, clear of the first. Numbers 0 and 13 lie outside the
  // range and give no text.
  const Case cases[] = {
      {1,
       {"GTX t=2 m=s c=0 at=0,2 \"  Šipky <-> ↕: změna poloos a,b \"",
        "GTX t=2 m=s c=0 at=58,2 \"Enter: ukončení změn\""}},
      {3,
       {"GTX t=2 m=s c=0 at=0,2 \" Šipky <->: změna distance   Ins: ekvidistanta = obálka kružnic     Enter: "
        "zpět \""}},
      {11,
       {"GTX t=2 m=s c=0 at=0,2 \"  Aproximace klotoidy křivkou :          - \"",
        "GTX t=2 m=s c=9 at=32,2 \"3.stupně\"", "GTX t=2 m=s c=1 at=32,2 \"           7.stupně\"",
        "GTX t=2 m=s c=0 at=67,2 \"Enter: zpět\""}},
      {13, {}},
      {0, {}},
  };
  for (const Case& c : cases) {
    start_curves_session("");
    show_curves_prompt(c.number);
    EXPECT_EQ(lines_with("GTX t=2"), c.pieces) << c.number;
    // The band is filled even for a number without a prompt, so an old prompt does not stay on
    // screen.
    EXPECT_EQ(lines_with("GFA t=2 m=s c=15 is=1").size(), 1u) << c.number;  // the band cleared white
  }
}

TEST(CurvesPrompt, EveryNumberedPromptFitsTheBand) {
  start_curves_session("");
  for (int number = 1; number <= 12; ++number) {
    // Without this, the texts of prompt 1 would satisfy the check for every later number.
    gks_test_clear_trace();
    show_curves_prompt(number);
    EXPECT_FALSE(lines_with("GTX t=2").empty()) << number;
  }
  EXPECT_EQ(gks_test_error_log(), "");  // no text over 80 characters
}

// A title is erased by drawing it again in colour 7 at the same place. Four calls give three lines
// because number 9 draws nothing. Title 4 stands at the left, not in the centre.
TEST(CurvesTitle, CentredAtItsPlaceAndErasedInBackground) {
  start_curves_session("");
  draw_curves_title(2, 12);
  draw_curves_title(2, 7);
  draw_curves_title(4, 12);
  draw_curves_title(9, 12);  // no such title
  std::vector<std::string> titles = lines_with("GTX t=1");
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_EQ(titles[0], "GTX t=1 m=s c=12 at=0,75 \"P A R A B O L A\"");
  EXPECT_EQ(titles[1], "GTX t=1 m=s c=7 at=0,75 \"P A R A B O L A\"");
  EXPECT_EQ(titles[2], "GTX t=1 m=s c=12 at=-75,60 \"K L O T O I D A\"");
}

TEST(ConicConstructionMenu, BoxesOfEachKind) {
  struct Case {
    int kind;
    std::vector<std::string> texts;
    std::vector<float> right_edges;
  };
  // Edges are in band columns and the last box runs to 80. For the ellipse's seven items a box is
  // its text plus 2 columns ("Bod,tečna" has 9, so 13 to 24). With six items it is the text plus 4
  // (15 to 28). The last box takes what remains.
  const Case cases[] = {
      {1,
       {"Změna tvaru", "Bod,tečna", "Sdruž.prům.", "Ekvidistanta", "Evoluta", "Evolventa", "Zpět"},
       {13, 24, 37, 51, 60, 71, 80}},
      {2,
       {"Změna tvaru", "Bod,tečna", "Ekvidistanta", "Evoluta", "Evolventa", "Zpět"},
       {15, 28, 44, 55, 68, 80}},
      {3,
       {"Změna tvaru", "Bod,tečna", "Ekvidistanta", "Evoluta", "Evolventa", "Zpět"},
       {15, 28, 44, 55, 68, 80}},
  };
  for (const Case& c : cases) {
    start_curves_session("Enter");
    int item = 1;
    choose_conic_construction(c.kind, item);
    EXPECT_EQ(band_texts(), c.texts) << c.kind;
    std::vector<std::string> outlines = lines_with("GFA t=2 m=s c=0 is=0");
    ASSERT_EQ(outlines.size(), c.right_edges.size()) << c.kind;
    // Corner 1 of an outline is on its right side, so its x is the edge the table lists.
    for (std::size_t i = 0; i < outlines.size(); ++i)
      EXPECT_FLOAT_EQ(line_points(outlines[i])[1].x, c.right_edges[i]) << c.kind << " box " << i + 1;
  }
}

TEST(ConicConstructionMenu, KeysWrapAndEscIsBack) {
  struct Case {
    int kind;
    int start;
    const char* script;
    int expected;
  };
  // Esc answers with the last item, which is 7 for the ellipse and 6 for the others. Left from 1
  // and Right from the last item wrap round. Up and "*" leave the choice alone, so "Up * Right"
  // from 2 gives 3.
  const Case cases[] = {
      {1, 1, "Esc", 7},
      {2, 3, "Esc", 6},
      {3, 1, "Left Enter", 6},
      {1, 7, "Right Enter", 1},
      {2, 2, "Up * Right Enter", 3},
      {1, 4, "Enter", 4},
  };
  for (const Case& c : cases) {
    start_curves_session(c.script);
    int item = c.start;
    choose_conic_construction(c.kind, item);
    EXPECT_EQ(item, c.expected) << c.kind << ": " << c.script;
    EXPECT_TRUE(xor_left_behind(all_lines()).empty()) << c.script;
    EXPECT_TRUE(lines_of("GRQLC").empty()) << c.script;  // "*" is ignored here
  }
}

TEST(CurvesKeyHelp, LinesFromSeventyAndCreditsInBlack) {
  start_curves_session("Esc");
  show_curves_key_help();
  std::vector<std::string> texts = lines_with("GTX t=1");
  ASSERT_EQ(texts.size(), 17u + 3u);
  EXPECT_EQ(texts[0], "GTX t=1 m=s c=4 at=-100,70 \"O V L Á D A C Í     K L Á V E S Y \"");
  EXPECT_EQ(texts[1], "GTX t=1 m=s c=4 at=-100,55 \"Šipky (kurzorové klávesy)\"");
  // The trace doubles a quote inside a text, so the two quoted marks appear as pairs here.
  EXPECT_EQ(texts[16], "GTX t=1 m=s c=1 at=-100,-20 \"       - aktivuje lokátor jako \"\"ukazovátko\"\"\"");
  // The last three texts are the credits, one at the left and two in a column at the right.
  EXPECT_EQ(field(texts[17], "at"), "-100,-55");
  EXPECT_EQ(field(texts[17], "c"), "0");
  EXPECT_EQ(field(texts[18], "at"), "35,-55");
  EXPECT_EQ(field(texts[19], "at"), "35,-62.5");
  // Each credit ends inside the screen: a character is a cell, 80 cells across the 240 units.
  for (int i = 17; i < 20; ++i) {
    std::string text = text_of(texts[i]);
    // Counts characters, not bytes: in UTF-8 the continuation bytes have 10 as their top bits and
    // are skipped, so an accented letter counts once.
    auto chars = std::count_if(text.begin(), text.end(), [](char ch) { return (ch & 0xC0) != 0x80; });
    // A cell is 3 units wide and the screen starts at -120. A text at 35 begins at cell 51.67 and
    // may have at most 28 characters. Reading the number stops at the comma, so this is the x.
    float first_cell = (std::stof(field(texts[i], "at")) + 120) / 3;
    EXPECT_LE(first_cell + static_cast<float>(chars), 80.0f) << text;
  }
  EXPECT_EQ(lines_with("GMSG c=15").size(), 1u);
  // The help waits for one key and then returns.
  EXPECT_EQ(lines_of("GRQCH").size(), 1u);
}

}  // namespace
