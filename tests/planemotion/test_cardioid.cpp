// test_cardioid.cpp -- the cardioid motion: frame and pole against the formulas, the snapped
// offset, the set-up's two loops and limits, the envelope of the segment and the driver.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "cardioid.h"
#include "records.h"
#include "test_motion_scheme_trace.h"
#include "topics.h"

namespace {

// The points of a trace line, as numbers.
std::vector<float> points_of(const std::string& line) {
  std::vector<float> v;
  std::istringstream in(line.substr(line.find(" n=") + 1));
  std::string token;
  in >> token;
  while (in >> token && token.find('=') == std::string::npos) {
    v.push_back(std::stof(token.substr(0, token.find(','))));
    v.push_back(std::stof(token.substr(token.find(',') + 1)));
  }
  return v;
}

TEST(Cardioid, StartFrameAndPoleOfTheDefaults) {
  load_cardioid_defaults();
  CardioidFrame f{};
  place_cardioid(0.0f, mechanism.slot[7], f);
  EXPECT_FLOAT_EQ(f.tx, 20.0f);
  EXPECT_FLOAT_EQ(f.ty, 15.0f);
  EXPECT_FLOAT_EQ(f.fx, -20.0f);  // O = (A_x, C_y + r)
  EXPECT_FLOAT_EQ(f.fy, 15.0f);
  EXPECT_FLOAT_EQ(f.gx, -20.0f);
  EXPECT_FLOAT_EQ(f.gy, 25.0f);
  int iok = 0;
  float px = 0, py = 0;
  cardioid_pole(iok, px, py, 0.0f);
  EXPECT_GT(iok, 0);
  EXPECT_NEAR(px, 20.0f, 1e-4);
  EXPECT_NEAR(py, -35.0f, 1e-4);
}

struct Offsets {
  float x, y;
};
class CardioidPositions : public testing::TestWithParam<Offsets> {};

// T = C + r (s, c); F = T + ((A - T).t) t with t = (-c, s); G = F + y (s, c) + x (c, -s); the pole
// is A + l t on the line C + m (s, c).
TEST_P(CardioidPositions, FollowTheFrameFormulas) {
  load_cardioid_defaults();
  mechanism.slot[6] = GetParam().x;
  mechanism.slot[7] = GetParam().y;
  for (int k : {7, 50, 123, -30, 260}) {
    double th = k * 2 * std::numbers::pi / 200, s = std::sin(th), c = std::cos(th);
    double tx = 20 + 10 * s, ty = 5 + 10 * c;
    double along = (-20 - tx) * -c + (-35 - ty) * s;
    double fx = tx - along * c, fy = ty + along * s;
    double gx = fx + GetParam().y * s + GetParam().x * c;
    double gy = fy + GetParam().y * c - GetParam().x * s;
    CardioidFrame f{};
    place_cardioid(static_cast<float>(th), GetParam().y, f);
    EXPECT_NEAR(f.gx, gx, 2e-3) << k;
    EXPECT_NEAR(f.gy, gy, 2e-3) << k;
    // A + l (-c, s) = C + m (s, c): solve the 2 x 2 system.
    double det = c * c + s * s;  // of the matrix (-c -s; s -c)
    double rx = 20 - -20, ry = 5 - -35;
    double l = (rx * -c - -s * ry) / det;
    int iok = 0;
    float px = 0, py = 0;
    cardioid_pole(iok, px, py, static_cast<float>(th));
    ASSERT_GT(iok, 0);
    EXPECT_NEAR(px, -20 + l * -c, 2e-3) << k;
    EXPECT_NEAR(py, -35 + l * s, 2e-3) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Points, CardioidPositions,
                         testing::Values(Offsets{0, 10}, Offsets{10, -20}, Offsets{-65, 65}));

TEST(Cardioid, OffsetNearTheCuspIsSnappedForTheMotion) {
  load_cardioid_defaults();
  float d_minus_r = 40.0f * std::sqrt(2.0f) - 10.0f;
  for (float y : {45.0f, 47.5f}) {
    mechanism.slot[7] = y;
    EXPECT_NEAR(cardioid_motion_offset(), d_minus_r, 1e-4) << y;
  }
  mechanism.slot[7] = 42.5f;
  EXPECT_FLOAT_EQ(cardioid_motion_offset(), 42.5f);
  mechanism.slot[6] = 2.5f;
  mechanism.slot[7] = 45.0f;
  EXPECT_FLOAT_EQ(cardioid_motion_offset(), 45.0f);
}

TEST(CardioidMotion, SnappedOffsetIsUsedAndRestored) {
  start_topic_session("Right Enter");
  load_cardioid_defaults();
  mechanism.slot[7] = 45.0f;
  animate_cardioid_motion();
  EXPECT_FLOAT_EQ(mechanism.slot[7], 45.0f);
  std::vector<std::string> trajectory;
  for (const std::string& l : lines_of("GPL"))
    if (field(l, "m") == "s" && field(l, "c") == "4") trajectory.push_back(l);
  ASSERT_EQ(trajectory.size(), 1u);
  std::vector<float> p = points_of(trajectory[0]);
  EXPECT_NEAR(p[0], -20.0f, 1e-3);
  EXPECT_NEAR(p[1], 15.0f + 40.0f * std::sqrt(2.0f) - 10.0f, 1e-3);
}

struct SetupCase {
  const char* script;
  float x, y;  // generating point
  float half;  // segment's half length
  int kind;    // generator slot 1 after the set-up
  int bells;
  int joints;    // G's joint left drawn (1) or not
  int segments;  // the segment left drawn
};
class CardioidSetup : public testing::TestWithParam<SetupCase> {};

TEST_P(CardioidSetup, LoopsLimitsAndWhatStaysDrawn) {
  const SetupCase& t = GetParam();
  start_topic_session(t.script);
  load_cardioid_defaults();
  generator.slot[1] = 1;  // every set-up starts with the point
  define_cardioid_motion();
  EXPECT_FLOAT_EQ(mechanism.slot[6], t.x);
  EXPECT_FLOAT_EQ(mechanism.slot[7], t.y);
  EXPECT_FLOAT_EQ(segment.slot[1], t.half);
  EXPECT_EQ(generator.slot[1], t.kind);
  EXPECT_EQ(static_cast<int>(lines_of("BELL").size()), t.bells);
  std::vector<std::string> odd = odd_xor(all_lines());
  EXPECT_EQ(count_if_field(odd, "GFA", "c", "13"), t.joints);
  EXPECT_EQ(count_if_field(odd, "GPL", "c", "5"), t.segments);
}

INSTANTIATE_TEST_SUITE_P(Keys, CardioidSetup,
                         testing::Values(SetupCase{"Enter", 0, 10, 50, 0, 0, 1, 0},
                                         SetupCase{"Right*30 Enter", 65, 10, 50, 0, 4, 1, 0},
                                         SetupCase{"Up*30 Down Enter", 0, 62.5f, 50, 0, 8, 1, 0},
                                         SetupCase{"Tab Enter", 0, 10, 50, 1, 0, 1, 1},
                                         SetupCase{"Tab Tab Enter", 0, 10, 50, 0, 0, 1, 0},
                                         SetupCase{"Tab Tab Tab Esc", 0, 10, 50, 1, 0, 1, 1},
                                         SetupCase{"Tab Tab Left Tab Enter", -2.5f, 10, 50, 1, 0, 1, 1},
                                         SetupCase{"Tab Left*19 Enter", 0, 10, 2.5f, 1, 0, 1, 1},
                                         SetupCase{"Tab Left*20 Enter", 0, 10, 0, 0, 0, 1, 1}));

TEST(CardioidSetup, SegmentAngleInFiveDegreeSteps) {
  start_topic_session("Tab Up*9 Enter");
  load_cardioid_defaults();
  define_cardioid_motion();
  EXPECT_NEAR(segment.slot[2], std::numbers::pi / 4, 1e-5);
}

// Envelope of the segment: the family while the contact points are off, then the contact
// points; only the first pause sets the step; the last segment drawn is that of step 4.
TEST(CardioidMotion, EnvelopeOfTheSegment) {
  start_topic_session("Right*2 Space Right Ins Right Left Enter");
  load_cardioid_defaults();
  generator.slot[1] = 1;
  animate_cardioid_motion();
  std::vector<std::string> lines = all_lines();
  int family = 0;
  for (const std::string& l : lines_of("GPL"))
    if (field(l, "m") == "s" && field(l, "c") == "15") ++family;
  EXPECT_EQ(family, 2);
  std::vector<std::string> odd = odd_xor(lines);
  for (const std::string& l : odd) EXPECT_TRUE(field(l, "c") == "13" || field(l, "c") == "5") << l;
  ASSERT_EQ(count_if_field(odd, "GPL", "c", "5"), 1);
  CardioidFrame f{};
  place_cardioid(4 * 8.0f * std::atan(1.0f) / 200, mechanism.slot[7], f);
  for (const std::string& l : odd) {
    if (field(l, "c") != "5") continue;
    std::vector<float> p = points_of(l);
    EXPECT_NEAR(p[0], f.s1x, 1e-3);
    EXPECT_NEAR(p[1], f.s1y, 1e-3);
    EXPECT_NEAR(p[2], f.s2x, 1e-3);
    EXPECT_NEAR(p[3], f.s2y, 1e-3);
  }
  EXPECT_EQ(count_if_field(lines, "GFA", "c", "2"), 2);  // the pole's joint: drawn, erased
}

TEST(CardioidMotion, InsertPromptForThePoint) {
  start_topic_session("Ins Left Right Enter");
  load_cardioid_defaults();
  animate_cardioid_motion();
  std::string trace = gks_test_trace();
  EXPECT_NE(trace.find("\" Ins: konstrukce tečny \""), std::string::npos);
  for (const std::string& l : odd_xor(all_lines())) EXPECT_EQ(field(l, "c"), "13") << l;
  // The first pause key decides: one step to the left.
  EXPECT_EQ(count_if_field(lines_of("GPL"), "GPL", "c", "4"), 1);
}

TEST(CardioidTopic, SegmentEnvelopeEntryAfterASegmentSetUp) {
  start_topic_session("Enter Tab Enter Esc");
  run_cardioid_topic();
  EXPECT_EQ(generator.slot[1], 1);
  EXPECT_NE(gks_test_trace().find("obálka úsečky"), std::string::npos);
}

}  // namespace
