// errors_test.cpp -- a faulty call has no effect and writes one line to the error file.
#include <cmath>
#include <fstream>
#include <limits>

#include "kit_session.h"

namespace {

using namespace kit;

// Stream buffer iterators skip no whitespace, so line ends survive for the exact comparison with
// the log. A file that cannot be opened reads as empty.
std::string error_file_text() {
  std::ifstream in(error_file_path());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The same refusal is checked in three places: the log's text, the error file, which must match
// the log exactly, and the trace, where an ERROR line stands in place of the GFA line.
TEST_F(Kit, FillAreaOfTwoPointsDrawsNothingAndLogsOneLine) {
  GSFAIS(1);
  GSFACI(4);
  auto before = picture_copy();
  fill_area({-50, -50, 50, 50});
  EXPECT_EQ(picture_copy(), before);
  auto log = split_lines(gks_test_error_log());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("100"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("GFA"), std::string::npos) << log[0];
  EXPECT_EQ(error_file_text(), gks_test_error_log());
  EXPECT_EQ(trace_lines(), std::vector<std::string>{"ERROR n=100 GFA"});
}

// The bad value is put in x for some calls and in y for others, and GPM gets it in both, so
// checking one coordinate alone would not pass. The lambdas capture nothing, which lets them be
// stored as plain function pointers.
TEST(Errors, NonFiniteCoordinatesAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    void (*draw)(float bad);
  } cases[] = {
      {"GPL",
       [](float bad) {
         polyline({0, 0, bad, 10});
       }},
      {"GPM",
       [](float bad) {
         float x[] = {5, bad}, y[] = {bad, 5};
         GPM(2, x, y);
       }},
      {"GFA",
       [](float bad) {
         fill_area({0, 0, 30, 0, 30, bad});
       }},
      {"GTX", [](float bad) { GTX(bad, 0, "A"); }},
      {"GGDP", [](float bad) { draw_gdp_circle(0, bad, 10); }},
  };
  for (const Case& c : cases)
    for (float bad : {nan, inf, -inf}) {
      SCOPED_TRACE(std::string(c.name) + " with " + std::to_string(bad));
      // Each of the 15 combinations gets its own session, because the counts below expect exactly
      // one error in the log and one line in the trace.
      open_kit("");
      GSFAIS(1);
      auto before = picture_copy();
      c.draw(bad);
      EXPECT_EQ(picture_copy(), before);
      EXPECT_EQ(split_lines(gks_test_error_log()).size(), 1u);
      auto lines = trace_lines();
      ASSERT_EQ(lines.size(), 1u);
      // rfind with position 0 matches only at the start of the line. The error number is left open
      // here.
      EXPECT_EQ(lines[0].rfind("ERROR ", 0), 0u) << lines[0];
      EXPECT_NE(lines[0].find(c.name), std::string::npos) << lines[0];
      close_kit();
    }
}

// Without an active workstation nothing is drawn and each call is one error line.
TEST(Errors, DrawingBeforeActivationHasNoEffect) {
  // The session is opened by hand to stop just before GACWK.
  gks_test_start("", 640);
  open_error_file(error_unit, error_file_path());
  GOPKS(error_unit, -1);
  GOPWK(wk, 1, 1);
  auto before = picture_copy();
  polyline({-1, -1, 1, 1});
  GTX(0, 0, "A");
  EXPECT_EQ(picture_copy(), before);
  EXPECT_EQ(split_lines(gks_test_error_log()).size(), 2u);
  EXPECT_EQ(trace_lines(), (std::vector<std::string>{"ERROR n=5 GPL", "ERROR n=5 GTX"}));
  GACWK(wk);
  polyline({-1, -1, 1, 1});
  // The filter goes by how a line begins, so the earlier "ERROR n=5 GPL" is not counted.
  EXPECT_EQ(trace_lines("GPL").size(), 1u);
  close_kit();
}

// Valid values other than the defaults come first, so the GPL line tells keeping from resetting or
// clamping: colour 16 clamped to 15 would show c=15 instead of c=4.
TEST_F(Kit, InvalidAttributeKeepsThePreviousOne) {
  GSPLCI(4);
  GSPLCI(16);
  GSLN(2);
  GSLN(7);
  polyline({0, 0, 10, 10});
  auto gpl = trace_lines("GPL");
  ASSERT_EQ(gpl.size(), 1u);
  EXPECT_EQ(gpl[0], "GPL t=1 m=s c=4 lt=2 n=2 0,0 10,10");
  EXPECT_EQ(trace_lines("ERROR"), (std::vector<std::string>{"ERROR n=93 GSPLCI", "ERROR n=63 GSLN"}));
}

}  // namespace
