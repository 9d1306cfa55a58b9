// constructions_test.cpp -- every conic construction driven by scripted keys: its prompt, its
// moving elements taken away again, Enter or Esc leaving it, and what each one shows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

#include "conic_drawing.h"
#include "conic_points.h"
#include "constructions.h"
#include "curves_session.h"
#include "gks.h"
#include "offset_curve.h"

namespace {

// Keys a script holds, "Right*3" counting three.
std::size_t keys_in(const char* script) {
  std::istringstream in(script);
  std::string token;
  std::size_t n = 0;
  while (in >> token) {
    std::size_t star = token.find('*');
    // A lone "*" is itself a key and counts as one. In "Right*3" the number after the star is the
    // count.
    n += star == std::string::npos || star == 0 ? 1 : std::stoul(token.substr(star + 1));
  }
  return n;
}

// The conic's points stored as its topic stores them, and the trace from there on.
void start_on(int kind, const char* script) {
  start_curves_session(script);
  // Follows the session start, which restores the default shape, so the points belong to that
  // shape.
  compute_conic_points(kind, true);
}

// One row of the table test. The construction takes no arguments, so functions that need a kind go
// in through the small wrappers below.
struct ConstructionRun {
  const char* name;
  int kind;
  void (*construction)();
  const char* script;
  const char* prompt;  // the band's first text
  std::size_t left;    // exclusive-or primitives left on screen
};

void reshape_ellipse() { reshape_conic(ellipse_kind); }
void reshape_parabola() { reshape_conic(parabola_kind); }
void reshape_hyperbola() { reshape_conic(hyperbola_kind); }

// Runs each construction from a fresh session and checks what holds for all of them: the opening
// prompt, the elements left on screen, the number of keys read, the write mode, an empty error log
// and finite coordinates.
TEST(Constructions, PromptKeysAndWhatStays) {
  // Compared character by character, so the runs of blanks matter. The ellipse has its own prompt
  // for point and tangent because Tab changes the construction there; the other two conics share
  // prompt2.
  const char* prompt7 = " Šipky<->:pohyb bodu   Tab:změna   Ins:+/-tečna   Home:+/-normála   Enter:zpět";
  const char* prompt2 = " Šipky <->: pohyb bodu      Ins: +/- tečna      Home:+/-normála      Enter:zpět";
  const char* prompt3 = " Šipky <->: změna distance   Ins: ekvidistanta = obálka kružnic     Enter: zpět ";
  const char* prompt4 = "  Šipky <->: pohyb bodu a oskulační kružnice";
  const char* prompt5 = "  Šipky <->: pohyb bodu (Ins): po evolventě/kuželosečce";
  // An exclusive-or line drawn twice at the same place cancels out. "Home Home Ins Ins" therefore
  // leaves 0, while "Ins Right Ins" draws tangents at two different points and leaves 2. The long
  // scripts push past the ends: the evolute starts at point 30, so Left*70 asks for 100 of 81
  // points and Right*35 for -5.
  const ConstructionRun runs[] = {
      {"ellipse point", ellipse_kind, construct_point_and_tangent, "Right Left Tab Right Tab Enter", prompt7,
       0},
      {"parabola point", parabola_kind, construct_point_and_tangent, "Right Tab Esc", prompt2, 0},
      {"hyperbola tangents", hyperbola_kind, construct_point_and_tangent, "Ins Right Ins Enter", prompt2, 2},
      {"normal twice", ellipse_kind, construct_point_and_tangent, "Home Home Ins Ins Enter", prompt7, 0},
      {"conjugate", ellipse_kind, construct_conjugate_diameters, "Right*3 Ins Left Esc",
       "  Šipky <->: změna polohy", 0},
      {"ellipse evolute", ellipse_kind, construct_evolute, "Right Ins Left*2 Enter", prompt4, 0},
      {"parabola evolute", parabola_kind, construct_evolute, "Left*70 Esc", prompt4, 0},
      {"hyperbola evolute", hyperbola_kind, construct_evolute, "Right*35 Enter", prompt4, 0},
      {"ellipse offset", ellipse_kind, construct_offset_curve, "Right Left Left Tab Enter", prompt3, 0},
      {"parabola offset", parabola_kind, construct_offset_curve, "Right Esc", prompt3, 0},
      {"hyperbola offset", hyperbola_kind, construct_offset_curve, "Left*3 Enter", prompt3, 0},
      {"ellipse involute", ellipse_kind, construct_ellipse_involute, "Ins Right*3 Ins Left Enter", prompt5,
       0},
      {"parabola involute", parabola_kind, construct_open_conic_involute, "Ins Right*3 Ins Esc", prompt5, 0},
      {"hyperbola involute", hyperbola_kind, construct_open_conic_involute, "Right Ins Left*5 Enter", prompt5,
       0},
      {"ellipse shape", ellipse_kind, reshape_ellipse, "Right Up Esc", "  Šipky <-> ↕: změna poloos a,b ", 0},
      {"parabola shape", parabola_kind, reshape_parabola, "Right Up Enter", "  Šipky <->: změna parametru p",
       0},
      {"hyperbola shape", hyperbola_kind, reshape_hyperbola, "Left Down Esc",
       "  Šipky <-> ↕: změna poloos a,b ", 0},
  };
  for (const ConstructionRun& r : runs) {
    start_on(r.kind, r.script);
    r.construction();
    // Stops the test before band_texts()[0] is read from an empty list.
    ASSERT_FALSE(band_texts().empty()) << r.name;
    EXPECT_EQ(band_texts()[0], r.prompt) << r.name;
    EXPECT_EQ(xor_left_behind(all_lines()).size(), r.left) << r.name;
    // Leaving early would give fewer requests than keys, and reading on after Enter or Esc would
    // give more. "Right*3 Ins Left Esc" must give 6.
    EXPECT_EQ(lines_of("GRQCH").size(), keys_in(r.script)) << r.name;  // left on the last key
    EXPECT_EQ(set_write_mode(0), 3) << r.name;
    EXPECT_EQ(gks_test_error_log(), "") << r.name;
    EXPECT_TRUE(trace_is_finite()) << r.name;
  }
}

// The centre of the last joint of a colour drawn before the key request.
Point joint_before_key(int key, int colour) {
  // Request 1 shows the opening state and request k + 1 the state after k keys. The list also
  // holds joints of earlier positions and their erasures, so the last one is the current point.
  std::vector<Point> joints = joint_centres(lines_before_key(key), colour);
  // With no joint found, a point far off the picture makes expect_at fail instead of reading an
  // empty vector.
  return joints.empty() ? Point{1e9, 1e9} : joints.back();
}

void expect_at(Point p, float x, float y, const char* what) {
  EXPECT_NEAR(p.x, x, 1e-3) << what;
  EXPECT_NEAR(p.y, y, 1e-3) << what;
}

// The point starts at 20 and Right lowers the index. Twenty steps reach 0, which wraps to 160, and
// Left then goes to 161, which wraps to 1.
TEST(PointAndTangent, PointWrapsRoundTheEllipse) {
  start_on(ellipse_kind, "Right*20 Left Enter");
  construct_point_and_tangent();
  const CurvePoints& c = curve_points;
  expect_at(joint_before_key(1, 3), c.x[20], c.y[20], "start at N/2");
  expect_at(joint_before_key(21, 3), c.x[160], c.y[160], "past point 1");
  expect_at(joint_before_key(22, 3), c.x[1], c.y[1], "and back");
  // The foci, in black: sqrt(40^2 - 30^2) from the centre.
  std::vector<std::string> foci = lines_with("GPM t=1 m=s c=0 mk=4");
  ASSERT_EQ(foci.size(), 2u);
  EXPECT_NEAR(line_points(foci[0])[0].x, std::sqrt(700.0), 1e-4);
  EXPECT_NEAR(line_points(foci[1])[0].x, -std::sqrt(700.0), 1e-4);
}

TEST(PointAndTangent, StripJointsOnTheAxes) {
  start_on(ellipse_kind, "Tab Enter");
  construct_point_and_tangent();
  float q1y = 0, q2x = 0;
  // Works out the strip's two axis points with the default semi-axes 40 and 30, for comparison
  // with the joints drawn after Tab.
  strip_points(curve_points.x[20], curve_points.y[20], 40, 30, q1y, q2x);
  std::vector<Point> joints = joint_centres(lines_before_key(2), 3);
  // Joints 0 and 1 are the point drawn and erased, 2 is the point drawn again, and 3 and 4 are the
  // strip's ends on the y and x axes.
  ASSERT_EQ(joints.size(), 2u + 3u);  // the point shown and erased, then with the strip's two
  expect_at(joints[3], 0, q1y, "Q1");
  expect_at(joints[4], q2x, 0, "Q2");
}

// With p = 30 and the vertex at -40, the directrix is at -40 - 15 = -55 and the focus at -25.
TEST(PointAndTangent, ParabolaLinesFromDirectrixAndFocus) {
  start_on(parabola_kind, "Enter");
  construct_point_and_tangent();
  const float y = curve_points.y[20];
  std::vector<std::string> dashed = lines_with("GPL t=1 m=x c=13 lt=2");
  // Two dashed lines, each drawn and then erased on leaving, make four. The first starts on the
  // directrix at the point's own height, the second at the focus.
  ASSERT_EQ(dashed.size(), 4u);
  EXPECT_EQ(line_points(dashed[0])[0].x, -55.0);
  EXPECT_NEAR(line_points(dashed[0])[0].y, y, 1e-4);
  EXPECT_EQ(trace_points(dashed[1]).substr(0, 5), "-25,0");
  EXPECT_EQ(lines_with("GPL t=1 m=s c=0 lt=3 n=2 -55,-60 -55,60").size(), 1u);  // the directrix
}

// Both lines are asked for at point 20, then Right moves the point to 19. They must stay behind at
// 20, with the point at their middle and 20 units to either side.
TEST(PointAndTangent, TangentAndNormalStayWhereAsked) {
  start_on(hyperbola_kind, "Ins Home Right Enter");
  construct_point_and_tangent();
  std::vector<std::string> left = xor_left_behind(all_lines());
  ASSERT_EQ(left.size(), 2u);
  for (const std::string& l : left) {
    std::vector<Point> e = line_points(l);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_NEAR((e[0].x + e[1].x) / 2, curve_points.x[20], 1e-3);  // both through point 20
    EXPECT_NEAR(std::hypot(e[1].x - e[0].x, e[1].y - e[0].y), 40, 1e-3);
  }
}

TEST(ConjugateDiameters, DiametersThroughTheCentre) {
  start_on(ellipse_kind, "Right Enter");
  construct_conjugate_diameters();
  std::vector<std::string> diameters = lines_with("GPL t=1 m=x c=14 lt=1");
  ASSERT_EQ(diameters.size(), 8u);  // two, drawn and erased, at two positions
  const CurvePoints& c = curve_points;
  // Each position traces four lines, two drawn and two erased, so 4 and 5 are the pair drawn after
  // the step.
  std::vector<Point> d1 = line_points(diameters[4]);
  std::vector<Point> d2 = line_points(diameters[5]);
  expect_at(d1[0], c.x[19], c.y[19], "P1 after one step");
  // A quarter of 160 points is 40, so the conjugate of point 19 is 59.
  expect_at(d2[0], c.x[59], c.y[59], "P2 a quarter on");
  expect_at(d2[1], -c.x[59], -c.y[59], "-P2");
  // Four sides, drawn and erased, at two positions.
  EXPECT_EQ(lines_with("GPL t=1 m=x c=8 lt=3").size(), 16u);  // the parallelogram's sides
}

TEST(Evolute, PolylinesAndTheOsculatingCircle) {
  struct Case {
    int kind;
    std::vector<std::string> sizes;  // the evolute's polylines
  };
  // The ellipse's evolute takes the closing point as well, hence 161. The hyperbola's is cut into
  // two polylines, so no line joins the branches.
  const Case cases[] = {{ellipse_kind, {"161"}}, {parabola_kind, {"81"}}, {hyperbola_kind, {"81", "81"}}};
  for (const Case& k : cases) {
    start_on(k.kind, "Enter");
    construct_evolute();
    std::vector<std::string> sizes;
    for (const std::string& l : lines_with("GPL t=1 m=s c=9")) sizes.push_back(field(l, "n"));
    EXPECT_EQ(sizes, k.sizes) << k.kind;
    const CurvePoints& c = curve_points;
    expect_at(joint_before_key(1, 8), c.xe[30], c.ye[30], "centre at 3/4 N");
    expect_at(joint_before_key(1, 3), c.x[30], c.y[30], "point at 3/4 N");
    // The radius comes from the stored point and centre. The circle's dots must lie at this
    // distance from that centre.
    float rho = std::hypot(c.x[30] - c.xe[30], c.y[30] - c.ye[30]);
    for (const std::string& l : lines_with("GPM t=1 m=x c=8 mk=1"))
      for (const Point& p : line_points(l))
        EXPECT_NEAR(std::hypot(p.x - c.xe[30], p.y - c.ye[30]), rho, 1e-2);
  }
}

TEST(Evolute, PointWrapsOnTheHyperbolaToTheOtherBranch) {
  // Left raises the index from 30 and passes from 81 to 82, the first point of the left branch.
  // Request 133 follows all 132 steps, request 132 one fewer.
  start_on(hyperbola_kind, "Left*132 Enter");
  construct_evolute();
  expect_at(joint_before_key(133, 3), curve_points.x[162], curve_points.y[162], "30 + 132 = 162");
  expect_at(joint_before_key(132, 3), curve_points.x[161], curve_points.y[161], "161");
}

// The string from P to Q: as long as the arc unwound, along the tangent.
TEST(Involute, EllipseStringAsLongAsTheArc) {
  // Insert fastens the string at t = pi / 4, four steps unwind it by pi / 80 each, and the second
  // Insert winds it back.
  start_on(ellipse_kind, "Ins Right*4 Ins Enter");
  construct_ellipse_involute();
  const float a = 40, b = 30, step = static_cast<float>(std::numbers::pi / 80);
  // The arc is summed from the chords between successive positions, not integrated.
  float arc = 0;
  for (int i = 1; i <= 4; ++i) {
    float t1 = static_cast<float>(std::numbers::pi / 4) - (i - 1) * step, t2 = t1 - step;
    arc += std::hypot(a * (std::cos(t2) - std::cos(t1)), b * (std::sin(t2) - std::sin(t1)));
  }
  std::vector<std::string> strings = lines_with("GPL t=1 m=x c=8 lt=1");
  ASSERT_FALSE(strings.empty());
  // Each position draws its string and erases it, two lines in all, starting with the position
  // where it was fastened. The one drawn after step n is therefore at index 2n, here 8.
  std::vector<Point> s = line_points(lines_with("GPL t=1 m=x c=8 lt=1")[8]);  // after the fourth step
  const float t = static_cast<float>(std::numbers::pi / 4) - 4 * step;
  expect_at(s[0], a * std::cos(t), b * std::sin(t), "P");
  EXPECT_NEAR(std::hypot(s[1].x - s[0].x, s[1].y - s[0].y), arc, 1e-3);
  float tx = -a * std::sin(t), ty = b * std::cos(t);
  // The cross product with the tangent direction, divided by that direction's length, is the
  // distance of the string's end from the tangent line.
  EXPECT_NEAR(((s[1].x - s[0].x) * ty - (s[1].y - s[0].y) * tx) / std::hypot(tx, ty), 0, 1e-3);
  EXPECT_EQ(lines_with("GPL t=1 m=s c=9").size(), 5u);  // the involute's trace stays
  // Insert again winds the string back: the point returns to where it was fastened.
  expect_at(joint_before_key(7, 3), a * std::cos(std::numbers::pi / 4), b * std::sin(std::numbers::pi / 4),
            "back at the start");
}

TEST(Involute, ParabolaStringAlongTheTangentAndEndsRefused) {
  // The string is fastened at 20, unwound to 17 and wound back. The second run of Right would need
  // 19 steps to reach point 1 and has more than that, so the point must be held there instead of
  // wrapping.
  start_on(parabola_kind, "Ins Right*3 Ins Right*25 Enter");
  construct_open_conic_involute();
  const CurvePoints& c = curve_points;
  float arc = 0;
  for (int i = 17; i < 20; ++i) arc += std::hypot(c.x[i + 1] - c.x[i], c.y[i + 1] - c.y[i]);
  std::vector<std::string> strings = lines_with("GPL t=1 m=x c=12 lt=1");
  // Four positions, 20 down to 17, drawn and erased. The string at 17 is drawn at index 2 * 3 = 6.
  ASSERT_GE(strings.size(), 8u);
  std::vector<Point> s = line_points(strings[6]);  // the string at point 17
  expect_at(s[0], c.x[17], c.y[17], "P(17)");
  EXPECT_NEAR(std::hypot(s[1].x - s[0].x, s[1].y - s[0].y), arc, 1e-3);
  // A zero dot product with the line from the centre of curvature to the point means the string is
  // at right angles to the normal, so it runs along the tangent.
  float dot = (s[1].x - s[0].x) * (c.x[17] - c.xe[17]) + (s[1].y - s[0].y) * (c.y[17] - c.ye[17]);
  // Request 30 comes after 1 + 3 + 1 + 24 keys. The 24 steps from 20 would lead to -4 if nothing
  // held the point.
  EXPECT_NEAR(dot, 0, 1e-2);
  // Back at point 20, 25 steps up stop at point 1.
  expect_at(joint_before_key(30, 3), c.x[1], c.y[1], "held at the top");
}

TEST(Involute, HyperbolaShowsOneBranch) {
  start_on(hyperbola_kind, "Enter");
  construct_open_conic_involute();
  // The unused branch is painted over in colour 7, as titles are when erased. The leading minus
  // shows that it is the left one, and its vertex mark at -40,0 goes the same way.
  std::vector<std::string> hidden = lines_with("GPL t=1 m=s c=7 lt=1 n=81");
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(trace_points(hidden[0]).substr(0, 1), "-");
  EXPECT_EQ(lines_with("GPM t=1 m=s c=7 mk=4 sc=2 n=1 -40,0").size(), 1u);
}

}  // namespace
