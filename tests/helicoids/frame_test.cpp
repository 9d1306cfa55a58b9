// frame_test.cpp -- helicoids' main menu, key help, prompts, titles, labels, task menu and error box.
#include <gtest/gtest.h>

#include "gks.h"
#include "helicoids_frame.h"
#include "helicoids_session.h"
#include "screen.h"

namespace {

// The script only confirms the starting item, so the trace holds the menu as first drawn and ic
// comes back as it went in.
TEST(HelicoidsMainMenu, FiveBoxesWithMarginFifteen) {
  start_session("Enter");
  int ic = 1;
  choose_helicoids_topic(ic);
  EXPECT_EQ(ic, 1);
  std::vector<std::string> boxes = lines_with("GFA t=1 m=s c=15 is=1");
  ASSERT_EQ(boxes.size(), 5u);
  // The lower edges step by 31: a box height of 16 plus a gap of 15. The top box ends at 54 + 16 =
  // 70 and the bottom one starts at -70, which leaves the same 15 to the window's edges at 85 and
  // -85.
  const float lower[] = {54, 23, -8, -39, -70};
  for (int i = 0; i < 5; ++i) {
    std::vector<TracePoint> p = points_of(boxes[i]);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_FLOAT_EQ(p[0].x, -105) << i;
    // The corners are traced from the lower left one, then lower right, then upper right, so point
    // 1 gives the right edge and point 2 the top.
    EXPECT_FLOAT_EQ(p[0].y, lower[i]) << i;
    EXPECT_FLOAT_EQ(p[1].x, -5) << i;
    EXPECT_FLOAT_EQ(p[2].y, lower[i] + 16) << i;
  }
}

TEST(HelicoidsMainMenu, TextsTitleAndHint) {
  start_session("Enter");
  int ic = 1;
  choose_helicoids_topic(ic);
  std::vector<std::string> texts = lines_with("GTX t=1");
  // Three title lines come first and five item texts after them; the indexes below, i and 3 + i,
  // rely on that order.
  ASSERT_EQ(texts.size(), 8u);
  const char* title[] = {"Š  R  O  U  B  O  V  I  C  E", "Š  R  O  U  B  O  V  É", "P  L  O  C  H  Y"};
  const float title_y[] = {10, 0, -7};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(text_of(texts[i]), title[i]);
    EXPECT_EQ(field(texts[i], "c"), "4");
    EXPECT_FLOAT_EQ(points_of(texts[i])[0].x, 57.5f);
    EXPECT_FLOAT_EQ(points_of(texts[i])[0].y, title_y[i]);
  }
  const char* items[] = {"  Ú V O D", "  Šroubovice", "  Šroubová plocha přímková",
                         "  Šroubová plocha cyklická", "  K O N E C"};
  const char* colour[] = {"0", "9", "9", "9", "0"};
  const float lower[] = {54, 23, -8, -39, -70};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(text_of(texts[3 + i]), items[i]);
    EXPECT_EQ(field(texts[3 + i], "c"), colour[i]);
    EXPECT_FLOAT_EQ(points_of(texts[3 + i])[0].x, -105);
    // A text's point is 8 above the lower edge, half the box height of 16.
    EXPECT_FLOAT_EQ(points_of(texts[3 + i])[0].y, lower[i] + 8);
  }
  std::vector<std::string> hints = lines_with("GMSG");
  // The same string is written twice, first in colour 15 and then in 0, so the second falls
  // exactly on the first. A change to the hint has to reach both.
  ASSERT_EQ(hints.size(), 2u);
  EXPECT_EQ(hints[0], "GMSG c=15 \"     Šipky ↕: výběr - Enter: potvrzení\"");
  EXPECT_EQ(hints[1], "GMSG c=0 \"     Šipky ↕: výběr - Enter: potvrzení\"");
}

// The item number goes in as the starting choice and comes out as the answer. From 1, Up wraps to
// 5, Down returns to 1 and Down again gives 2; confirming item 5 answers 0, just as Esc does from
// any item tried here.
TEST(HelicoidsMainMenu, KeysWrapAndEnd) {
  struct Case {
    int start;
    const char* script;
    int expected;
  };
  const Case cases[] = {
      {1, "Up Down Down Enter", 2}, {1, "Up Enter", 0},  // item 5 ends like Esc
      {5, "Down Enter", 1},         {3, "Esc", 0},
      {4, "* Right Tab Enter", 4},  // other keys, the star too, are ignored
  };
  for (const Case& c : cases) {
    start_session(c.script);
    int ic = c.start;
    choose_helicoids_topic(ic);
    EXPECT_EQ(ic, c.expected) << c.script;
    EXPECT_TRUE(lines_of("GRQLC").empty()) << c.script;
    // Whatever the menu draws in exclusive-or mode must be drawn a second time before it returns,
    // or it would stay in the picture.
    EXPECT_TRUE(xor_left_behind(all_lines()).empty()) << c.script;
  }
}

TEST(HelicoidsKeyHelp, LinesCreditsAndOneKey) {
  // Two keys are supplied and one may be read: Esc alone closes the help, and Enter must still be
  // waiting.
  start_session("Esc Enter");
  show_helicoids_key_help();
  EXPECT_EQ(keys_read(), 1u);
  std::vector<std::string> texts = lines_with("GTX t=1");
  // 27 help texts, then three credits. The texts are compared as traced, which is why a quotation
  // mark inside one appears doubled.
  ASSERT_EQ(texts.size(), 27u + 3u);
  EXPECT_EQ(text_of(texts[0]), "O V L Á D A C Í     K L Á V E S Y ");
  EXPECT_FLOAT_EQ(points_of(texts[0])[1 - 1].y, 80);
  EXPECT_EQ(field(texts[0], "c"), "4");
  // The last key row: the star and its explanation of 43 characters, on line 28.
  EXPECT_EQ(text_of(texts[26]), "       - aktivuje lokátor jako \"\"ukazovátko\"\"");
  EXPECT_FLOAT_EQ(points_of(texts[26])[0].y, 80 - 5 * 28);
  EXPECT_EQ(field(texts[26], "c"), "1");
  for (int i = 27; i < 30; ++i) EXPECT_EQ(field(texts[i], "c"), "0") << i;
  EXPECT_FLOAT_EQ(points_of(texts[27])[0].x, -100);
  EXPECT_FLOAT_EQ(points_of(texts[28])[0].x, 35);
  EXPECT_FLOAT_EQ(points_of(texts[29])[0].y, -80);
  std::vector<std::string> closing = lines_with("GMSG");
  ASSERT_EQ(closing.size(), 1u);
  EXPECT_EQ(closing[0], "GMSG c=15 \"                       K o n e c   =   libovolná klávesa \"");
}

TEST(HelicoidsPrompt, TextsAndBlankBand) {
  struct Case {
    int number;
    const char* text;  // "" for a blank band
  };
  const Case cases[] = {
      {1, "  Šipky ↔: změna r     ↕(NUM),+/-: vo,smysl     Ins: (závity)      Enter: zpět"},
      {5, "  Šipky ↔: změna bodu s tečenou                                    Enter: zpět"},
      {6, " Šipky ↔↕,PgUp/Dn,(Tab): úsečka  ↕(NUM),+/-: vo,smysl  Ins: rovina řezu   Enter"},
      {7, " Šipky ↕: rovina řezu (hlavní rovina)              Enter/Esc: potvrzení/zrušení"},
      {11, "  Šipky ↔↕: bod tvořicí křivky -> bod řezu polorovinou <-Tab->     Enter: zpět"},
      {12, " Šipky ↔↕,PgUp/Dn,<>,Tab: kružnice   ↕(NUM),+/-: vo,smysl    Ins: řez    Enter"},
      {14, "  Šipky ↔↕: pohyb kružnice -> řez                                  Enter: zpět"},
      {0, ""},
      {15, ""},
  };
  for (const Case& c : cases) {
    start_session("");
    // Exclusive-or is switched on beforehand to show that the prompt still paints its band and
    // text in overwriting mode, traced as m=s.
    set_write_mode(6);
    show_helicoids_prompt(c.number);
    // set_write_mode returns the mode it replaces, so setting 3 here also reads what the prompt
    // left behind.
    EXPECT_EQ(set_write_mode(3), 6) << "the caller's mode comes back";
    ASSERT_EQ(lines_with("GFA t=2 m=s c=15 is=1").size(), 1u) << c.number;
    std::vector<std::string> texts = band_texts();
    if (*c.text == 0) {
      EXPECT_TRUE(texts.empty()) << c.number;
      // A blank band is still painted, as checked above, but has no text to index.
      continue;
    }
    ASSERT_EQ(texts.size(), 1u) << c.number;
    EXPECT_EQ(lines_with("GTX t=2")[0], std::string("GTX t=2 m=s c=0 at=0,2 \"") + c.text + "\"");
  }
}

TEST(HelicoidsTitle, PositionsByKind) {
  struct Case {
    int kind;
    float x;
    const char* text;
  };
  const Case cases[] = {
      {1, 0, "Š R O U B O V I C E"}, {2, 0, "PLOCHA TEČEN ŠROUBOVICE"},   {3, -5, "PŘÍMKOVÁ ŠROUBOVÁ PLOCHA"},
      {4, -60, "Z A D Á N Í"},       {5, -5, "CYKLICKÁ ŠROUBOVÁ PLOCHA"},
  };
  for (const Case& c : cases) {
    start_session("");
    draw_helicoids_title(c.kind, 10);
    std::vector<std::string> texts = lines_with("GTX t=1");
    // Even the titles that run downwards are a single GTX call with one point, not a call per
    // letter.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(text_of(texts[0]), c.text);
    EXPECT_EQ(field(texts[0], "c"), "10");
    EXPECT_FLOAT_EQ(points_of(texts[0])[0].x, c.x);
    EXPECT_FLOAT_EQ(points_of(texts[0])[0].y, 80);
  }
}

// Ink of colour 4 in a box of NDC: the footprint of a text.
int ink_in(float x0, float x1, float y0, float y1) {
  int n = 0;
  // This counts sample points 0.002 apart, not pixels, so the result depends on the box and step.
  // Callers should compare it with a loose threshold or with zero.
  for (float x = x0; x <= x1; x += 0.002f)
    for (float y = y0; y <= y1; y += 0.002f) n += gks_test_pixel(x, y) == 4;
  return n;
}

TEST(HelicoidsTitle, DownwardTitleHangsFromItsPointAndLeavesThePathNormal) {
  start_session("", 800);
  // The ground must be a colour other than 4, the one ink_in counts.
  fill_drawing_area(7);
  draw_helicoids_title(3, 4);
  // The column runs down from y = 80 on x = -5 (NDC x 0.479): ink below its point, none beside it.
  const float nx = (-5 + 120) / 240.0f, top = (0.04f + 0.96f * (80 + 85) / 170) * screen_height;
  // World y = 80 is 165/170 of the way up the window, so top is (0.04 + 0.932) = 0.972 of
  // screen_height. The lowest 0.04 lies under the window, where the band is.
  EXPECT_GT(ink_in(nx - 0.01f, nx + 0.01f, top - 0.3f, top), 40);
  // A title written to the right would leave ink here.
  EXPECT_EQ(ink_in(nx + 0.03f, nx + 0.2f, top - 0.3f, top), 0);
  // The next text runs to the right again.
  fill_drawing_area(7);
  // The refill above has removed the title's ink. No GSTXP is called before this text, so it shows
  // the path the title left set.
  GSTXCI(4);
  GTX(0, 0, "XXXXXXXXXX");
  const float my = (0.04f + 0.96f * 85 / 170) * screen_height;
  // World (0, 0) is at NDC x = 0.5 and 0.04 + 0.48 = 0.52 of the height: the row of letters must
  // lie to the right of it, with nothing hanging below.
  EXPECT_GT(ink_in(0.5f, 0.6f, my - 0.01f, my + 0.03f), 40);
  EXPECT_EQ(ink_in(0.49f, 0.51f, my - 0.2f, my - 0.03f), 0);
}

TEST(HelicoidsLabels, KindsAndClosures) {
  struct Case {
    // All the label functions take the kind (or the closure flag) and then the colour, so one
    // table can drive them.
    void (*label)(int, int);
    int kind;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {draw_ruled_kind_label, 1, {"  K O S O Ú H L Á                   "}},
      {draw_ruled_kind_label, 2, {"P R A V O Ú H L Á                   "}},
      {draw_ruled_kind_label, 7, {"P R A V O Ú H L Á                   "}},
      {draw_ruled_closure_label, 1, {"                    O T E V Ř E N Á"}},
      {draw_ruled_closure_label, 0, {"                    U Z A V Ř E N Á"}},
      {draw_cyclic_kind_label, 1, {"V I N U T Ý  S L O U P E K"}},
      {draw_cyclic_kind_label, 2, {"O S O V Á  C Y K L I C K Á"}},
      {draw_cyclic_kind_label, 3, {"A R C H I M E D O V A", "S E R P E N T I N A"}},
      {draw_cyclic_kind_label, 4, {}},
  };
  for (const Case& c : cases) {
    start_session("");
    c.label(c.kind, 10);
    std::vector<std::string> texts = lines_with("GTX t=1");
    // A kind without a label, such as cyclic 4, expects no text at all, and the loop below is then
    // skipped.
    ASSERT_EQ(texts.size(), c.texts.size()) << c.kind;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ(text_of(texts[i]), c.texts[i]);
      EXPECT_FLOAT_EQ(points_of(texts[i])[0].x, 60);
      // A second line stands 7 lower. The ruled kind and closure labels share the point (60, 80);
      // blanks at the end of one and at the start of the other keep their letters apart.
      EXPECT_FLOAT_EQ(points_of(texts[i])[0].y, i == 0 ? 80 : 73);
    }
  }
}

TEST(HelicoidsTaskMenu, BoxesKeysAndAnswers) {
  struct Case {
    int start;
    const char* script;
    int expected;
  };
  const Case cases[] = {
      {1, "Right Right Enter", 3}, {1, "Left Enter", 0},  // "Zpět" answers 0
      {5, "Right Enter", 1},       {2, "Esc", 0},        {4, "* Up Enter", 4},
  };
  for (const Case& c : cases) {
    start_session(c.script);
    int item = c.start;
    // Here the choice moves with Left and Right and wraps: 1 goes left to 5, whose answer is 0,
    // and 5 goes right to 1. Up and the star leave item 4 as it was.
    choose_helical_surface_task(item);
    EXPECT_EQ(item, c.expected) << c.script;
    EXPECT_TRUE(lines_of("GRQLC").empty());
    EXPECT_TRUE(xor_left_behind(all_lines()).empty()) << c.script;
  }
  // Only the last case's session is still in the trace, so the labels are checked once, after the
  // loop.
  std::vector<std::string> texts = band_texts();
  const char* labels[] = {"Zadání plochy", "Drátěný model", "Ř e z  1", "Ř e z  2", "Zpět"};
  const float centre[] = {9.5f, 28.5f, 45, 59, 73};
  ASSERT_EQ(texts.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(texts[i], labels[i]);
    EXPECT_FLOAT_EQ(points_of(lines_with("GTX t=2")[i])[0].x, centre[i]);
  }
}

TEST(HelicoidsErrorBox, ClearsShowsRingsAndWaits) {
  const char* messages[] = {
      "  Není zadána rovina řezu   !!!                                    Enter: zpět",
      "  Minimální délka úsečky pro řez je 10 !!!                         Enter: zpět",
      "  Minimální redukovaná výška závitu pro čelní řez : vo=5           Enter: zpět",
  };
  for (int n = 1; n <= 3; ++n) {
    // The box must wait for one key and take no more: Esc closes it and Enter stays unread.
    start_session("Esc Enter");
    show_error_box(n);
    EXPECT_EQ(keys_read(), 1u);
    std::vector<std::string> lines = all_lines();
    // The first lines are indexed next. Their order matters: the drawing area is cleared first,
    // then the band, and the message follows on the fresh band.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_TRUE(starts_with(lines[0], "GFA t=1 m=s c=7 is=1")) << lines[0];
    EXPECT_TRUE(starts_with(lines[1], "GFA t=2 m=s c=15 is=1")) << lines[1];
    EXPECT_EQ(band_texts(), std::vector<std::string>{messages[n - 1]});
    // "\r\a" on the console: the carriage return, then the bell.
    EXPECT_EQ(lines_of("CON"), std::vector<std::string>{"CON \"\\r\""});
    // One console string gives two kinds of trace line, the bell being taken out of the CON text.
    EXPECT_EQ(lines_of("BELL").size(), 1u);
    // Transformation 1 is selected again.
    GTX(0, 0, "x");
    // The message itself is traced with t=2, so the probe text is the only one that can carry t=1.
    EXPECT_EQ(lines_with("GTX t=1").size(), 1u);
  }
}

}  // namespace
