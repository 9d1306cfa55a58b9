// topic_driver_test.cpp -- the set-up, motion and back loop of a motion topic, on a sub-menu that
// answers from a list and routines that note their calls.
#include "topic_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "trace_reading.h"

namespace {

// The driver takes plain function pointers, which cannot carry state, so the routines share these
// variables and run() must reset them.
std::vector<std::string> calls;
std::vector<int> answers;  // the sub-menu's answers, in order
std::size_t next_answer = 0;

void load() { calls.push_back("load"); }
void setup() { calls.push_back("setup"); }
void motion() { calls.push_back("motion"); }
// Differs from the driver's starting kind 1, so the notes show which kind each menu was opened
// with.
int kind_after_setup() { return 4; }
void title(int icode, int icol) {
  calls.push_back("title " + std::to_string(icode) + " " + std::to_string(icol));
}
// item goes in as the entry to open on, noted first, and comes out as the answer. When the list is
// used up it answers 3, which ends the loop instead of letting it run on.
void choose(int kind, int& item) {
  calls.push_back("menu " + std::to_string(kind) + " at " + std::to_string(item));
  item = next_answer < answers.size() ? answers[next_answer++] : 3;
}

constexpr TopicDriver driver{12, 1, load, setup, motion, kind_after_setup, title, choose};

void run(std::vector<int> items) {
  calls.clear();
  answers = std::move(items);
  next_answer = 0;
  start_session("");
  run_topic_driver(driver);
  close_graphics();
}

// The menu proposes the next step: item 2 after a set-up, item 1 again after a motion.
TEST(TopicDriver, SetUpThenMotionThenBack) {
  run({1, 2, 3});
  EXPECT_EQ(calls, (std::vector<std::string>{"load", "title 12 4", "menu 1 at 1", "setup", "menu 4 at 2",
                                             "motion", "menu 4 at 1"}));
  EXPECT_EQ(lines_with("GFA t=1 m=s c=7 is=1 n=4 -120,-85 120,-85 120,85 -120,85").size(), 1u);
}

// An early 2 only reopens the menu, still with kind 1.
TEST(TopicDriver, NoMotionBeforeASetUp) {
  run({2, 2, 1, 1, 5});
  EXPECT_EQ(calls, (std::vector<std::string>{"load", "title 12 4", "menu 1 at 1", "menu 1 at 1",
                                             "menu 1 at 1", "setup", "menu 4 at 2", "setup", "menu 4 at 2"}));
}

// Any of these answers leaves, but loading and the title have already happened.
TEST(TopicDriver, BackAtOnce) {
  for (int back : {0, 3, 5}) {
    run({back});
    EXPECT_EQ(calls, (std::vector<std::string>{"load", "title 12 4", "menu 1 at 1"})) << back;
  }
}

}  // namespace
