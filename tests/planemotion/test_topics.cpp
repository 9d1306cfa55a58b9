// test_topics.cpp -- what every plane-motion topic must do alike, as tables over the topics: each
// is reached from the main menu, its set-up keeps its limits, and the Insert construction leaves
// nothing behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "conchoid.h"
#include "four_bar.h"
#include "gks.h"
#include "records.h"
#include "run_planemotion.h"
#include "test_motion_scheme_trace.h"
#include "topics.h"

namespace {

// ---- Reached from the main menu -------------------------------------------------------------
struct MenuCase {
  const char* name;
  const char* keys;  // from the main menu through the topic and back out of the program
  std::vector<std::string> texts;
};

class FromTheMainMenu : public testing::TestWithParam<MenuCase> {};

TEST_P(FromTheMainMenu, TheTopicRunsAndReturns) {
  const MenuCase& c = GetParam();
  gks_test_start(c.keys);
  run_planemotion();
  std::string trace = gks_test_trace();
  for (const std::string& text : c.texts)
    EXPECT_NE(trace.find("\"" + text + "\""), std::string::npos) << text;
  EXPECT_FALSE(gks_test_exhausted());
}

INSTANTIATE_TEST_SUITE_P(
    Topics, FromTheMainMenu,
    testing::Values(
        MenuCase{"elliptic", "Down*4 Enter Enter Enter Enter Right*3 Enter Esc Esc", {" ELIPTICKÝ POHYB"}},
        MenuCase{"crank",
                 "Down*5 Enter Enter Tab Enter Enter Right*3 Enter Esc Esc",
                 {" KLIKOVÝ MECHANISMUS", "Pohyb -> obálka úsečky"}},
        MenuCase{"centrodes", "Down*7 Enter Enter Enter Esc Esc", {" PEVNÁ POLODIE", " HYBNÁ POLODIE"}}),
    [](const testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// ---- Set-up limits --------------------------------------------------------------------------
struct SetupCase {
  const char* name;
  void (*load_defaults)();
  void (*define)();
  const char* script;
  int slot;
  float value;
  int bells;
  const char* marker_op;  // the one exclusive-or element of this kind left: the figure's marker
  const char* marker_field;
  const char* marker_value;
};

class SetupLimits : public testing::TestWithParam<SetupCase> {};

// A refused change sounds the bell and leaves the value; what stays in exclusive-or is one
// figure: the moving parts (13) and the fixed point's joint or marker (11).
TEST_P(SetupLimits, KeepItsLimits) {
  const SetupCase& t = GetParam();
  start_topic_session(t.script);
  t.load_defaults();
  t.define();
  EXPECT_FLOAT_EQ(mechanism.slot[t.slot], t.value);
  EXPECT_EQ(static_cast<int>(lines_of("BELL").size()), t.bells);
  for (const std::string& l : odd_xor(all_lines()))
    EXPECT_TRUE(field(l, "c") == "13" || field(l, "c") == "11") << l;
  EXPECT_EQ(count_if_field(odd_xor(all_lines()), t.marker_op, t.marker_field, t.marker_value), 1);
}

SetupCase four_bar(const char* name, const char* script, int slot, float value, int bells) {
  return {name, load_four_bar_defaults, define_four_bar, script, slot, value, bells, "GPM", "mk", "4"};
}
SetupCase conchoid(const char* name, const char* script, int slot, float value, int bells) {
  return {name, load_conchoid_defaults, define_conchoid_motion, script, slot, value, bells, "GFA", "c", "11"};
}

INSTANTIATE_TEST_SUITE_P(
    Topics, SetupLimits,
    testing::Values(four_bar("FourBarCrankUpTo50", "8*25 Enter", 3, 50.0f, 17),
                    four_bar("FourBarCrankDownTo5", "2*12 Enter", 3, 5.0f, 2),
                    four_bar("FourBarNoLongerCloses", "4*20 Enter", 1, -80.0f, 4),
                    four_bar("FourBarPivotsWouldMeet", "6*40 Esc", 1, 27.5f, 13),
                    four_bar("FourBarPointAlong", "Right*40 Enter", 8, 100.0f, 10),
                    four_bar("FourBarPointAcross", "Down*50 Enter", 9, -100.0f, 6),
                    four_bar("FourBarPivotLeft", "8*8 4*30 Enter", 1, -100.0f, 6),
                    conchoid("ConchoidAUpToC", "8*10 Enter", 2, 0.0f, 2),
                    conchoid("ConchoidADownToRMinusL", "2*10 Enter", 2, -70.0f, 4),
                    conchoid("ConchoidNoNegativeRadius", "- - + Esc", 8, 5.0f, 2),
                    conchoid("ConchoidAlongUpTo2_5R", "Up*10 Enter", 7, 50.0f, 4),
                    conchoid("ConchoidAlongDownToMinus4_5R", "Down*30 Enter", 7, -90.0f, 8),
                    conchoid("ConchoidAcross", "Right*30 Enter", 6, 150.0f, 0),
                    conchoid("ConchoidTabIsNoSegment", "Tab 2 Enter", 2, -45.0f, 0)),
    [](const testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

// ---- The Insert construction ----------------------------------------------------------------
struct InsertCase {
  const char* name;
  void (*run_topic)();
  const char* setup;  // set-up keys before its Enter
};

class InsertConstruction : public testing::TestWithParam<InsertCase> {};

// With the construction the picture is the one without it.
TEST_P(InsertConstruction, LeavesNothingBehind) {
  const InsertCase& c = GetParam();
  std::string head = std::string("Enter ") + c.setup + " Enter Right*6 ";
  start_topic_session(head + "Left Enter Esc");
  c.run_topic();
  std::vector<std::uint8_t> expected = picture_copy();
  start_topic_session(head + "Ins Space Left Enter Esc");
  c.run_topic();
  EXPECT_TRUE(picture_copy() == expected);
  EXPECT_NE(gks_test_trace().find("m=x c=9 lt=3"), std::string::npos) << "pole lines";
}

INSTANTIATE_TEST_SUITE_P(Topics, InsertConstruction,
                         testing::Values(InsertCase{"EllipticPoint", run_elliptic_topic, "Enter"},
                                         InsertCase{"EllipticCircle", run_elliptic_topic, "+ + + + Enter"},
                                         InsertCase{"EllipticSegment", run_elliptic_topic, "Tab Up*4 Enter"},
                                         InsertCase{"CrankPoint", run_crank_topic, "Enter"},
                                         InsertCase{"CrankSegment", run_crank_topic, "Tab Right*4 Enter"}),
                         [](const testing::TestParamInfo<InsertCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
