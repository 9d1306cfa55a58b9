// step_bar.h -- the dialogue every construction of developments follows: picks with their echo, the
// step bar at the bottom right, the end menu, the pick regions of the menus and the pacing of an
// animation with its pause.
#pragma once

#include <cstdint>

constexpr int developments_workstation = 100;
constexpr float bar_y = -100.0f;      // bottom of every bar
constexpr float bar_text_y = -98.0f;  // its text line
constexpr float bar_middle = 72.0f;   // where a bar's right half begins

// Pacing delays in hundredths of a second; each step names its own.
constexpr int delay_short = 7;
constexpr int delay_medium = 15;
constexpr int delay_long = 30;

// Prompt-and-echo types of the locator.
constexpr int echo_crosshair = 2;
constexpr int echo_tracking_cross = 3;
constexpr int echo_rubber_band = 4;

// One pick: the position in the world of the transformation found, and that transformation (0 when
// the pick lies outside the picture). The request's status is not looked at.
struct Pick {
  float x;  // world units
  float y;
  int16_t tnr;  // transformation number of the pick
};
Pick request_pick();
void set_locator_echo(int echo, float x, float y);  // echo type and start of the next picks

// One field of a bar: a box from x of the given width, and its text from the box's left (none when
// text is null). Every box is filled before any text, so a text may run over the next field.
struct BarField {
  float x;           // left edge
  float width;       // world units
  int colour;        // fill
  const char* text;  // or null
};
void draw_bar(const BarField* fields, int n);
void show_step(const char* text);           // the whole bar light cyan with a 40-character text
void show_step_and_wait(const char* text);  // ... then one pick
void show_animation_bar(const char* text);  // left half grey, right half light magenta with text
void clear_bar();                           // the whole bar in the background grey

// A region of a menu: the first region of a table that holds a pick chooses it.
struct PickRegion {
  float xmin, xmax;  // inclusive bounds, world units
  float ymin, ymax;
  int choice;  // what it chooses
};
constexpr float unbounded = 1e30f;
// The choice of the first region holding the point, or 0 when none does.
int pick_region(const PickRegion* regions, int n, float x, float y);

// The end menu of a construction: true for a new set of inputs, false back to the main menu.
bool run_end_menu();

// The pacing of one animation: a point is drawn when its count reaches the period (4 draws every
// 3rd point, 2 every point), the count then starting again at 1.
struct Pacing {
  int counter;  // points counted since the last drawn one
  int period;   // the count that draws
  int delay;    // hundredths each drawn piece takes at least
};
// Counts one point; true when it is to be drawn now, the clock then noted.
bool pace_point(Pacing& pacing);
// After a drawn piece: a Space or Esc pressed pauses until the next pick (never on the last point,
// and a pause skips the delay); otherwise the rest of the delay.
void end_piece(const Pacing& pacing, bool last_point);
