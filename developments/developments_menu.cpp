// developments_menu.cpp -- the main menu picture: title, four buttons and the end bar.
#include "draw.h"
#include "gks.h"
#include "run_developments.h"

// Paints the window's background and, on top of it, either a construction's title or the main
// menu. Both pictures start by clearing the whole window. GKS text settings stay in force between
// calls, so the menu puts font and expansion back after its large texts, while a construction's
// title leaves text colour 6 behind.
void clear_developments_window() { fill_box(-144.0f, -100.0f, 288.0f, 200.0f, 1, 7); }

void start_construction_picture(float title_x, const char* title) {
  clear_developments_window();
  GSTXCI(6);
  GTX(title_x, -95.0f, title);
}

void draw_developments_menu(int mode) {
  clear_developments_window();
  if (mode != 2) {
    GSCHH(15.0f);
    GSCHXP(2.0f);
    GSTXFP(-3, 2);
    GSTXCI(4);
    GTX(-120.0f, 65.0f, "KESTUVAN");
    GSCHH(5.0f);
    GSCHXP(1.0f);
    GSTXFP(1, 0);
  }
  for (float x : {-130.0f, 5.0f})
    for (float y : {5.0f, 30.0f}) {
      fill_box(x, y, 125.0f, 15.0f, 1, 11);
      fill_box(x, y, 125.0f, 15.0f, 0, 0);
    }
  GSTXCI(0);
  GSTXFP(1, 0);
  GTX(-125.0f, 35.0f, "      Kuželová plocha");
  GTX(-125.0f, 10.0f, "      Válcová plocha  ");
  GTX(10.0f, 35.0f, "      Přechodová plocha 1 ");
  GTX(10.0f, 10.0f, "      Přechodová plocha 2 ");
  fill_box(-144.0f, -100.0f, 288.0f, 20.0f, 1, 13);
  // A hollow box of height 0 serves as the line along the end bar's top.
  fill_box(-144.0f, -80.0f, 288.0f, 0.0f, 0, 0);
  GSCHH(8.0f);
  GSTXFP(-2, 2);
  GSCHXP(2.0f);
  GTX(-73.0f, -94.0f, "K O N E C");
  GSTXFP(1, 0);
  GSCHXP(1.0f);
}
