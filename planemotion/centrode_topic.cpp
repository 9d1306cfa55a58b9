// centrode_topic.cpp -- the driver of the centrode topic " POLODIE": the example motion's values
// and the five-box sub-menu of the construction steps.
#include "centrode.h"
#include "planemotion_frame.h"
#include "records.h"
#include "screen.h"
#include "topics.h"

namespace {

constexpr int item_back = 5;

}  // namespace

void load_centrode_values() {
  float* s = mechanism.slot;
  s[centrode_slot::half_range] = 60.0f;
  s[centrode_slot::spare] = 80.0f;
  s[centrode_slot::range_x] = 0.0f;
  s[centrode_slot::line_y] = 50.0f;
  s[centrode_slot::rod_length] = 15.0f;
  s[centrode_slot::f_depth] = 50.0f;
  s[centrode_slot::f_x] = s[centrode_slot::range_x];
  s[centrode_slot::f_y] = s[centrode_slot::line_y] - s[centrode_slot::f_depth];
  generator.slot[centrode_generator_slot::shown] = 10;
  generator.slot[centrode_generator_slot::half_count] = 20;
  s[centrode_slot::step] =
      s[centrode_slot::half_range] / static_cast<float>(generator.slot[centrode_generator_slot::half_count]);
}

namespace {

// The later steps use the poles that the first one stores; before it they do nothing.
void run_centrode_item(int item, bool& done) {
  switch (item) {
    case 1:
      draw_planemotion_title(title_centrodes, 7);
      construct_fixed_centrode(0);
      draw_planemotion_title(title_fixed_centrode, 7);
      draw_planemotion_title(title_moving_centrode, 4);
      done = true;
      break;
    case 2:
      if (done) construct_moving_centrode();
      break;
    case 3:
      if (done) construct_reversed_centrode();
      break;
    case 4:
      if (done) roll_moving_centrode();
      break;
  }
}

}  // namespace

void run_centrode_topic() {
  bool done = false;
  load_centrode_values();
  fill_drawing_area(7);
  draw_planemotion_title(title_centrodes, 4);
  int item = 1;
  for (;;) {
    choose_planemotion_task(tasks_centrodes, item);
    if (item == item_back) return;
    run_centrode_item(item, done);
    // The next step is preselected once the poles exist.
    item = done ? item + 1 : 1;
  }
}
