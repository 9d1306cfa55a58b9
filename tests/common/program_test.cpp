// program_test.cpp -- the shared main loop on a program record of its own: the topics by menu item,
// the colour table, the workstation clears, the hooks and the menu reopening on the last choice.
#include "program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gks.h"
#include "screen.h"
#include "trace_reading.h"

namespace {

constexpr MenuItem items[] = {{" help", 0}, {" topic", 9}, {" empty", 9}, {" end", 0}};
constexpr CourseTitleLine course[] = {{"TITLE", 0}};
constexpr MainMenu menu{items, 10, 100, course, "hint", false};

// What the routines of the record saw, in order.
std::vector<std::string> events;

void help_topic() { events.push_back("help"); }
void second_topic() {
  events.push_back("topic");
  float x[] = {0, 10}, y[] = {0, 10};
  GPL(2, x, y);  // a mark of the topic in the trace
}
void on_choice(int ic) { events.push_back("choice " + std::to_string(ic)); }
void on_start() { events.push_back("start, " + std::to_string(all_lines().size()) + " lines traced"); }

constexpr TopicRoutine topics[] = {help_topic, second_topic, nullptr};

const Program plain{menu, topics, false, true, nullptr, nullptr};
const Program coloured{menu, topics, true, true, nullptr, nullptr};
const Program cleared_once{menu, topics, false, false, nullptr, nullptr};
const Program hooked{menu, topics, false, true, on_choice, on_start};

// The item highlighted at each key request of the main menu.
std::vector<int> highlights_seen() {
  std::vector<int> seen;
  std::vector<std::string> lines = all_lines();
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (!starts_with(lines[i], "GFA t=1 m=x c=3 ") || !starts_with(lines[i + 1], "GRQCH")) continue;
    seen.push_back(static_cast<int>((85 - line_points(lines[i]).at(0).y) / 40 + 0.5));
  }
  return seen;
}

// GCLRWK lines before each main menu (before each fill of the drawing area in 7).
std::vector<int> clears_before_menus() {
  std::vector<int> out;
  int clears = 0;
  for (const std::string& l : all_lines()) {
    if (l == "GCLRWK") ++clears;
    if (l == "GFA t=1 m=s c=7 is=1 n=4 -120,-85 120,-85 120,85 -120,85") out.push_back(clears), clears = 0;
  }
  return out;
}

void run(const Program& program, const char* keys) {
  events.clear();
  gks_test_start(keys);
  run_program(program);
}

TEST(RunProgram, RunsTheTopicOfEachItemAndReopensOnIt) {
  run(plain, "Down Enter Enter Up Enter Esc");
  EXPECT_EQ(events, (std::vector<std::string>{"topic", "topic", "help"}));
  EXPECT_EQ(highlights_seen(), (std::vector<int>{1, 2, 2, 2, 1, 1}));
  EXPECT_EQ(lines_with("GPL t=1 m=s").size(), 2u);
  EXPECT_FALSE(gks_test_exhausted());
}

TEST(RunProgram, TheLastItemAndEscEnd) {
  struct Case {
    const char* keys;
    std::size_t requests;
  };
  for (const Case& c : {Case{"Up Enter", 2}, Case{"Esc", 1}, Case{"Down Down Down Enter", 4}}) {
    run(plain, c.keys);
    EXPECT_TRUE(events.empty()) << c.keys;
    EXPECT_EQ(lines_of("GRQCH").size(), c.requests) << c.keys;
    EXPECT_FALSE(gks_test_exhausted()) << c.keys;
  }
}

TEST(RunProgram, ANullTopicReturnsToTheMenuAtOnce) {
  run(hooked, "Down Down Enter Enter Esc");
  EXPECT_EQ(events, (std::vector<std::string>{"start, 0 lines traced", "choice 3", "choice 3"}));
  EXPECT_EQ(highlights_seen(), (std::vector<int>{1, 2, 3, 3, 3}));
}

TEST(RunProgram, OnChoiceRunsBeforeTheTopicOnStartBeforeTheGraphics) {
  run(hooked, "Enter Esc Down Enter Esc");  // the help topic reads no key here: Esc leaves the menu
  EXPECT_EQ(events, (std::vector<std::string>{"start, 0 lines traced", "choice 1", "help"}));
  run(hooked, "Down Enter Up Enter Esc");
  EXPECT_EQ(events,
            (std::vector<std::string>{"start, 0 lines traced", "choice 2", "topic", "choice 1", "help"}));
}

TEST(RunProgram, ColourTableFilledOrLeftAlone) {
  colours = Colours{};
  run(plain, "Esc");
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(colours.slot[i], 0) << i;
  run(coloured, "Esc");
  const int expected[9] = {0, 7, 4, 15, 10, 12, 9, 14, 5};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(colours.slot[i], expected[i]) << i;
}

TEST(RunProgram, WorkstationClearedEveryPassOrOnce) {
  run(plain, "Down Enter Enter Esc");
  EXPECT_EQ(clears_before_menus(), (std::vector<int>{1, 1, 1}));
  run(cleared_once, "Down Enter Enter Esc");
  EXPECT_EQ(clears_before_menus(), (std::vector<int>{1, 0, 0}));
  EXPECT_EQ(events, (std::vector<std::string>{"topic", "topic"}));
}

}  // namespace
