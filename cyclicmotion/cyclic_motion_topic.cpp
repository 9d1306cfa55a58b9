// cyclic_motion_topic.cpp -- the cyclic motion's defaults and its sub-menu loop.
#include "cyclic_motion.h"
#include "cyclicmotion_frame.h"
#include "records.h"
#include "rolling_motion.h"
#include "topic_driver.h"
#include "topics.h"

namespace {

int motion_kind() { return rolling_menu_kind(cyclic_slot::circle_radius); }

}  // namespace

// Slot 5 is left to the set-up, which places the moving centre from p and h on entry.
void load_cyclic_defaults() {
  float* s = mechanism.slot;
  s[cyclic_slot::centre_x] = 0.0f;
  s[cyclic_slot::centre_y] = 0.0f;
  s[cyclic_slot::fixed_radius] = 30.0f;
  s[cyclic_slot::moving_x] = s[cyclic_slot::centre_x];
  s[cyclic_slot::moving_radius] = 10.0f;
  s[cyclic_slot::point_distance] = s[cyclic_slot::moving_radius] + 5.0f;
  s[cyclic_slot::circle_radius] = 0.0f;
  s[cyclic_slot::half_length] = 15.0f;
  generator.slot[generator_kind] = 0;
  generator.slot[generator_count] = 0;
}

void run_cyclic_topic() {
  static constexpr TopicDriver driver{
      title_cyclic,          tasks_setup, load_cyclic_defaults,    define_cyclic_motion,
      animate_cyclic_motion, motion_kind, draw_cyclicmotion_title, choose_cyclicmotion_task};
  run_topic_driver(driver);
}
