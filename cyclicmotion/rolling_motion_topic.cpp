// rolling_motion_topic.cpp -- the driver, colour roles, set-up screen and figure classes shared by
// the three rolling motions.
#include "cyclicmotion_frame.h"
#include "draw.h"
#include "gks.h"
#include "records.h"
#include "rolling_motion.h"
#include "screen.h"

int rolling_menu_kind(int radius_slot) {
  int kind = generator.slot[1];
  if (kind == 0 && mechanism.slot[radius_slot] < 1.0f) return 2;
  return 3 + kind;
}

void run_rolling_topic(const RollingDriver& driver) {
  bool set_up = false;
  driver.load_defaults();
  fill_drawing_area(7);
  draw_cyclicmotion_title(driver.title_code, 4);
  int choice = 1;
  for (;;) {
    choose_cyclicmotion_task(set_up ? rolling_menu_kind(driver.radius_slot) : 1, choice);
    if (choice == 1) {
      driver.setup();
      set_up = true;
      choice = 2;
    } else if (choice == 2) {
      if (set_up) driver.motion();
      choice = 1;
    } else {
      return;
    }
  }
}

void compute_rolling_colours(RollingColours& c) {
  const int* k = colours.slot;
  c.background = k[1];
  c.title = k[2];
  c.trajectory = k[2];
  c.family = k[2];
  c.fixed = k[5];
  c.contact = k[6];
  c.moving = xor_colour(k[4], k[1]);
  c.normal = xor_colour(k[7], k[1]);
  c.tangent = xor_colour(k[6], k[1]);
  c.pole = xor_colour(k[8], k[1]);
  c.fixed_moving = xor_colour(k[5], k[1]);
  c.setup_segment = xor_colour(2, k[1]);
}

void begin_rolling_setup(int title_code, int iprompt) {
  set_write_mode(3);
  fill_drawing_area(colours.slot[1]);
  draw_cyclicmotion_title(title_code, colours.slot[2]);
  show_cyclicmotion_prompt(iprompt);
  draw_dot_grid(15);
}

void classify_rolling_figure(int kind, float radius, RollingFigure& f) {
  f.point = kind == 0 && radius < 1.0f;
  f.circle = kind == 0 && radius > 0.0f;
  f.segment = kind == 1;
  f.radius = radius;
}
