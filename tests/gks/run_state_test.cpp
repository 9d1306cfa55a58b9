// run_state_test.cpp -- the kit's state in one record: GOPKS and GCLKS start the state lists again
// and keep the run's own state; the test start resets both.
#include "kit_session.h"

namespace {

using namespace kit;

TEST(RunState, ClosingAndReopeningGksKeepsTheRunsOwnState) {
  open_kit("Esc");
  GSCHM(wk, 2, 1, 1);
  int stat = -9, choice = -9;
  for (int i = 0; i < 3; ++i) GRQCH(wk, 1, stat, choice);  // Esc, then two answers after the end
  GSPLCI(5);
  GDAWK(wk);
  GCLWK(wk);
  GCLKS();
  GOPKS(error_unit, -1);
  EXPECT_EQ(gks::state().linetype, 1);
  EXPECT_EQ(gks::state().line_colour, 1);  // the state lists start again
  EXPECT_EQ(gks::state().error_unit, error_unit);
  const gks::RunState& run = gks::state().run;
  EXPECT_EQ(run.choice_mode[2], 1);
  EXPECT_EQ(run.exhausted_answers, 2);
  EXPECT_TRUE(run.session_started);
  EXPECT_TRUE(run.trace_capture);
  EXPECT_NE(gks_test_trace().find("GRQCH st=0 k=-1"), std::string::npos);
  GCLKS();
  close_error_file(error_unit);
  std::remove(error_file_path().c_str());

  gks_test_start("");
  EXPECT_EQ(gks::state().run.choice_mode[2], 0);
  EXPECT_EQ(gks::state().run.exhausted_answers, 0);
  EXPECT_FALSE(gks::state().run.session_started);
  EXPECT_EQ(gks_test_trace(), "");
}

}  // namespace
