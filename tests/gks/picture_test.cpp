// picture_test.cpp -- the picture's list of primitives: exclusive-or pairs cancel in it, and drawing
// it again at another width gives what a fresh drawing at that width gives.
#include "kit_session.h"

namespace {

using namespace kit;

std::size_t list_size() { return gks::picture().list.size(); }

void bar(float at) { polyline({at, -40, at + 30, 40}); }

TEST_F(Kit, ExclusiveOrPairCancelsInTheList) {
  background();
  std::size_t base = list_size();
  set_write_mode(6);
  GSPLCI(12);
  bar(0);
  EXPECT_EQ(list_size(), base + 1);
  bar(0);
  EXPECT_EQ(list_size(), base);
}

// A motion draws the new position before it erases the old one.
TEST_F(Kit, LongMotionDoesNotGrowTheList) {
  background();
  std::size_t base = list_size();
  set_write_mode(6);
  GSPLCI(12);
  GSMK(4);
  bar(-100);
  for (int i = 1; i <= 300; ++i) {
    float at = -100 + i * 0.5f;
    bar(at);
    float x[] = {at}, y[] = {0};
    GPM(1, x, y);
    bar(at - 0.5f);
    if (i > 1) {
      float px[] = {at - 0.5f};
      GPM(1, px, y);
    }
  }
  EXPECT_LE(list_size(), base + 2);
}

// An overwriting primitive between two exclusive-or drawings keeps both: their order matters.
TEST_F(Kit, OverwriteBetweenKeepsBothDrawings) {
  std::size_t base = list_size();
  set_write_mode(6);
  bar(0);
  set_write_mode(3);
  box(-10, -10, 10, 10, 3);
  set_write_mode(6);
  bar(0);
  EXPECT_EQ(list_size(), base + 3);
}

// Drawn again in overwrite mode, a primitive takes its earlier copy out of the list, whatever was
// drawn between; the list still gives the picture exactly.
TEST_F(Kit, OverwriteDrawnAgainTakesTheEarlierCopyOut) {
  background();
  std::size_t base = list_size();
  GSPLCI(4);
  bar(0);
  set_write_mode(6);
  GSPLCI(12);
  polyline({-20, 0, 50, 10});
  set_write_mode(3);
  box(10, -10, 30, 20, 3);
  GSPLCI(4);
  bar(0);
  EXPECT_EQ(list_size(), base + 3);
  auto drawn = picture_copy();
  gks::picture_redraw(picture_width());
  EXPECT_EQ(picture_diff(picture_copy(), drawn), "");
}

// A motion's trajectory drawn round its cycle again and again, the figure drawn and erased in
// exclusive-or at each step, keeps the list of one cycle.
TEST_F(Kit, TrajectoryRoundItsCycleKeepsOneCycleInTheList) {
  background();
  // Positions of the step within the cycle, as a motion computes them.
  auto turn = [](int k) { return 60 * std::cos(0.62831853f * (k % 10)); };
  auto lift = [](int k) { return 60 * std::sin(0.62831853f * (k % 10)); };
  std::size_t after_one_turn = 0;
  for (int k = 1; k <= 30; ++k) {
    set_write_mode(3);
    GSPLCI(4);
    polyline({turn(k - 1), lift(k - 1), turn(k), lift(k)});
    set_write_mode(6);
    GSPLCI(13);
    bar(turn(k));
    bar(turn(k));
    if (k == 10) after_one_turn = list_size();
  }
  EXPECT_EQ(list_size(), after_one_turn);
}

void scene() {
  background();
  GSTXCI(15);
  GTX(-110, 60,
      "Šipky \x12"
      "\x1d"
      ": posun");
  GSTXFP(-3, 2);
  GSCHH(6);
  GSTXP(3);
  GTX(100, 70, "Svislý");
  GSTXP(0);
  GSTXFP(1, 0);
  GSMK(3);
  GSMKSC(2);
  float mx[] = {-60, 20, 70}, my[] = {-50, 10, -70};
  GPM(3, mx, my);
  GSFAIS(0);
  GSLN(4);
  draw_gdp_circle(-30, 0, 33.3f);
  set_write_mode(6);
  GSPLCI(10);
  GSLN(2);
  polyline({-120, -85, 120, 85});
  bar(5);
  bar(5);
  GSFAIS(1);
  GSFACI(7);
  draw_gdp_circle(40, 30, 20);
  console_write("\rp,h =  30  10");
  GSELNT(2);
  GSTXCI(4);
  GTX(0, 2, "Zadej bod");
  GSELNT(1);
  set_write_mode(3);
}

TEST(Picture, RedrawAtAnotherWidthEqualsAFreshDrawing) {
  struct Case {
    int from, to;
  } cases[] = {{1280, 640}, {640, 1280}, {1280, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    open_kit("", c.to);
    scene();
    auto fresh = picture_copy();
    close_kit();
    open_kit("", c.from);
    scene();
    gks::picture_redraw(c.to);
    EXPECT_EQ(picture_width(), c.to);
    EXPECT_EQ(picture_diff(picture_copy(), fresh), "");
    close_kit();
  }
}

TEST_F(Kit, ClearEmptiesThePictureAndKeepsTheMode) {
  background();
  set_write_mode(6);
  GSPLCI(5);
  GCLRWK(wk, 0);
  EXPECT_EQ(list_size(), 0u);
  EXPECT_EQ(count_pixels(0), picture_width() * picture_height());
  EXPECT_EQ(set_write_mode(3), 6);
  polyline({0, 0, 10, 0});
  EXPECT_EQ(trace_lines("GPL").back(), "GPL t=1 m=s c=5 lt=1 n=2 0,0 10,0");
}

TEST(Picture, WriteModeStartsOverwritingAndReturnsTheOldMode) {
  gks_test_start("", 640);
  EXPECT_EQ(set_write_mode(6), 3);
  EXPECT_EQ(set_write_mode(6), 6);
  EXPECT_EQ(set_write_mode(4), 6) << "an unknown mode changes nothing";
  EXPECT_EQ(set_write_mode(3), 6);
  EXPECT_EQ(set_write_mode(3), 3);
}

TEST_F(Kit, ColourRepresentationChangesThePalette) {
  GSCR(wk, 3, 0.85f, 0.85f, 0.85f);
  EXPECT_EQ(trace_lines(), std::vector<std::string>{"GSCR i=3 rgb=0.85,0.85,0.85"});
  EXPECT_EQ(gks::palette_rgba(3), 0xFFD9D9D9u);
  EXPECT_EQ(gks::palette_rgba(4), 0xFFAA0000u);
  GSCR(wk, 16, 0, 0, 0);
  GSCR(wk, 3, 1.5f, 0, 0);
  EXPECT_EQ(gks::palette_rgba(3), 0xFFD9D9D9u);
  EXPECT_EQ(trace_lines("ERROR").size(), 2u);
}

TEST_F(Kit, DisplaySize) {
  int errind = -1, dcunit = -1, lx = 0, ly = 0;
  float rx = 0, ry = 0;
  GQDSP(1, errind, dcunit, rx, ry, lx, ly);
  EXPECT_EQ(errind, 0);
  EXPECT_EQ(dcunit, 0);
  EXPECT_FLOAT_EQ(rx, 0.288f);
  EXPECT_FLOAT_EQ(ry, 0.2f);
  EXPECT_EQ(lx, picture_width());
  EXPECT_NEAR(ly, lx * 0.2f / 0.288f, 1.0f);
}

}  // namespace

namespace {

// A readout between drawing and erasing keeps the list short: cells do not break the run of
// exclusive-or primitives, and a cell replaces the earlier one of its column.
TEST(PictureList, ReadoutsBetweenDrawAndEraseKeepTheListShort) {
  gks_test_start("");
  open_error_file(22, error_file_path());
  GOPKS(22, -1);
  GOPWK(100, 1, 1);
  GACWK(100);
  float x[2] = {0.1f, 0.9f}, y[2] = {0.2f, 0.3f};
  set_write_mode(6);
  for (int k = 0; k < 50; ++k) {
    GPL(2, x, y);
    console_write("\rp,h =  30  10");
    GPL(2, x, y);
  }
  set_write_mode(3);
  EXPECT_EQ(gks::picture().list.size(), 13u) << "one cell per column, no line";
  GDAWK(100);
  GCLWK(100);
  GCLKS();
  close_error_file(22);
  std::remove(error_file_path().c_str());
}

}  // namespace
