// frame_test.cpp -- cyclicmotion's main menu, prompts, titles, sub-menus and key help, as traced.
#include <gtest/gtest.h>

#include "cyclic_session.h"
#include "cyclicmotion_frame.h"

namespace {

// Enter alone accepts the start item, so the trace holds a single pass of the menu and the filled
// boxes can be counted directly.
TEST(CyclicMainMenu, SixBoxesWithMarginTen) {
  start_cyclic_session("Enter");
  int ic = 1;
  choose_cyclicmotion_topic(ic);
  EXPECT_EQ(ic, 1);
  std::vector<std::string> boxes = lines_with("GFA t=1 m=s c=15 is=1");
  ASSERT_EQ(boxes.size(), 6u);
  // The six boxes share 160 units downward from y = 85, so box 1 has its lower edge at 85 - 26.667
  // = 58.333 and box 6 at -75. Each is 10 lower than its pitch, about 16.667 high, which leaves
  // the gap between neighbours.
  const float pitch = 160.0f / 6.0f;
  for (int i = 1; i <= 6; ++i) {
    // The corners run lower left, lower right, upper right, upper left; the checks of p[1] and
    // p[2] depend on that order.
    std::vector<TracePoint> p = points_of(boxes[i - 1]);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_FLOAT_EQ(p[0].x, -110.0f) << i;
    EXPECT_NEAR(p[0].y, 85.0f - i * pitch, 1e-4) << i;
    EXPECT_FLOAT_EQ(p[1].x, -10.0f) << i;
    EXPECT_NEAR(p[2].y - p[0].y, pitch - 10.0f, 1e-4) << i;
  }
}

TEST(CyclicMainMenu, ItemTextsTitleAndHint) {
  start_cyclic_session("Enter");
  int ic = 1;
  choose_cyclicmotion_topic(ic);
  std::vector<std::string> texts = lines_with("GTX t=1");
  // The count is asserted before indexing, and the order matters too: the title lines come first,
  // so item i is found at texts[2 + i].
  ASSERT_EQ(texts.size(), 8u);  // two title lines, six items
  EXPECT_EQ(text_of(texts[0]), "K I N E M A T I C K Á");
  EXPECT_FLOAT_EQ(points_of(texts[0])[0].x, 55.0f);
  EXPECT_EQ(text_of(texts[1]), "G E O M E T R I E");
  const char* items[] = {" Ú V O D",           " Konstrukce trajektorie a obálky",
                         " Cykloidální pohyb", " Evolventní pohyb",
                         " Cyklický pohyb",    " K O N E C"};
  // The first and last items are lettered in colour 0, the four topics between them in 9.
  const char* colour[] = {"0", "9", "9", "9", "9", "0"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(text_of(texts[2 + i]), items[i]);
    EXPECT_EQ(field(texts[2 + i], "c"), colour[i]);
    EXPECT_FLOAT_EQ(points_of(texts[2 + i])[0].x, -110.0f);
  }
  std::vector<std::string> hints = lines_with("GMSG");
  ASSERT_EQ(hints.size(), 2u);  // shown in 15, removed in 0
  EXPECT_EQ(hints[0], "GMSG c=15 \"   Šipky ↕: výběr - Enter: potvrzení\"");
  EXPECT_EQ(hints[1], "GMSG c=0 \"   Šipky ↕: výběr - Enter: potvrzení\"");
}

// The argument works both ways: it gives the item highlighted on entry and receives the choice,
// with 0 for leaving the program. The sixth item is therefore reported as 0 and not as 6.
TEST(CyclicMainMenu, KeysWrapAndEnd) {
  struct Case {
    int start;
    const char* script;
    int expected;
  };
  // From 1, Up goes to 6 and a second Up to 5; from 6, Down goes to 1 and then 2.
  const Case cases[] = {
      {1, "Up Enter", 0},                                // wraps to " K O N E C", which ends like Esc
      {1, "Up Up Enter", 5}, {6, "Down Down Enter", 2},  // wraps to the first item
      {3, "Esc", 0},         {2, "Right * a Enter", 2},  // other keys, the star too, are ignored
  };
  for (const Case& c : cases) {
    start_cyclic_session(c.script);
    int ic = c.start;
    choose_cyclicmotion_topic(ic);
    EXPECT_EQ(ic, c.expected) << c.script;
  }
}

TEST(CyclicPrompt, TextsAndBlanks) {
  struct Case {
    int number;
    const char* text;  // as traced; "" for a blank band
  };
  const Case cases[] = {
      {22, " Šipky↔: okamžité póly a polohy středu hybné polodie        Enter: návrat zpět "},
      {23, " Šipky↕: volba tvořicího bodu / Tab: tvořicí úsečky          Enter: pokračovat "},
      {24, "   Šipky↔: pohyb -> konstrukce                             Enter: návrat zpět "},
      {25, "   Šipky↔: pohyb -> trajektorie                            Enter: návrat zpět "},
      {26, "   Šipky↔: pohyb -> obálka úsečky                          Enter: návrat zpět "},
      {30, " Šipky↔↕(NUM):polodie  Šipky↕:tvořicí bod  +/-:kružnice  Tab:úsečka  Enter:zpět "},
      {13, " Ins: konstrukce dotykového bodu"},
      {0, ""},
      {1, ""},  // planemotion's numbers are not this program's
      {21, ""},
  };
  // A new session for each number keeps the trace down to one prompt, so the counts below need no
  // filtering.
  for (const Case& c : cases) {
    start_cyclic_session("");
    show_cyclicmotion_prompt(c.number);
    std::vector<std::string> texts = lines_with("GTX");
    // A number without a prompt must write no text at all, not even an empty string.
    if (*c.text == 0) {
      EXPECT_TRUE(texts.empty()) << c.number;
      continue;
    }
    ASSERT_EQ(texts.size(), 1u) << c.number;
    // The whole line is compared, so colour, position and the padding spaces inside the text count
    // as well.
    EXPECT_EQ(texts[0], std::string("GTX t=2 m=s c=0 at=0,2 \"") + c.text + "\"") << c.number;
  }
}

TEST(CyclicTitle, PositionsByCode) {
  struct Case {
    int code;
    const char* line;
  };
  // Code 11 puts its title at x = 70 without a leading space; the other codes start at the left
  // edge, x = -120, with one.
  const Case cases[] = {
      {80, "GTX t=1 m=s c=4 at=-120,80 \" CYKLICKÝ POHYB\""},
      {81, "GTX t=1 m=s c=4 at=-120,80 \" KONSTRUKCE TRAJEKTORIE\""},
      {82, "GTX t=1 m=s c=4 at=-120,80 \" KONSTRUKCE OBÁLKY ÚSEČKY\""},
      {9, "GTX t=1 m=s c=4 at=-120,80 \" CYKLIOIDÁLNÍ POHYB\""},
      {11, "GTX t=1 m=s c=4 at=70,80 \"CYKLICKÝ POHYB\""},
  };
  for (const Case& c : cases) {
    start_cyclic_session("");
    draw_cyclicmotion_title(c.code, 4);
    std::vector<std::string> texts = lines_with("GTX");
    ASSERT_EQ(texts.size(), 1u) << c.code;
    // The inner find gives the opening quote and the outer one the closing quote; cutting just
    // after it drops whatever fields follow the text. This relies on titles having no quote
    // inside.
    EXPECT_EQ(texts[0].substr(0, texts[0].find('"', texts[0].find('"') + 1) + 1), c.line) << c.code;
  }
}

TEST(CyclicSubMenu, FiveBoxesOfTheConstructionTopic) {
  start_cyclic_session("Enter");
  int item = 1;
  choose_cyclicmotion_task(8, item);
  std::vector<std::string> texts = lines_with("GTX t=2");
  const char* boxes[] = {"Zadání", "Bodová konstrukce", "Ponceletova konstrukce", "Výsledná křivka", "Zpět"};
  // Each text is placed at the middle of its box: with left edges at 0, 9, 29 and 54, the first
  // centre is (0 + 9) / 2 = 4.5 and the second (9 + 29) / 2 = 19.
  const float centres[] = {4.5f, 19.0f, 41.5f, 63.0f, 76.0f};
  ASSERT_EQ(texts.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(text_of(texts[i]), boxes[i]);
    EXPECT_FLOAT_EQ(points_of(texts[i])[0].x, centres[i]);
  }
}

TEST(CyclicSubMenu, KeysOfBothKinds) {
  struct Case {
    int kind;
    int start;
    const char* script;
    int expected;
  };
  // Esc selects the last box instead of returning 0 as the main menu does: 5 for kind 8, 3 for
  // kind 2. The wrap shows the number of boxes: for kind 4, Left twice from 1 passes 3 and stops
  // at 2.
  const Case cases[] = {
      {8, 1, "Esc", 5},
      {8, 1, "Left Enter", 5},
      {8, 5, "Right Enter", 1},
      {8, 2, "Right Right Enter", 4},
      {2, 1, "Esc", 3},
      {3, 3, "Right Enter", 1},
      {4, 1, "Left Left Enter", 2},
  };
  for (const Case& c : cases) {
    start_cyclic_session(c.script);
    int item = c.start;
    choose_cyclicmotion_task(c.kind, item);
    EXPECT_EQ(item, c.expected) << c.kind << ": " << c.script;
  }
}

TEST(CyclicKeyHelp, LinesThatDifferFromPlanemotion) {
  start_cyclic_session("Esc");
  show_cyclicmotion_key_help();
  std::vector<std::string> texts = lines_with("GTX t=1");
  struct Row {
    float y;
    const char* colour;
    const char* text;
  };
  // The trace doubles a quote inside a text, and text_of cuts only at the outermost quotes, so the
  // last row expects the doubled form.
  const Row rows[] = {
      {35, "1", "       - změna v zadání pohybu (polodie)"},
      {-5, "1", "       - dotykové body "},
      {-15, "4", "Enter                     "},
      {-20, "1", "       - ukončení úlohy a návrat zpět"},
      {-30, "1", "       - návrat zpět z každé úlohy a nabídky "},
      {-40, "1", "       - aktivuje lokátor jako \"\"ukazovátko\"\""},
  };
  for (const Row& r : rows) {
    // Text, height and colour must all match on one and the same line; the order in which the
    // lines were drawn does not matter.
    bool found = false;
    for (const std::string& t : texts)
      if (text_of(t) == r.text && points_of(t)[0].y == r.y && field(t, "c") == r.colour) found = true;
    EXPECT_TRUE(found) << r.text;
  }
  for (const std::string& t : texts) {
    EXPECT_NE(points_of(t)[0].y, -10.0f) << "no second Space line: " << t;
    EXPECT_NE(points_of(t)[0].y, -45.0f) << "nothing below the star line: " << t;
  }
  // Exactly one key is read, so a single key press of any kind closes the help.
  ASSERT_EQ(lines_with("GRQCH").size(), 1u);
  EXPECT_EQ(text_of(lines_with("GMSG").at(0)), "                       K o n e c   =   libovolná klávesa ");
}

}  // namespace
