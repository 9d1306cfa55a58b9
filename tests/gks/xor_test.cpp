// xor_test.cpp -- exclusive-or drawing: a second drawing restores the picture bit for bit, and one
// drawing writes each of its pixels once, whatever the primitive.
#include <cmath>

#include "kit_session.h"

namespace {

using namespace kit;

struct Case {
  const char* name;
  void (*draw)();
};

void zigzag(int linetype) {
  GSLN(linetype);
  GSPLCI(13);
  polyline({-100, -70, 90, 60, -60, 75, 30, -80, 100, 10, -100, -70});
}

void markers(int type, float scale) {
  GSMK(type);
  GSMKSC(scale);
  GSPMCI(11);
  float x[] = {-50, -49, 0, 60, 118, -119};
  float y[] = {10, 11, 0, -30, 84, -84};
  GPM(6, x, y);
}

void text_at(int path, bool stroke) {
  GSTXCI(14);
  GSTXP(path);
  if (stroke) {
    GSTXFP(-2, 2);
    GSCHH(9);
    GSCHSP(-0.3f);  // overlapping glyphs
  }
  GTX(-40, 20, "Příčka ABC \x1a žluť");
}

// A closed polygon with dots and plus marks on its own vertices, drawn as one figure.
void polygon_with_marks() {
  float x[] = {-60, 50, 70, -40, -60}, y[] = {-50, -45, 40, 55, -50};
  begin_figure();
  GSLN(1);
  GSPLCI(10);
  GPL(5, x, y);
  GSPMCI(10);
  GSMK(1);
  GPM(4, x, y);
  GSMK(2);
  GSMKSC(2);
  GPM(4, x, y);
  end_figure();
}

const Case cases[] = {
    {"solid line", [] { zigzag(1); }},
    {"dashed line", [] { zigzag(2); }},
    {"dotted line", [] { zigzag(3); }},
    {"dash-dotted line", [] { zigzag(4); }},
    {"dots", [] { markers(1, 1); }},
    {"dots scale 2", [] { markers(1, 2); }},
    {"plus", [] { markers(2, 1); }},
    {"plus scale 2", [] { markers(2, 2); }},
    {"asterisk", [] { markers(3, 1); }},
    {"asterisk scale 2", [] { markers(3, 2); }},
    {"circle", [] { markers(4, 1); }},
    {"circle scale 2", [] { markers(4, 2); }},
    {"cross", [] { markers(5, 1); }},
    {"cross scale 2", [] { markers(5, 2); }},
    {"solid star",
     [] {
       GSFAIS(1);
       GSFACI(6);
       fill_area({0, 80, 50, -70, -80, 30, 80, 30, -50, -70});
     }},
    {"hollow dashed star",
     [] {
       GSFAIS(0);
       GSFACI(6);
       GSLN(2);
       fill_area({0, 80, 50, -70, -80, 30, 80, 30, -50, -70});
     }},
    {"solid circle",
     [] {
       GSFAIS(1);
       GSFACI(12);
       draw_gdp_circle(10, -5, 47.5f);
     }},
    {"hollow dotted circle",
     [] {
       GSFAIS(0);
       GSFACI(12);
       GSLN(3);
       draw_gdp_circle(10, -5, 47.5f);
     }},
    {"string text right", [] { text_at(0, false); }},
    {"string text down", [] { text_at(3, false); }},
    {"stroke text right", [] { text_at(0, true); }},
    {"stroke text down", [] { text_at(3, true); }},
    {"message", [] { GMSG(wk, "Zpráva v pásu"); }},
    {"figure of a polygon and its marks", [] { polygon_with_marks(); }},
};

// Both line widths: one pixel at 640, squares of two at 1280.
const int widths[] = {640, 1280};

TEST(Xor, SecondDrawingRestoresThePictureBitForBit) {
  for (int width : widths)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at width " + std::to_string(width));
      open_kit("", width);
      background();
      auto before = picture_copy();
      set_write_mode(6);
      c.draw();
      EXPECT_NE(picture_copy(), before) << "nothing drawn";
      c.draw();
      EXPECT_EQ(picture_copy(), before);
      close_kit();
    }
}

// On a black picture exclusive-or writes the colour itself, so any pixel written twice within the
// call would show as a difference from the overwriting drawing.
TEST(Xor, OneDrawingWritesEachPixelOnce) {
  for (int width : widths)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at width " + std::to_string(width));
      open_kit("", width);
      auto black = picture_copy();
      c.draw();
      auto overwritten = picture_copy();
      EXPECT_NE(overwritten, black) << "nothing drawn";
      GCLRWK(wk, 1);
      set_write_mode(6);
      c.draw();
      EXPECT_EQ(picture_copy(), overwritten);
      close_kit();
    }
}

TEST(Xor, ClosedPolylineKeepsItsCorners) {
  open_kit("", 1280);
  set_write_mode(6);
  GSPLCI(13);
  const float corners[][2] = {{-50, -40}, {60, -40}, {60, 30}, {-50, 30}};
  polyline({-50, -40, 60, -40, 60, 30, -50, 30, -50, -40});
  for (auto& c : corners) {
    int x = 0, y = 0;
    device_pixel(c[0], c[1], x, y);
    EXPECT_EQ(pixel_at(x, y), 13) << c[0] << "," << c[1];
  }
  close_kit();
}

// The marks of a figure toggle its outline's pixels once: the whole outline shows, the marks where
// they reach beyond it; drawn again the figure leaves the picture and the list as they were, and
// drawn again at another width the list gives the same picture.
TEST(Xor, FigureTogglesEachOfItsPixelsOnce) {
  for (int width : {640, 1280, 2560}) {
    SCOPED_TRACE(width);
    open_kit("", width);
    background();
    auto before = picture_copy();
    std::size_t listed = gks::picture().list.size();
    set_write_mode(6);
    polygon_with_marks();
    auto figure = picture_copy();
    polygon_with_marks();
    EXPECT_EQ(picture_copy(), before);
    EXPECT_EQ(gks::picture().list.size(), listed);
    // the outline alone, then the figure over the outline: what the figure adds is the marks'
    // pixels off the outline
    float x[] = {-60, 50, 70, -40, -60}, y[] = {-50, -45, 40, 55, -50};
    GSPLCI(10);
    GPL(5, x, y);
    auto outline = picture_copy();
    GPL(5, x, y);
    int outline_pixels = 0, lost = 0, beyond = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
      bool on_outline = outline[i] != before[i];
      outline_pixels += on_outline;
      lost += on_outline && figure[i] == before[i];
      beyond += !on_outline && figure[i] != before[i];
    }
    EXPECT_GT(outline_pixels, 100);
    EXPECT_EQ(lost, 0);
    EXPECT_GT(beyond, 8) << "the plus marks reach beyond the outline";
    polygon_with_marks();
    set_write_mode(3);
    auto drawn = picture_copy();
    gks::picture_redraw(width + 1);
    gks::picture_redraw(width);
    EXPECT_EQ(picture_diff(picture_copy(), drawn), "");
    close_kit();
  }
}

}  // namespace
