// clip_test.cpp -- clipping to the viewport, edges included, in floating point: a far point draws
// exactly the visible part of its line and nothing outside the viewport.
#include <cmath>

#include "kit_session.h"

namespace {

using namespace kit;

// The viewport of transformation 1 in device pixels.
struct PixelRect {
  float x0, x1, y0, y1;
};
PixelRect viewport_pixels() {
  const gks::Surface& s = gks::picture().surface;
  return {gks::device_x(s, 0), gks::device_x(s, 1), gks::device_y(s, band_top), gks::device_y(s, screen_r)};
}

// Every painted pixel's centre lies within half a pixel of the viewport.
void expect_inside_viewport() {
  PixelRect r = viewport_pixels();
  int w = picture_width(), h = picture_height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (pixel_at(x, y) != 0) {
        ASSERT_TRUE(x >= r.x0 - 0.5f && x <= r.x1 + 0.5f && y >= r.y0 - 0.5f && y <= r.y1 + 0.5f)
            << "pixel " << x << "," << y << " outside the viewport";
      }
}

struct FarLine {
  const char* name;
  float x0, y0, x1, y1;      // the call
  float vx0, vy0, vx1, vy1;  // its visible part
};

// Lines to the far point of two nearly parallel lines.
const FarLine far_lines[] = {
    {"to a far point right", -100, -60, 1.5e8f, 0.4e8f, -100, -60, 120,
     -60 + 220 * (0.4e8f + 60) / (1.5e8f + 100)},
    {"to a far point up", 30, -20, 3e7f, 1.5e8f, 30, -20, 30 + 105 * (3e7f - 30) / (1.5e8f + 20), 85},
};

// Also at the widths around 2148 pixels, past which a far coordinate times the scale no longer fits
// an int.
TEST(Clip, FarPointDrawsExactlyTheVisiblePart) {
  for (int width : {640, 1280, 2148, 2149, 2560, 3840})
    for (const FarLine& l : far_lines) {
      SCOPED_TRACE(std::string(l.name) + " at width " + std::to_string(width));
      open_kit("", width);
      GSPLCI(15);
      polyline({l.vx0, l.vy0, l.vx1, l.vy1});
      auto visible = picture_copy();
      GCLRWK(wk, 1);
      polyline({l.x0, l.y0, l.x1, l.y1});
      EXPECT_EQ(picture_diff(picture_copy(), visible), "");
      expect_inside_viewport();
      close_kit();
    }
}

// Both ends far away: single-precision NDC cannot place such a line exactly, but it crosses the
// whole viewport without overflowing and paints nothing outside it.
TEST(Clip, LineBetweenFarPointsCrossesTheViewport) {
  open_kit("", 1280);
  GSPLCI(15);
  polyline({-1.5e8f, -1.5e7f, 1.5e8f, 1.5e7f});
  expect_inside_viewport();
  int left = 0, right = 0;
  for (int y = 0; y < picture_height(); ++y) {
    left += pixel_at(0, y) == 15;
    right += pixel_at(picture_width() - 1, y) == 15;
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
  close_kit();
}

TEST(Clip, FarVertexFillsTheVisiblePart) {
  open_kit("", 1280);
  GSFAIS(1);
  GSFACI(15);
  float ya = -80 + 160 * 220 / (1.5e8f + 100), yb = 80 - 160 * 220 / (1.5e8f + 100);
  fill_area({-100, -80, 1.5e8f, 0, -100, 80});
  auto far = picture_copy();
  GCLRWK(wk, 1);
  fill_area({-100, -80, 120, ya, 120, yb, -100, 80});
  EXPECT_EQ(picture_diff(far, picture_copy()), "");
  expect_inside_viewport();
  close_kit();
}

TEST(Clip, LinesOnTheViewportEdgesAreDrawn) {
  open_kit("", 1280);
  PixelRect r = viewport_pixels();
  int x0 = static_cast<int>(std::lround(r.x0)), x1 = static_cast<int>(std::lround(r.x1));
  int y0 = static_cast<int>(std::lround(r.y0)), y1 = static_cast<int>(std::lround(r.y1));
  GSPLCI(15);
  polyline({-120, -85, 120, -85, 120, 85, -120, 85, -120, -85});
  for (int x = x0; x <= x1; x += 37) {
    EXPECT_EQ(pixel_at(x, y0), 15) << "bottom edge at " << x;
    EXPECT_EQ(pixel_at(x, y1), 15) << "top edge at " << x;
  }
  for (int y = y0; y <= y1; y += 37) {
    EXPECT_EQ(pixel_at(x0, y), 15) << "left edge at " << y;
    EXPECT_EQ(pixel_at(x1, y), 15) << "right edge at " << y;
  }
  expect_inside_viewport();
  close_kit();
}

// A fill far beyond the viewport covers it and nothing else; the band's own transformation
// stays in the band.
TEST(Clip, HugeFillCoversTheViewportOnly) {
  open_kit("", 640);
  box(-1e6f, -1e6f, 1e6f, 1e6f, 4);
  expect_inside_viewport();
  PixelRect r = viewport_pixels();
  EXPECT_EQ(pixel_at(static_cast<int>(std::ceil(r.x0)), static_cast<int>(std::ceil(r.y0))), 4);
  EXPECT_EQ(pixel_at(static_cast<int>(std::floor(r.x1)), static_cast<int>(std::floor(r.y1))), 4);
  GCLRWK(wk, 1);
  GSELNT(2);
  box(-1e6f, -1e6f, 1e6f, 1e6f, 4);
  int top_of_band = static_cast<int>(std::lround(r.y0));
  for (int x = 0; x < picture_width(); x += 50) {
    EXPECT_EQ(pixel_at(x, 0), 4);
    EXPECT_EQ(pixel_at(x, top_of_band + 1), 0);
  }
  close_kit();
}

// Texts, markers and circles far beyond the viewport paint nothing, at any width, and nothing of
// theirs overflows on the way to pixels.
TEST(Clip, FarTextMarkersAndCirclesPaintNothingOutside) {
  for (int width : {640, 2149, 3840}) {
    SCOPED_TRACE(width);
    open_kit("", width);
    GSTXCI(15);
    GTX(1e9f, 1e9f, "Šipky");
    GTX(-1e30f, 0, "p,h");
    GSTXFP(-2, 2);
    GSCHH(1e6f);
    GTX(3e8f, -2e8f, "A");
    GSPMCI(15);
    float mx[] = {1e30f, -3e9f}, my[] = {0, 1e12f};
    for (int type = 1; type <= 5; ++type) {
      GSMK(type);
      GPM(2, mx, my);
    }
    EXPECT_EQ(count_pixels(15), 0);
    GSFAIS(0);
    GSFACI(15);
    draw_gdp_circle(0, 0, 1e30f);
    draw_gdp_circle(0, 0, 1e6f);
    expect_inside_viewport();
    EXPECT_EQ(gks_test_error_log(), "");
    close_kit();
  }
}

}  // namespace
