// text_align_test.cpp -- text alignment on each path, in string and stroke precision, measured on the
// ink of capitals (which sit on the baseline and reach the cap line).
#include <algorithm>

#include "kit_session.h"

namespace {

using namespace kit;

struct Ink {
  int x0 = 1 << 30, x1 = -1, y0 = 1 << 30, y1 = -1;
};
Ink ink() {
  Ink b;
  for (int y = 0; y < picture_height(); ++y)
    for (int x = 0; x < picture_width(); ++x)
      if (pixel_at(x, y) == 15) {
        b.x0 = std::min(b.x0, x);
        b.x1 = std::max(b.x1, x);
        b.y0 = std::min(b.y0, y);
        b.y1 = std::max(b.y1, y);
      }
  return b;
}

// Which edge or centre of the ink lies on the text's point.
enum Edge { low, mid, high };

float coordinate(Edge e, int a, int b) { return e == low ? a : e == high ? b : (a + b) / 2.0f; }

struct Case {
  const char* name;
  int path, halign, valign;
  Edge x, y;
};

const Case cases[] = {
    {"right normal", 0, 0, 0, low, low},      {"right centre half", 0, 2, 3, mid, mid},
    {"right right cap", 0, 3, 2, high, high}, {"left normal", 1, 0, 0, high, low},
    {"up normal", 2, 0, 0, mid, low},         {"up left cap", 2, 1, 2, low, high},
    {"down centre base", 3, 2, 4, mid, low},  {"down centre cap", 3, 2, 2, mid, high},
    {"down centre half", 3, 2, 3, mid, mid},
};

void check_alignment(bool stroke) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (stroke ? " stroke" : " string"));
    open_kit("", 1280);
    GSTXCI(15);
    GSTXP(c.path);
    GSTXAL(c.halign, c.valign);
    if (stroke) {
      GSTXFP(-2, 2);
      GSCHH(8);
    }
    GTX(10, -5, "MHM");
    int px = 0, py = 0;
    device_pixel(10, -5, px, py);
    Ink b = ink();
    // stroke glyphs keep their side bearings, about a tenth of the em (5 pixels here)
    EXPECT_NEAR(coordinate(c.x, b.x0, b.x1), px, stroke ? 7.0f : 3.0f);
    EXPECT_NEAR(coordinate(c.y, b.y0, b.y1), py, 2.0f);
    close_kit();
  }
}

TEST(TextAlign, StringPrecision) { check_alignment(false); }
TEST(TextAlign, StrokePrecision) { check_alignment(true); }

// Stroke precision: the capitals are as high as GSCHH asks, in world units.
TEST(TextAlign, StrokeHeightIsTheCapitalHeight) {
  open_kit("", 1280);
  GSTXCI(15);
  GSTXFP(-3, 2);
  GSCHH(10);
  GTX(0, 0, "HEH");
  int x = 0, y0 = 0, y1 = 0;
  device_pixel(0, 0, x, y0);
  device_pixel(0, 10, x, y1);
  Ink b = ink();
  EXPECT_NEAR(b.y1 - b.y0 + 1, y1 - y0, 2);
  close_kit();
}

}  // namespace
