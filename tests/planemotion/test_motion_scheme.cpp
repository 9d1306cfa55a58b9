// test_motion_scheme.cpp -- the shared motion scheme: a construction through the pole leaves the
// picture exactly as it was, in every topic and kind; construction lines of no length are left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cardioid.h"
#include "conchoid.h"
#include "four_bar.h"
#include "motion_scheme.h"
#include "records.h"
#include "test_motion_scheme_trace.h"

namespace {

struct Case {
  const char* name;
  void (*prepare)();
  void (*motion)();
  const char* keys;  // keys before the construction
};

void four_bar() { load_four_bar_defaults(); }
void conchoid_q_at_a() {
  load_conchoid_defaults();
  mechanism.slot[2] = -20.0f;
  mechanism.slot[7] = 0.0f;
}
void conchoid_circle() {
  load_conchoid_defaults();
  mechanism.slot[8] = 15.0f;
}
void cardioid_point() { load_cardioid_defaults(); }
void cardioid_segment() {
  load_cardioid_defaults();
  generator.slot[1] = 1;
}

std::vector<std::uint8_t> picture_after(const Case& c, const std::string& keys) {
  start_topic_session(keys);
  c.prepare();
  c.motion();
  int w = 0, h = 0;
  const std::uint8_t* p = gks_test_picture(w, h);
  return std::vector<std::uint8_t>(p, p + static_cast<std::size_t>(w) * h);
}

class ConstructionThroughThePole : public testing::TestWithParam<Case> {};

// Pause keys that do not move the mechanism: afterwards the picture is the one without the
// construction, pixel for pixel. (A family of segments without its contact points is left out:
// the pass of the construction adds its position to the family, as every pass does; the
// conchoid draws its last position into the family on leaving anyway.)
TEST_P(ConstructionThroughThePole, LeavesThePictureAsItWas) {
  const Case& c = GetParam();
  std::string keys = c.keys;
  std::vector<std::uint8_t> with = picture_after(c, keys + " Ins Space Space Enter");
  std::vector<std::uint8_t> without = picture_after(c, keys + " Enter");
  ASSERT_EQ(with.size(), without.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < with.size(); ++i) differing += with[i] != without[i];
  EXPECT_EQ(differing, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Topics, ConstructionThroughThePole,
    testing::Values(Case{"four_bar", four_bar, animate_four_bar, "Right*3"},
                    Case{"four_bar_poles", four_bar, animate_four_bar, "Right*3 Space Right"},
                    Case{"conchoid_q_at_a", conchoid_q_at_a, animate_conchoid_motion, "Right*50"},
                    Case{"conchoid_q_at_a_back", conchoid_q_at_a, animate_conchoid_motion, "Left*150"},
                    Case{"conchoid_circle", conchoid_circle, animate_conchoid_motion, "Right*7"},
                    Case{"conchoid_contacts", conchoid_circle, animate_conchoid_motion,
                         "Right*7 Space Right"},
                    Case{"cardioid_point", cardioid_point, animate_cardioid_motion, "Right*9"},
                    Case{"cardioid_contacts", cardioid_segment, animate_cardioid_motion, "Right*9 Space"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(MotionScheme, PoleLinesOfNoLengthAreLeftOut) {
  SchemePosition p{};
  clear_pole_lines(p);
  add_pole_line(p, 1, 2, 1, 2);
  add_pole_line(p, 1, 2, 3, 4);
  for (int i = 0; i < 6; ++i) add_pole_line(p, 0, 0, 1, i);
  EXPECT_EQ(p.line_count, max_pole_lines);
  EXPECT_FLOAT_EQ(p.lx2[0], 3.0f);
  EXPECT_TRUE(p.construct);
  EXPECT_EQ(p.pole_iok, 0);
}

}  // namespace
