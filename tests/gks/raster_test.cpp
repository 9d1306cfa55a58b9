// raster_test.cpp -- sizes that scale with the surface, the even-odd fill with its boundary, the
// circle as an ellipse on the screen, and the point counts each primitive accepts.
#include <algorithm>

#include "kit_session.h"

namespace {

using namespace kit;

// Bounding box of the pixels of one colour.
struct Box {
  // The box starts inside out, so the first pixel found sets all four edges without a special
  // case. If no pixel has the colour, the width stays hugely negative and cannot match an expected
  // size.
  int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
  // Both edges belong to the box, hence the + 1: a single pixel has x0 == x1 and width 1.
  int width() const { return x1 - x0 + 1; }
  int height() const { return y1 - y0 + 1; }
};
// Scans the whole picture, so the colour asked for must not occur in anything else drawn since the
// last clear.
Box painted(int colour) {
  Box b;
  for (int y = 0; y < picture_height(); ++y)
    for (int x = 0; x < picture_width(); ++x)
      if (pixel_at(x, y) == colour) {
        b.x0 = std::min(b.x0, x);
        b.x1 = std::max(b.x1, x);
        b.y0 = std::min(b.y0, y);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

TEST(Raster, MarkersScaleWithTheSurface) {
  for (int width : {640, 1280, 1920})
    for (int type = 1; type <= 5; ++type)
      for (float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE("width " + std::to_string(width) + " type " + std::to_string(type) + " scale " +
                     std::to_string(scale));
        // The surface width is given when the session opens, so each of the 30 combinations gets a
        // session of its own.
        open_kit("", width);
        GSMK(type);
        GSMKSC(scale);
        GSPMCI(15);
        float x[] = {10}, y[] = {-20};
        GPM(1, x, y);
        Box b = painted(15);
        float s = width / 640.0f;
        // Line width in pixels: 1, 2 and 3 for the widths 640, 1280 and 1920. The lower bound of 1
        // keeps a line visible on a surface so narrow that the scale rounds to 0.
        int line = std::max(1, static_cast<int>(std::lround(s)));
        // Type 1 is a dot as wide as a line, and the marker scale does not enlarge it. The other
        // types span 7 units: at width 1280 and scale 2 that is 7 * 2 * 2 = 28 pixels, give or
        // take the line width of 2 plus 1 for rounding.
        if (type == 1) {
          EXPECT_EQ(b.width(), line);
          EXPECT_EQ(b.height(), line);
        } else {
          float across = 7 * s * scale;
          EXPECT_NEAR(b.width(), across, line + 1.0f);
          EXPECT_NEAR(b.height(), across, line + 1.0f);
        }
        close_kit();
      }
}

TEST(Raster, LinesAreAsWideAsTheScale) {
  for (int width : {640, 1280, 1920}) {
    SCOPED_TRACE(width);
    open_kit("", width);
    GSPLCI(15);
    // The line is horizontal, so the height of its bounding box is its thickness.
    polyline({-100, 0, 100, 0});
    EXPECT_EQ(painted(15).height(), std::max(1, static_cast<int>(std::lround(width / 640.0f))));
    close_kit();
  }
}

// A pentagram under the even-odd rule leaves its centre open.
TEST_F(Kit, FillUsesTheEvenOddRuleAndItsBoundary) {
  GSFAIS(1);
  GSFACI(14);
  fill_area({0, 80, 50, -70, -80, 30, 80, 30, -50, -70});
  int x = 0, y = 0;
  device_pixel(0, 0, x, y);
  // A ray from the centre crosses the outline twice, an even count, so the centre stays open. From
  // (0, 60), inside the upper tip, it crosses once and the point is filled.
  EXPECT_EQ(pixel_at(x, y), 0) << "centre";
  device_pixel(0, 60, x, y);
  EXPECT_EQ(pixel_at(x, y), 14) << "top point";
  device_pixel(0, 80, x, y);
  EXPECT_EQ(pixel_at(x, y), 14) << "top vertex";
  GCLRWK(wk, 1);
  // The clear above leaves the fill style and colour 14 in force, so they are not set again. The
  // 100 world units of 240 make about 266 of the 640 pixels.
  fill_area({-50, 10, 50, 10, 0, 10});  // no area: only its boundary
  EXPECT_EQ(painted(14).height(), 1);
  EXPECT_GT(painted(14).width(), 100);
}

// On this anisotropic transformation a world circle is an ellipse, the same as its fine polygon.
TEST_F(Kit, CircleIsTheEllipseOfItsPolygon) {
  GSWN(3, -100, 100, -100, 100);
  // The square window of 200 by 200 goes to a viewport of 0.4 by 0.5, which stretches the circle
  // vertically.
  GSVP(3, 0.1f, 0.5f, 0.1f, 0.6f);
  GSELNT(3);
  GSFAIS(1);
  GSFACI(15);
  draw_gdp_circle(10, -20, 50);
  Box circle = painted(15);
  auto pixels = picture_copy();
  GCLRWK(wk, 1);
  std::vector<float> polygon;
  for (int i = 0; i < 200; ++i) {
    double a = 2 * 3.14159265358979 * i / 200;
    polygon.push_back(10 + 50 * static_cast<float>(std::cos(a)));
    polygon.push_back(-20 + 50 * static_cast<float>(std::sin(a)));
  }
  fill_area(polygon);
  Box fine = painted(15);
  EXPECT_NEAR(circle.width(), fine.width(), 1);
  EXPECT_NEAR(circle.height(), fine.height(), 1);
  float scale = picture_width() - 1;
  // The diameter of 100 is half the window, so the ellipse covers half the viewport each way: 0.4
  // * 0.5 * 639 is about 128 pixels across and 0.5 * 0.5 * 639 about 160 high.
  EXPECT_NEAR(circle.width(), 0.4f * 0.5f * scale, 2);
  EXPECT_NEAR(circle.height(), 0.5f * 0.5f * scale, 2);
  int differing = 0;
  auto polygon_pixels = picture_copy();
  for (std::size_t i = 0; i < pixels.size(); ++i) differing += pixels[i] != polygon_pixels[i];
  EXPECT_LT(differing, circle.width() + circle.height()) << "they differ only along the rim";
}

TEST_F(Kit, PointCountsOfEachPrimitive) {
  // One point more than the 200 that GFA accepts, so that the refused count of 201 still has real
  // data behind it.
  std::vector<float> x(201, 0), y(201, 0);
  for (int i = 0; i < 201; ++i) x[i] = -100 + i, y[i] = (i % 2) * 10;
  struct Case {
    const char* op;
    int n;
    bool drawn;
  } cases[] = {
      {"GPL", 1, false}, {"GPL", 2, true}, {"GPM", 0, false},  {"GPM", 1, true},
      {"GFA", 2, false}, {"GFA", 3, true}, {"GFA", 200, true}, {"GFA", 201, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.n));
    gks_test_clear_trace();
    std::string op = c.op;
    if (op == "GPL") GPL(c.n, x.data(), y.data());
    if (op == "GPM") GPM(c.n, x.data(), y.data());
    if (op == "GFA") GFA(c.n, x.data(), y.data());
    auto lines = trace_lines();
    // ASSERT rather than EXPECT, because lines[0] is read below and must exist.
    ASSERT_EQ(lines.size(), 1u);
    if (c.drawn)
      EXPECT_EQ(lines[0].rfind(op + " t=1 ", 0), 0u) << lines[0];
    else
      EXPECT_EQ(lines[0], "ERROR n=100 " + op);
  }
}

}  // namespace
