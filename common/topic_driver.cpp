// topic_driver.cpp -- the set-up, motion and back loop of a motion topic.
#include "topic_driver.h"

#include "screen.h"

void run_topic_driver(const TopicDriver& driver) {
  bool set_up = false;
  driver.load_defaults();
  fill_drawing_area(7);
  driver.draw_title(driver.title_code, 4);
  int item = 1;
  for (;;) {
    driver.choose_task(set_up ? driver.motion_kind() : driver.first_kind, item);
    if (item == 1) {
      driver.setup();
      set_up = true;
      item = 2;
    } else if (item == 2) {
      if (set_up) driver.motion();
      item = 1;
    } else {
      return;
    }
  }
}
