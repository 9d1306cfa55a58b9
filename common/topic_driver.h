// topic_driver.h -- the driver loop of a motion topic: its title on a cleared area, then the band
// sub-menu of set-up, motion and back until back is chosen.
#pragma once

struct TopicDriver {
  int title_code;                            // the topic's title, drawn in 4
  int first_kind;                            // sub-menu kind before any set-up in this visit
  void (*load_defaults)();                   // loads the topic's defaults into the shared records
  void (*setup)();                           // the set-up routine (item 1)
  void (*motion)();                          // the motion routine (item 2), once a set-up was done
  int (*motion_kind)();                      // sub-menu kind once a set-up was done
  void (*draw_title)(int icode, int icol);   // the program's title routine
  void (*choose_task)(int kind, int& item);  // the program's band sub-menu
};

// Loads the defaults, fills the drawing area in 7, draws the title and loops over the sub-menu:
// item 1 the set-up (then item 2 highlighted), item 2 the motion (then item 1), any other back.
void run_topic_driver(const TopicDriver& driver);
