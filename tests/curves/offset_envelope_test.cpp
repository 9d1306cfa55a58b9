// offset_envelope_test.cpp -- the offset construction and the envelope of circles driven by
// scripted keys: the readouts, the ellipse's lower limit, the one branch of the hyperbola, the
// envelope's index at the ends and its kept circles.
#include <gtest/gtest.h>

#include "conic_points.h"
#include "curves_session.h"
#include "envelope_of_circles.h"
#include "gks.h"
#include "offset_curve.h"

namespace {

void run_offset(int kind, const char* script) {
  start_curves_session(script);
  compute_conic_points(kind, true);
  construct_offset_curve();
}

TEST(OffsetConstruction, ReadoutsFollowTheDistance) {
  run_offset(ellipse_kind, "Right Left Left Enter");
  std::vector<std::string> r = readouts();
  ASSERT_EQ(r.size(), 4u + 1u);  // and the line blanked on leaving
  EXPECT_EQ(r[0], "\\ra,b,d =  40.0  30.0  10.0");
  EXPECT_EQ(r[1], "\\ra,b,d =  40.0  30.0  12.5");
  EXPECT_EQ(r[3], "\\ra,b,d =  40.0  30.0   7.5");
  run_offset(parabola_kind, "Left*5 Enter");
  r = readouts();
  ASSERT_EQ(r.size(), 6u + 1u);
  EXPECT_EQ(r[0], "\\rp,d =  30.0  10.0");
  EXPECT_EQ(r[5], "\\rp,d =  30.0  -2.5");
}

TEST(OffsetConstruction, EllipseHeldAtItsLowerLimit) {
  start_curves_session("Left*20 Enter");
  curve_params.semi_axis_a = 90;
  curve_params.semi_axis_b = 10;
  compute_ellipse_points(true);
  construct_offset_curve();
  std::vector<std::string> r = readouts();
  ASSERT_EQ(r.size(), 21u + 1u);
  EXPECT_EQ(r[12], "\\ra,b,d =  90.0  10.0 -20.0");  // 10 - 12 * 2.5 = -20
  EXPECT_EQ(r[20], "\\ra,b,d =  90.0  10.0 -20.0");
}

TEST(OffsetConstruction, OpenConicsHaveNoLimit) {
  run_offset(hyperbola_kind, "Left*30 Enter");
  std::vector<std::string> r = readouts();
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r[r.size() - 2], "\\ra,b,d =  40.0  30.0 -65.0");
  EXPECT_TRUE(trace_is_finite());
}

TEST(OffsetConstruction, HyperbolaOffsetsOneBranchAndClearsTheReadoutOnLeaving) {
  run_offset(hyperbola_kind, "Enter");
  std::vector<std::string> lines = lines_before_key(1);
  std::vector<std::string> hidden = lines_with("GPL t=1 m=s c=7 lt=1 n=81");
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(lines_with("GPM t=1 m=x c=14 mk=1").size(), 2u * 81);  // drawn and erased
  // The console line blanked, then the box over the readout area.
  std::vector<std::string> all = all_lines();
  ASSERT_GE(all.size(), 2u);
  EXPECT_EQ(all[all.size() - 2], "CON \"\\r" + std::string(25, ' ') + "\"");
  EXPECT_EQ(all.back(), "GFA t=1 m=s c=7 is=1 n=4 -120,79 -40,79 -40,85 -120,85");
}

TEST(OffsetConstruction, EnvelopeThenTheWholePictureAgain) {
  run_offset(hyperbola_kind, "Ins Enter Enter");
  std::vector<std::string> texts = band_texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1], "  Šipky <->: pohyb kružnice         Ins: mazat/nemazat             Enter: zpět  ");
  EXPECT_EQ(texts[2], texts[0]);
  EXPECT_EQ(lines_with("GFA t=1 m=s c=7 is=1 n=4 -120,-85").size(), 1u);  // the area filled
  // Both branches come back with the redrawn hyperbola; the offset goes on from there.
  EXPECT_EQ(lines_with("GPL t=1 m=s c=12 lt=1 n=81").size(), 2u);
  EXPECT_EQ(lines_with("GTX t=1 m=s c=12 at=0,75 \"H Y P E R B O L A\"").size(), 1u);
  // The offset curve shown when Insert was pressed went under the fill; nothing else stays.
  std::vector<std::string> lines = all_lines();
  std::size_t fill = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (starts_with(lines[i], "GFA t=1 m=s c=7 is=1 n=4 -120,-85")) fill = i;
  EXPECT_TRUE(xor_left_behind({lines.begin() + static_cast<long>(fill), lines.end()}).empty());
}

// The circles' centre: the joint drawn with them, in their colour.
Point circle_before_key(int key) {
  std::vector<Point> joints = joint_centres(lines_before_key(key), 8);
  return joints.empty() ? Point{1e9, 1e9} : joints.back();
}

TEST(EnvelopeOfCircles, IndexHeldAtTheOpenEndsWrappedOnTheEllipse) {
  struct Case {
    int kind;
    const char* script;
    int key;       // the request looked at
    int expected;  // the point the circle stands on then
  };
  const Case cases[] = {
      {parabola_kind, "Right*25 Enter", 20, 1},         {parabola_kind, "Right*25 Enter", 26, 1},
      {parabola_kind, "Left*70 Enter", 71, 81},         {hyperbola_kind, "Left*70 Enter", 71, 81},
      {ellipse_kind, "Right*20 Enter", 21, 160},        {ellipse_kind, "Left*145 Enter", 146, 5},
      {hyperbola_kind, "Right Left Left Enter", 4, 21},
  };
  for (const Case& c : cases) {
    start_curves_session(c.script);
    compute_conic_points(c.kind, true);
    set_write_mode(6);
    const int count = c.kind == ellipse_kind ? 160 : 81;
    show_envelope_of_circles(10, count, 8);
    EXPECT_EQ(set_write_mode(3), 6) << c.script;  // the envelope returns in exclusive-or
    Point p = circle_before_key(c.key);
    EXPECT_NEAR(p.x, curve_points.x[c.expected], 1e-3) << c.kind << ": " << c.script;
    EXPECT_NEAR(p.y, curve_points.y[c.expected], 1e-3) << c.kind << ": " << c.script;
    EXPECT_TRUE(xor_left_behind(all_lines()).empty()) << c.script;
  }
}

TEST(EnvelopeOfCircles, InsertKeepsCirclesInWhite) {
  start_curves_session("Ins Right Right Ins Enter");
  compute_parabola_points(true);
  set_write_mode(6);
  show_envelope_of_circles(10, 81, 8);
  // The circle at point 20 stays in exclusive-or, then white ones are kept at 20, 19 and 18.
  EXPECT_EQ(lines_with("GPM t=1 m=s c=15 mk=1").size(), 3u);
  std::vector<std::string> left = xor_left_behind(all_lines());
  ASSERT_EQ(left.size(), 2u);  // the exclusive-or circles at 20 and, drawn over the white one, at 18
  EXPECT_EQ(dots_in(left), 2u * 32);
}

}  // namespace
