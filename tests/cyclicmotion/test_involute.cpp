// test_involute.cpp -- the involute motion: set-up limits and the segment loop, steps per quarter
// turn, the generating point and the pole at chosen steps, the cusp of the involute, the line's
// dotted extension, the segment's angle to the line, and the exclusive-or balance.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "involute.h"
#include "records.h"
#include "test_cyclic_motion_session.h"

namespace {

void run_involute(const std::string& setup, const std::string& motion) {
  static constexpr RollingTopic topic{"involute", load_involute_defaults, define_involute_motion,
                                      animate_involute_motion};
  run_rolling(topic, setup, motion);
}

// G at rolling angle t, in double precision, for the base circle about (0, 20 - r).
TracePoint expected_g(double t, double r, double h) {
  double kx = r * std::sin(t);
  double ky = 20 - r + r * std::cos(t);
  double ox = kx - r * t * std::cos(t);
  double oy = ky + r * t * std::sin(t);
  return {static_cast<float>(ox + h * std::sin(t)), static_cast<float>(oy + h * std::cos(t))};
}

double step_angle(int k, int n) { return 0.0001 + k * (std::numbers::pi / 2 / n); }

TEST(InvoluteMotion, SetupLimits) {
  struct Case {
    const char* keys;
    float r, h, radius, half, angle;
    int kind;
  };
  const Case cases[] = {
      {"Enter", 20, 10, 0, 50, 0, 0},
      {"8*6 Enter", 30, 10, 0, 50, 0, 0},
      {"2*9 Esc", 2.5f, 10, 0, 50, 0, 0},
      {"Down*8 Enter", 20, -10, 0, 50, 0, 0},  // below the line too
      {"Left Right Up Enter", 20, 12.5f, 0, 50, 0, 0},
      {"+ + - - - Enter", 20, 10, 0, 50, 0, 0},
      {"+*2 Enter", 20, 10, 5, 50, 0, 0},
      {"+*2 Tab Right*2 Up*3 Enter", 20, 10, 0, 55, 3 * 0.08726646f, 1},
      {"Tab Left*25 Enter", 20, 10, 0, 0, 0, 0},  // no segment left: a point
      {"Tab Down Tab Enter", 20, 10, 0, 50, -0.08726646f, 0},
  };
  for (const Case& c : cases) {
    start_cyclic_session(c.keys);
    load_involute_defaults();
    define_involute_motion();
    EXPECT_FLOAT_EQ(mechanism.slot[3], c.r) << c.keys;
    EXPECT_FLOAT_EQ(mechanism.slot[2], 20 - c.r) << c.keys;  // the top of the circle on the line
    EXPECT_FLOAT_EQ(mechanism.slot[5], c.h) << c.keys;
    EXPECT_FLOAT_EQ(mechanism.slot[6], c.radius) << c.keys;
    EXPECT_FLOAT_EQ(mechanism.slot[7], c.half) << c.keys;
    EXPECT_NEAR(mechanism.slot[8], c.angle, 1e-6) << c.keys;
    EXPECT_EQ(generator.slot[1], c.kind) << c.keys;
    EXPECT_FALSE(gks_test_exhausted()) << c.keys;
  }
}

TEST(InvoluteMotion, SetupRedrawsOnlyWhatChanged) {
  struct Case {
    const char* keys;
    int base;  // base circle outlines drawn (the first drawing, then twice a change)
    int generator_joints;
  };
  const Case cases[] = {{"Enter", 1, 1},
                        {"8 Enter", 3, 1},
                        {"Up Enter", 1, 3},
                        {"Left Right Enter", 1, 1},
                        {"+ 2 Enter", 3, 3}};
  for (const Case& c : cases) {
    start_cyclic_session(c.keys);
    load_involute_defaults();
    define_involute_motion();
    EXPECT_EQ(static_cast<int>(lines_with("GPL t=1 m=x c=11 lt=1 n=41").size()), c.base) << c.keys;
    EXPECT_EQ(static_cast<int>(lines_with("GFA t=1 m=x c=13 is=0 n=12").size()), c.generator_joints)
        << c.keys;
    // The rolling line once, in Colours(4), in overwrite mode.
    EXPECT_EQ(lines_with("GPL t=1 m=s c=10 lt=1 n=2 -80,20 80,20").size(), 1u) << c.keys;
  }
  // The segment loop: its prompt, the segment in colour 2 over the background, and back.
  start_cyclic_session("Tab Up Tab Enter");
  load_involute_defaults();
  define_involute_motion();
  std::vector<std::string> p = prompts();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[1], " Šipky↔↕: tvořicí úsečka        Tab: zrušit obálku úsečky     Enter: potvrzení ");
  EXPECT_EQ(p[2], p[0]);
  EXPECT_EQ(lines_with("GPL t=1 m=x c=5 lt=1 n=2 -50,30 50,30").size(), 2u);
  std::vector<std::string> left = xor_left_behind(all_lines());
  EXPECT_EQ(left.size(), 5u);  // base circle with dots, its centre, the perpendicular, G's joint
}

TEST(InvoluteMotion, GeneratingPointAtChosenSteps) {
  run_involute("Enter", "Right*30 Left*40 Enter");
  std::vector<TracePoint> ends = trajectory_ends();
  ASSERT_EQ(ends.size(), 70u);
  int n = 23;
  for (int k : {1, 10, 23, 30}) {
    TracePoint g = expected_g(step_angle(k, n), 20, 10);
    EXPECT_NEAR(ends[k - 1].x, g.x, 5e-4) << k;
    EXPECT_NEAR(ends[k - 1].y, g.y, 5e-4) << k;
  }
  TracePoint back = expected_g(step_angle(-10, n), 20, 10);  // no range: on past the start
  EXPECT_NEAR(ends[69].x, back.x, 5e-4);
  EXPECT_NEAR(ends[69].y, back.y, 5e-4);
  std::vector<std::vector<TracePoint>> pieces = points_with("GPL t=1 m=s c=4 lt=1 n=2 ");
  EXPECT_FLOAT_EQ(pieces[0][0].x, 0.0f);  // the pen starts above the first contact point
  EXPECT_FLOAT_EQ(pieces[0][0].y, 30.0f);
}

TEST(InvoluteMotion, PoleIsTheContactPointAndTheTangentIsPerpendicular) {
  for (int k : {5, 19, -12}) {
    std::string dir = k > 0 ? "Right*" : "Left*";
    // Any key closes the pauses; Enter there takes no step, so the last line drawn is this one.
    run_involute("Enter", dir + std::to_string(std::abs(k)) + " Ins Enter Enter Enter");
    double t = step_angle(k, 23);
    std::vector<TracePoint> pole = joints(magenta);
    ASSERT_EQ(pole.size(), 2u);
    EXPECT_NEAR(pole[0].x, 20 * std::sin(t), 1e-3) << k;
    EXPECT_NEAR(pole[0].y, 20 * std::cos(t), 1e-3) << k;
    // The rolling line touches the base circle there: the pole on the line, the radius across it.
    std::vector<TracePoint> line;
    for (const auto& v : points_with("GPL t=1 m=x c=13 lt=1 n=2 "))
      if (std::abs(dist(v[0], v[1]) - 160.0f) < 1e-2f) line = v;
    ASSERT_EQ(line.size(), 2u) << k;
    float lx = line[1].x - line[0].x, ly = line[1].y - line[0].y;
    float cross = (pole[0].x - line[0].x) * ly - (pole[0].y - line[0].y) * lx;
    EXPECT_NEAR(cross / std::hypot(lx, ly), 0.0f, 2e-3f) << k;
    EXPECT_NEAR((pole[0].x * lx + pole[0].y * ly) / 20 / std::hypot(lx, ly), 0.0f, 1e-5f) << k;
    auto normal = points_with("GPL t=1 m=x c=9 lt=3 n=2 ");
    auto tangent = points_with("GPL t=1 m=x c=14 lt=1 n=2 ");
    ASSERT_EQ(normal.size(), 2u);
    ASSERT_EQ(tangent.size(), 2u);
    TracePoint g = expected_g(t, 20, 10);
    EXPECT_NEAR(normal[0][1].x, g.x, 1e-3);
    EXPECT_NEAR(normal[0][1].y, g.y, 1e-3);
    float nx = g.x - pole[0].x, ny = g.y - pole[0].y;
    float tx = tangent[0][1].x - tangent[0][0].x, ty = tangent[0][1].y - tangent[0][0].y;
    EXPECT_NEAR((nx * tx + ny * ty) / std::hypot(nx, ny) / std::hypot(tx, ty), 0.0, 1e-5) << k;
    EXPECT_EQ(construction_left_behind(), 0);
    EXPECT_EQ(trajectory_ends().size(), static_cast<std::size_t>(std::abs(k)));
  }
}

TEST(InvoluteMotion, CuspWhereThePointLiesOnTheLine) {
  run_involute("Down*4 Enter", "Right*6 Left*12 Enter");  // h = 0: an involute of the base circle
  ASSERT_EQ(involute_quarter_steps(), 15);
  RollingPosition p{};
  involute_position(0.0001f, p);
  EXPECT_NEAR(dist({p.gx, p.gy}, {p.px, p.py}), 0.0f, 0.01f);  // G at the pole: the cusp
  // Both branches rise from the cusp at (0, 20), mirror images of each other.
  std::vector<TracePoint> e = trajectory_ends();
  ASSERT_EQ(e.size(), 18u);
  for (int k = 1; k <= 6; ++k) {
    TracePoint right = e[k - 1];
    TracePoint left = e[6 + 5 + k];  // after 6 back to the start, then k to the left
    EXPECT_NEAR(right.x, -left.x, 2e-3) << k;
    EXPECT_NEAR(right.y, left.y, 2e-3) << k;
    EXPECT_GT(right.y, 20.0f - 1e-3f) << k;
  }
}

TEST(InvoluteMotion, DottedExtensionOnceTheLineHasRolledPastItsEnd) {
  // r |t| > 80 from t = 4, step 59 of 23 per quarter turn.
  for (int k : {58, 59, 64, -60}) {
    std::string dir = k > 0 ? "Right*" : "Left*";
    run_involute("Enter", dir + std::to_string(std::abs(k)) + " Enter");
    auto chunks = chunks_by_key(all_lines());
    int dotted = 0;
    TracePoint end{};
    for (const std::string& l : chunks[chunks.size() - 2])  // the last position
      if (starts_with(l, "GPL t=1 m=x c=13 lt=3")) ++dotted, end = points_of(l)[1];
    EXPECT_EQ(dotted, k == 58 ? 0 : (k == 59 ? 1 : 2)) << k;  // 59: drawn; later: erased and drawn
    if (k == 58) continue;
    double t = step_angle(k, 23);
    EXPECT_NEAR(end.x, 20 * std::sin(t), 1e-3) << k;  // up to the contact point
    EXPECT_NEAR(end.y, 20 * std::cos(t), 1e-3) << k;
  }
}

TEST(InvoluteMotion, SegmentKeepsItsAngleToTheLine) {
  run_involute("Tab Up*6 Left*4 Enter", "Right*8 Enter");  // 30 degrees, half length 40
  auto family = points_with("GPL t=1 m=s c=4 lt=1 n=2 ");
  ASSERT_EQ(family.size(), 8u);
  int n = involute_quarter_steps();
  for (int k = 0; k < 8; ++k) {
    double t = step_angle(k, n);
    const auto& s = family[k];
    EXPECT_NEAR(dist(s[0], s[1]), 80.0f, 1e-3f) << k;
    // Line direction (cos t, -sin t) turned on clockwise by 30 degrees.
    double a = std::atan2(-(s[1].y - s[0].y), s[1].x - s[0].x) - t;
    EXPECT_NEAR(std::remainder(a - std::numbers::pi / 6, std::numbers::pi), 0.0, 1e-4) << k;
    TracePoint g = expected_g(t, 20, 10);
    EXPECT_NEAR((s[0].x + s[1].x) / 2, g.x, 1e-3) << k;
  }
}

}  // namespace
