// The cone construction: its vertex, development, section and truncated development, and its
// steps driven by picks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cone.h"
#include "developments_session.h"
#include "step_bar.h"
#include "topics.h"

namespace {

// Checks the cone at two levels. Geometry tests fill a zeroed ConeFigure and compare its points
// with values worked out independently. Topic tests feed a script of picks to run_developments and
// read back the trace of drawing calls and input requests. Both use a base of radius 35 centred at
// (-90, -45), with points numbered from 1 to cone_points, the last completing the turn.
const float pi = 4.0f * std::atan(1.0f);

// A right cone of height 60 on the fixed base, developed.
ConeFigure right_cone() {
  // The base and the vertex are both set before the lengths are computed, and the points are
  // developed in rising order. The vertex fields are written directly, so the pick rules play no
  // part in the geometry tests.
  ConeFigure f{};
  compute_cone_base(f);
  f.vx = cone_cx;
  f.vy = cone_cy;
  f.vz = 60;
  compute_cone_lengths(f);
  for (int i = 1; i <= cone_points; ++i) develop_cone_point(f, i);
  return f;
}

TEST(ConeVertex, PulledInsideTheBaseAndSnapped) {
  struct Case {
    float x, y, vx, vy;
  } cases[] = {
      {-88.5f, -30, -90, -30},  // 1.5 from the centre in x
      {-70, -43.5f, -70, -45},  // 1.5 in y
      {-20, -45, -57, -45},     // pulled onto r - 2
      {10, 55, -90 + 33 / std::sqrt(2.0f), -45 + 33 / std::sqrt(2.0f)},
      {-89, -100, -90, -45 - 33 * 55 / std::sqrt(55 * 55 + 1.0f)},  // pulled, then snapped in x
      {-90, -45, -90, -45},
  };
  for (const Case& c : cases) {
    ConeFigure f{};
    place_cone_vertex(f, c.x, c.y);
    EXPECT_NEAR(f.vx, c.vx, 1e-4f) << c.x << "," << c.y;
    EXPECT_NEAR(f.vy, c.vy, 1e-4f) << c.x << "," << c.y;
  }
}

// The height is capped at 90, and heights below 1 become 0, while exactly 1 stays. A pick with tnr
// 0 gives 90 whatever its y, as with 40 here.
TEST(ConeVertex, HeightFromTheElevationPick) {
  struct Case {
    float y;
    int16_t tnr;
    float vz;
  } cases[] = {{95, 1, 90}, {40, 0, 90}, {0.5f, 1, 0}, {-30, 1, 0}, {9.9f, 1, 9.9f}, {10, 1, 10}, {1, 1, 1}};
  for (const Case& c : cases) {
    ConeFigure f{};
    place_cone_height(f, Pick{0, c.y, c.tnr});
    EXPECT_EQ(f.vz, c.vz) << c.y;
  }
}

TEST(ConeDevelopment, RightConeIsASectorOfTheBasesCircumference) {
  ConeFigure f = right_cone();
  // The slant length from vertex to base, about 69.46, is the same for all points because the
  // vertex stands over the centre.
  const float generator = std::sqrt(35.0f * 35.0f + 60.0f * 60.0f);
  float arcs = 0;
  for (int i = 1; i <= cone_points; ++i) {
    EXPECT_NEAR(f.l[i], generator, 1e-4f);
    EXPECT_NEAR(std::hypot(f.dx[i] - cone_ax, f.dy[i] - cone_ay), generator, 2e-3f);
    // The first point has no predecessor, so 37 points give 36 steps of about 6.109, together the
    // circumference 219.9.
    if (i > 1) {
      float step = std::hypot(f.dx[i] - f.dx[i - 1], f.dy[i] - f.dy[i - 1]);
      EXPECT_NEAR(step, cone_arc_step(), 1e-3f);
      arcs += step;
    }
  }
  EXPECT_NEAR(arcs, 2 * pi * 35, 2e-2f);
  // The first generator 30 degrees left of straight down; each next one turned on by the angle
  // whose chord is the arc step.
  EXPECT_NEAR(f.dx[1], cone_ax - generator * 0.5f, 1e-4f);
  EXPECT_NEAR(f.dy[1], cone_ay - generator * std::sqrt(3.0f) / 2, 1e-4f);
  // About 0.088 rad, or 5.04 degrees, so 36 turns carry the last generator from -120 to about 61.5
  // degrees.
  const float turn = 2 * std::asin(cone_arc_step() / (2 * generator));
  for (int i : {7, 19, 37}) {
    float angle = -2 * pi / 3 + static_cast<float>(i - 1) * turn;
    EXPECT_NEAR(f.dx[i], cone_ax + generator * std::cos(angle), 2e-3f) << i;
    EXPECT_NEAR(f.dy[i], cone_ay + generator * std::sin(angle), 2e-3f) << i;
  }
}

TEST(ConeSection, TraceAcceptedOnlyBetweenTheBaseAndTheVertex) {
  ConeFigure f = right_cone();
  // The lower limit runs from the trace's start (-135, 10) to the base's right end (-55, 0); at x
  // = -60 it is 0.625.
  auto below = [](float x) { return 10 - (x + 135) / 8; };
  // The upper limit is the line from (-135, 10) to the vertex (-90, 60), lowered by 5; at x = -110
  // it is about 32.78. Picks on either limit are accepted, and those 0.01 beyond are refused.
  auto vertex = [](float x) { return 10 + (x + 135) * 50 / 45 - 5; };
  struct Case {
    float x, y;
    int16_t tnr;
    bool accepted;
  } cases[] = {
      {-100, 10, 1, true},           {-100, 10, 0, false},
      {-60, below(-60), 1, true},    {-60, below(-60) - 0.01f, 1, false},
      {-110, vertex(-110), 1, true}, {-110, vertex(-110) + 0.01f, 1, false},
      {-135, 10, 1, false},          {-140, 10, 1, false},
      {100, -95, 1, false},          {-55, 2, 1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(cone_section_accepted(f, Pick{c.x, c.y, c.tnr}), c.accepted) << c.x << "," << c.y;
}

TEST(ConeSection, LevelCutDevelopsAtFiveSixthsOfTheGenerators) {
  ConeFigure f = right_cone();
  // The trace starts at height 10, so a second point at height 10 makes the cut level. It takes 10
  // of the cone's 60, leaving each section point a sixth of the way from base to vertex.
  f.tx = -100;
  f.tz = 10;
  compute_cone_section(f);
  for (int i = 1; i <= cone_points; ++i) {
    EXPECT_NEAR(f.sz[i], 10, 1e-4f);
    EXPECT_NEAR(f.sx[i], f.px[i] + (cone_cx - f.px[i]) / 6, 1e-4f);
    EXPECT_NEAR(f.sy[i], f.py[i] + (cone_cy - f.py[i]) / 6, 1e-4f);
    develop_cone_section(f, i);
    EXPECT_NEAR(f.ex[i], cone_ax + (f.dx[i] - cone_ax) * 5 / 6, 1e-3f);
    EXPECT_NEAR(f.ey[i], cone_ay + (f.dy[i] - cone_ay) * 5 / 6, 1e-3f);
  }
  float qx[4], qy[4];
  truncated_cone_outline(f, qx, qy);
  // Corners run base left, base right, top right, top left; the top is drawn in by 35/6 at each
  // side.
  const float expected_x[4] = {-125, -55, -55 - 35.0f / 6, -125 + 35.0f / 6};
  const float expected_y[4] = {0, 0, 10, 10};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(qx[k], expected_x[k], 1e-4f);
    EXPECT_NEAR(qy[k], expected_y[k], 1e-4f);
  }
}

// The whole cone from the main menu's button: vertex, height, the steps' picks.
std::string cone_script(const std::string& height, const std::string& rest) {
  // The vertex pick falls on the base's centre, making a right cone. Two bar picks follow the
  // height, then rest supplies the variable part. The last two picks choose K O N E C and leave
  // the main menu.
  return "pick -60 40 pick -90 -45 pick 0 " + height + " pick 0 -95 pick 0 -95 " + rest +
         " pick 100 -95 pick 0 -90";
}

void run_cone(const std::string& script) {
  // ASSERT_FALSE returns only from this helper, so a calling test goes on to its own checks after
  // a failure here.
  gks_test_start(script);
  run_developments();
  ASSERT_FALSE(gks_test_exhausted());
}

TEST(ConeTopic, SectionPathShowsEveryStep) {
  // Two refused traces (below the base's end, too near the vertex), then a level one.
  run_cone(cone_script("60", "pick 50 -95 pick -60 0 pick -110 40 pick -100 10 pick 0 -95 pick 0 -95"));
  const std::vector<std::string> expected = {"      Zadej průměty vrcholu kužele      ",
                                             "     K u ž e l   --->   j e h l a n     ",
                                             "  STOP = mezerník   ",
                                             "       Rozvinutí  pláště  jehlanu       ",
                                             "  STOP = mezerník ",
                                             "      Ř  E  Z       ",
                                             "    ANO       NE    ",
                                             "        Zadej nárys roviny řezu         ",
                                             "      O d s t r a n ě n í   jehlanu    ",
                                             "  STOP = mezerník ",
                                             "    Komolý kužel a rozvinutí pláště     ",
                                             "    NOVÉ ZADÁNÍ          K O N E C      "};
  EXPECT_EQ(bar_texts(), expected);
  // Counted in characters, since accented letters take more than one byte in UTF-8.
  for (const std::string& t : bar_texts()) EXPECT_LE(characters(t), 40) << t;
  // Three animations of 12 pieces each, sampled once per piece.
  EXPECT_EQ(count_lines("GSMCH"), 36);
  // Seven picks come from cone_script and six from the rest, the two refused ones included.
  EXPECT_EQ(count_lines("GRQLC"), 13);
  // The trace drawn after the refused picks, and the truncated cone in the elevation.
  EXPECT_TRUE(trace_has("GPL t=1 m=s c=2 lt=1 n=2 -135,10 -100,10"));
  EXPECT_TRUE(trace_has("GFA t=1 m=s c=9 is=1 n=4 -125,0 -55,0 -60.8333,10 -119.167,10"));
  // The annular sector closes on the first developed base point.
  std::vector<std::string> sector = lines_with("GFA t=1 m=s c=12 is=1 n=74");
  ASSERT_EQ(sector.size(), 1u);
  EXPECT_EQ(gks_test_error_log(), "");
}

TEST(ConeTopic, FacetsEveryThirdPointFrontOnlyInElevation) {
  run_cone(cone_script("60", "pick 108 -95 pick 0 -95"));
  // Step 2: twelve facets in plan, six in the elevation (apex at the vertex's height).
  EXPECT_EQ(count_lines("GFA t=1 m=s c=3 is=1 n=3"), 18);
  EXPECT_EQ(count_lines("GFA t=1 m=s c=13 is=1 n=3"), 12);
  EXPECT_EQ(count_lines("GFA t=1 m=s c=11 is=1 n=3"), 6);
}

TEST(ConeTopic, SectionOfferByHeightAndItsFields) {
  // The offer begins at height 10, and its two fields part between x = 107 and 108: 107 takes the
  // section, 108 declines it.
  struct Case {
    const char* height;
    const char* offer_pick;  // or empty when no offer is expected
    bool section;
  } cases[] = {
      {"9.9", "", false}, {"10", "pick 108 -95", false}, {"10", "pick 107 -95", true}, {"0.5", "", false}};
  for (const Case& c : cases) {
    std::string rest = c.offer_pick;
    // At height 10 the upper limit of the trace is level at 5, so the pick at y = 3 lies between
    // it and 0.625.
    if (c.section)
      rest += " pick -60 3 pick 0 -95 pick 0 -95";
    else
      rest += " pick 0 -95";
    run_cone(cone_script(c.height, rest));
    SCOPED_TRACE(std::string(c.height) + " " + c.offer_pick);
    EXPECT_EQ(trace_has("\"      Ř  E  Z       \""), std::string(c.offer_pick) != "");
    EXPECT_EQ(trace_has("roviny řezu"), c.section);
    EXPECT_EQ(trace_has("Kužel a rozvinutí jeho pláště"), !c.section);
  }
}

TEST(ConeTopic, FlatConeClosesOnItsFirstPoint) {
  // A height of 0.5 becomes 0, so the generators equal the radius and the development is a full
  // disc. Its outline is 37 base points plus a closing one, here the first point again instead of
  // the vertex.
  run_cone(cone_script("0.5", "pick 0 -95"));
  std::vector<std::string> sector = lines_with("GFA t=1 m=s c=12 is=1 n=38");
  ASSERT_EQ(sector.size(), 1u);
  std::vector<Point> p = line_points(sector[0]);
  ASSERT_EQ(p.size(), 38u);
  EXPECT_EQ(p.front().x, p.back().x);
  EXPECT_EQ(p.front().y, p.back().y);
  run_cone(cone_script("60", "pick 108 -95 pick 0 -95"));
  // Taking the first match relies on each run starting with an empty trace; otherwise this would
  // be the flat cone's sector.
  p = line_points(lines_with("GFA t=1 m=s c=12 is=1 n=38").at(0));
  EXPECT_NEAR(p.back().x, cone_ax, 1e-6);
  EXPECT_NEAR(p.back().y, cone_ay, 1e-6);
}

TEST(ConeTopic, SpacePausesAnAnimationUntilAPick) {
  // Four pieces of the pyramid, then Space: the fifth waits for a pick.
  gks_test_start(
      "pick -60 40 pick -90 -45 pick 0 60 pick 0 -95 idle 4 Space pick 1 1 pick 0 -95 pick 108 -95 "
      "pick 0 -95 pick 100 -95 pick 0 -90");
  run_developments();
  ASSERT_FALSE(gks_test_exhausted());
  std::vector<std::string> lines = all_lines();
  std::size_t at = 0;
  while (at < lines.size() && lines[at] != "GSMCH st=1 k=0x2020") ++at;
  // Fails when the Space was not found, and keeps the next index within the lines.
  ASSERT_LT(at + 1, lines.size());
  EXPECT_EQ(lines[at + 1], "GRQLC st=1 t=1 1,1");
  // Without a section there are two animations of 12 samples; one of the 24 returned the Space.
  EXPECT_EQ(count_lines("GSMCH st=2"), 23);
}

TEST(ConeTopic, NewInputsStartAgainFromTheSetUp) {
  // Height 5 brings no section offer, so the third bar pick ends the first round and the pick at x
  // = 10 chooses NOVÉ ZADÁNÍ. The second round's vertex (-70, -40) differs from the first's, so
  // its marks can come from that round alone.
  gks_test_start(
      cone_script("5", "pick 0 -95 pick 10 -95 pick -70 -40 pick 0 5 pick 0 -95 pick 0 -95 pick 0 -95"));
  run_developments();
  ASSERT_FALSE(gks_test_exhausted());
  EXPECT_EQ(count_lines("GTX t=1 m=s c=6 at=-130,-95 \"ROZVINUTÍ  PLÁŠTĚ  KUŽELE\""), 2);
  EXPECT_EQ(count_lines("GPM t=1 m=s c=0 mk=4 sc=2 n=1 -70,-40"), 2);  // marked, then marked again
}

}  // namespace
