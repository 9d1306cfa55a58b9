// construction_topic_test.cpp -- the construction topic's sub-menu loop: which task it offers
// next, the titles it shows, and the whole program driven by scripted and random keys.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cyclic_session.h"
#include "geometry.h"
#include "records.h"
#include "run_cyclicmotion.h"
#include "topics.h"

namespace {

// The box the sub-menu highlights first on each call, from the left edge of that highlight.
std::vector<int> preselected_boxes() {
  const float left_edges[] = {0, 9, 29, 54, 72};
  std::vector<int> boxes;
  bool menu_open = false;
  for (const std::string& l : all_lines()) {
    if (starts_with(l, "GFA t=2 m=s c=11 is=1")) menu_open = true;  // the band filled for the menu
    if (menu_open && starts_with(l, "GFA t=2 m=x c=15")) {
      float x = points_of(l)[0].x;
      for (int b = 0; b < 5; ++b)
        if (x == left_edges[b]) boxes.push_back(b + 1);
      menu_open = false;
    }
  }
  return boxes;
}

TEST(ConstructionTopic, SubMenuWalksOnAfterASetUp) {
  // Set-up (accept, leave the poles), then Enter on each box offered.
  start_cyclic_session("Enter Enter Enter  Enter Enter  Enter Enter  Enter Enter  Enter");
  run_construction_topic();
  EXPECT_EQ(preselected_boxes(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(ConstructionTopic, SubMenuOffersTheSetUpWithoutOne) {
  start_cyclic_session("Right Enter  Right Right Enter  Left Left Enter  Left Enter");
  run_construction_topic();
  EXPECT_EQ(preselected_boxes(), (std::vector<int>{1, 1, 1, 1}));
  // Nothing was constructed: no prompt but the band menus, no set-up.
  EXPECT_TRUE(lines_with("GTX t=2 m=s c=0 at=0,2").empty());
}

TEST(ConstructionTopic, AfterAChosenTaskTheNextIsOffered) {
  // Set-up, then Poncelet directly, then the box after it.
  start_cyclic_session("Enter Enter Enter  Right Enter Enter  Esc");
  run_construction_topic();
  EXPECT_EQ(preselected_boxes(), (std::vector<int>{1, 2, 4}));
}

TEST(ConstructionTopic, TitlesFollowTheGeneratingFigure) {
  struct Case {
    const char* script;
    const char* title;
  };
  const Case cases[] = {{"Enter Enter Enter Esc", " KONSTRUKCE TRAJEKTORIE"},
                        {"Enter Tab Enter Enter Esc", " KONSTRUKCE OBÁLKY ÚSEČKY"}};
  for (const Case& c : cases) {
    start_cyclic_session(c.script);
    run_construction_topic();
    std::vector<std::string> titles = lines_with("GTX t=1 m=s c=4 at=-120,80");
    ASSERT_EQ(titles.size(), 2u) << c.script;
    EXPECT_EQ(text_of(titles[0]), " CYKLICKÝ POHYB");
    EXPECT_EQ(text_of(titles[1]), c.title);
    std::vector<std::string> erased = lines_with("GTX t=1 m=s c=7 at=-120,80");
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(text_of(erased[0]), " CYKLICKÝ POHYB");
  }
}

TEST(ConstructionTopic, SecondSetUpRedrawsTheArea) {
  start_cyclic_session("Enter Up Enter Enter  Left Enter Enter Enter  Esc");
  run_construction_topic();
  EXPECT_EQ(lines_with("GFA t=1 m=s c=7 is=1 n=4 -120,-85 120,-85 120,85 -120,85").size(), 2u);
  EXPECT_NEAR(mechanism.slot[8], 24.001f, 1e-4);  // the distance survives within the visit
}

TEST(ConstructionTopic, EntryResetsTheSlots) {
  start_cyclic_session("Enter Up Up Tab Enter Enter Esc  Esc");
  run_construction_topic();
  EXPECT_NEAR(mechanism.slot[8], 26.001f, 1e-4);
  run_construction_topic();
  EXPECT_NEAR(mechanism.slot[8], 22.001f, 1e-4);
  EXPECT_EQ(generator.slot[1], 0);
}

TEST(CyclicProgram, MenuToTopicAndBack) {
  perpendicular_min_length = 1e-9f;
  gks_test_start("Down Enter Enter Enter Enter Enter Right*3 Enter Esc  Down*4 Enter");
  run_cyclicmotion();
  EXPECT_EQ(perpendicular_min_length, 1e-5f);  // this program's threshold for tangents
  EXPECT_EQ(lines_with("GCLRWK").size(), 3u);  // two passes of the menu, and the close
  EXPECT_TRUE(gks_test_error_log().empty()) << gks_test_error_log();
  EXPECT_FALSE(gks_test_exhausted());
}

std::string random_keys(unsigned seed, int count) {
  const char* keys[] = {"Up", "Down", "Left", "Right", "Enter", "Tab", "Ins", "Space", "*",
                        "+",  "-",    "2",    "4",     "6",     "8",   "a",   "Home"};
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> pick(0, sizeof keys / sizeof *keys - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  std::string script;
  for (int k = 0; k < count; ++k) {
    script += percent(rng) == 0 ? "Esc" : keys[pick(rng)];
    script += ' ';
  }
  return script;
}

// No GKS error, no non-finite coordinate, and every exclusive-or drawing undone but the start
// position a set-up leaves for the tasks (wiped with the drawing area).
void check_random_run(unsigned seed) {
  EXPECT_TRUE(gks_test_error_log().empty()) << seed << ": " << gks_test_error_log();
  EXPECT_TRUE(trace_has_no_nan()) << seed;
  std::vector<std::vector<std::string>> passes(1);
  for (const std::string& l : all_lines()) {
    if (starts_with(l, "GCLRWK") || starts_with(l, "GFA t=1 m=s c=7 is=1 n=4 -120,-85 120,-85 120,85"))
      passes.emplace_back();
    passes.back().push_back(l);
  }
  for (const std::vector<std::string>& pass : passes) {
    std::vector<std::string> left = xor_left_behind(pass);
    EXPECT_LE(left.size(), 5u) << seed;
    for (const std::string& l : left) EXPECT_EQ(field(l, "c"), "13") << seed << ": " << l;
  }
}

// Random keys in the construction topic, entered again each time it returns, until the keys run out.
TEST(ConstructionTopic, RandomInput) {
  for (unsigned seed : {1u, 7u, 42u, 2024u}) {
    start_cyclic_session(random_keys(seed, 3000));
    int set_ups = 0;
    for (int visit = 0; visit < 500 && !gks_test_exhausted(); ++visit) run_construction_topic();
    for (const std::string& l : lines_with("GTX t=2 m=s c=0 at=0,2"))
      if (text_of(l).find("volba tvořicího bodu") != std::string::npos) ++set_ups;
    EXPECT_GT(set_ups, 10) << seed;  // the keys reach the set-up and the tasks after it
    int tasks = 0;
    for (const std::string& l : lines_with("GTX t=2 m=s c=0 at=0,2"))
      if (text_of(l).find("Šipky↔: pohyb ->") != std::string::npos) ++tasks;
    EXPECT_GT(tasks, 10) << seed;
    check_random_run(seed);
  }
}

// Random keys through the whole program: it comes back out on its own.
TEST(CyclicProgram, RandomInput) {
  for (unsigned seed : {3u, 11u}) {
    gks_test_start("Down Enter " + random_keys(seed, 1500));
    run_cyclicmotion();
    EXPECT_FALSE(gks_test_exhausted()) << seed;
    check_random_run(seed);
  }
}

}  // namespace
