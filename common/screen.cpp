// screen.cpp -- opening and closing the graphics, the screen layout and the two background fills.
#include "screen.h"

#include "draw.h"
#include "gks.h"

// The band takes the bottom 4 % of the screen height, the drawing area the rest.
static constexpr float band_top = 0.04f * screen_height;

void open_graphics() {
  open_error_file(error_unit, "gkserr.dat");
  GOPKS(error_unit, -1);
  GOPWK(workstation, 1, 1);
  GACWK(workstation);
  GSWN(1, -120.0f, 120.0f, -85.0f, 85.0f);
  GSVP(1, 0.0f, 1.0f, band_top, screen_height);
  GSWN(2, 0.0f, 80.0f, 0.0f, 6.0f);
  GSVP(2, 0.0f, 1.0f, 0.0f, band_top);
  GSWKWN(workstation, 0.0f, 1.0f, 0.0f, screen_height);
  GSELNT(1);
  // A locator position must come back in the coordinates of the area it lies in, not in NDC.
  GSVPIP(1, 0, 0);
  GSVPIP(2, 0, 0);
}

void close_graphics() {
  GCLRWK(workstation, 1);
  GDAWK(workstation);
  GCLWK(workstation);
  GCLKS();
  close_error_file(error_unit);
}

void fill_drawing_area(int icol) { fill_box(-120.0f, -85.0f, 240.0f, 170.0f, 1, icol); }

void fill_message_band(int icol) { fill_box(0.0f, 0.0f, 80.0f, 6.0f, 1, icol); }

void sound_bell() { console_write("\a"); }
