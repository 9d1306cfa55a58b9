// readout_test.cpp -- the console readouts: exact texts, values too wide for their field, and the
// blanks that clear what a longer line left.
#include <gtest/gtest.h>

#include "curves_session.h"
#include "readout.h"

namespace {

TEST(Readout, CarriageReturnTextAndValuesOfWidthSix) {
  start_curves_session("");
  write_readout("a,b =", {40.0f, 30.0f});
  write_readout("p,d =", {30.0f, 10.0f});
  write_readout("p =", {2.5f});
  write_readout("a,b,d =", {40.0f, 30.0f, -7.5f});
  // "p =   2.5" is shorter than the line before it: blanks clear the rest.
  std::vector<std::string> expected = {"\\ra,b =  40.0  30.0", "\\rp,d =  30.0  10.0",
                                       "\\rp =   2.5" + std::string(8, ' '), "\\ra,b,d =  40.0  30.0  -7.5"};
  EXPECT_EQ(readouts(), expected);
}

TEST(Readout, AWideValueIsWrittenWholeAndCleanedAfter) {
  start_curves_session("");
  write_readout("a,b,d =", {30.0f, 30.0f, -660.0f});
  write_readout("a,b,d =", {40.0f, 30.0f, -1320.0f});
  write_readout("a,b,d =", {40.0f, 30.0f, 12345678.0f});
  write_readout("a,b =", {40.0f, 30.0f});
  write_readout("a,b =", {42.5f, 30.0f});
  std::vector<std::string> r = readouts();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0], "\\ra,b,d =  30.0  30.0-660.0");
  EXPECT_EQ(r[1], "\\ra,b,d =  40.0  30.0-1320.0");
  EXPECT_EQ(r[2], "\\ra,b,d =  40.0  30.012345678.0");
  EXPECT_EQ(r[3], "\\ra,b =  40.0  30.0" + std::string(12, ' '));
  EXPECT_EQ(r[4], "\\ra,b =  42.5  30.0");
  EXPECT_EQ(r[4].find('*'), std::string::npos);
}

}  // namespace
