// step_bar.cpp -- picks, bars, the end menu, menu regions and the animation's pace and pause.
#include "step_bar.h"

#include "clock_delay.h"
#include "draw.h"
#include "gks.h"

// Runs the dialogue of the constructions: it waits for picks, draws the bar's fields and texts,
// and times animations. The waiting steps, the end menu and an animation's pause all go through
// request_pick, so the program stands still there until a pick arrives. An animation calls
// pace_point before a piece and end_piece after it, with the same Pacing.
Pick request_pick() {
  int stat = 0, tnr = 0;
  Pick p{0.0f, 0.0f, 0};
  GRQLC(developments_workstation, 1, stat, tnr, p.x, p.y);
  p.tnr = static_cast<int16_t>(tnr);
  return p;
}

void set_locator_echo(int echo, float x, float y) {
  static const char record[1] = {' '};
  GINLC(developments_workstation, 1, 1, x, y, echo, 0.0f, 1.0f, 0.0f, 1.0f, 1, record);
}

void draw_bar(const BarField* fields, int n) {
  for (int i = 0; i < n; ++i) fill_box(fields[i].x, bar_y, fields[i].width, 10.0f, 1, fields[i].colour);
  for (int i = 0; i < n; ++i)
    if (fields[i].text) GTX(fields[i].x, bar_text_y, fields[i].text);
}

void show_step(const char* text) {
  BarField bar[1] = {{0.0f, 144.0f, 11, text}};
  draw_bar(bar, 1);
}

void show_step_and_wait(const char* text) {
  show_step(text);
  request_pick();
}

void show_animation_bar(const char* text) {
  BarField bar[2] = {{0.0f, 72.0f, 7, nullptr}, {bar_middle, 72.0f, 13, text}};
  draw_bar(bar, 2);
}

void clear_bar() { fill_box(0.0f, bar_y, 144.0f, 10.0f, 1, 7); }

int pick_region(const PickRegion* regions, int n, float x, float y) {
  for (int i = 0; i < n; ++i) {
    const PickRegion& r = regions[i];
    if (x >= r.xmin && x <= r.xmax && y >= r.ymin && y <= r.ymax) return r.choice;
  }
  // 0 means no region, so a table's own choices should start at 1.
  return 0;
}

bool run_end_menu() {
  BarField bar[2] = {{0.0f, 72.0f, 10, "    NOVÉ ZADÁNÍ          K O N E C      "},
                     {bar_middle, 72.0f, 15, nullptr}};
  draw_bar(bar, 2);
  for (;;) {
    Pick p = request_pick();
    // Picks above the bar or exactly on the dividing line are ignored, so neither answer is given
    // by accident.
    if (p.y >= -90.0f || p.x == bar_middle) continue;
    return p.x < bar_middle;
  }
}

bool pace_point(Pacing& pacing) {
  pacing.counter += 1;
  if (pacing.counter < pacing.period) return false;
  pacing.counter = 1;
  // This call notes the time, and the one in end_piece waits out what is left of the delay, so
  // drawing time counts towards it.
  wait_hundredths(1, pacing.delay);
  return true;
}

void end_piece(const Pacing& pacing, bool last_point) {
  int stat = 0, choice = 0;
  GSMCH(developments_workstation, 2, stat, choice);
  int16_t word = static_cast<int16_t>(choice);  // the sampled word: two blanks are the space bar
  if ((word == key::space || word == key::esc) && !last_point) {
    request_pick();
    return;
  }
  wait_hundredths(2, pacing.delay);
}
