// involute_topic.cpp -- the involute motion's defaults and its sub-menu loop.
#include "cyclicmotion_frame.h"
#include "involute.h"
#include "records.h"
#include "rolling_motion.h"
#include "topic_driver.h"
#include "topics.h"

namespace {

// Loads the involute's starting values into the shared records and hands its routines to the topic
// driver, whose sub-menu kind is worked out from those same records.
int motion_kind() { return rolling_menu_kind(involute_slot::circle_radius); }

}  // namespace

void load_involute_defaults() {
  float* s = mechanism.slot;
  s[involute_slot::centre_x] = 0.0f;
  s[involute_slot::centre_y] = 0.0f;
  s[involute_slot::radius] = 20.0f;
  s[involute_slot::line_half_length] = 80.0f;
  s[involute_slot::point_height] = 10.0f;
  s[involute_slot::circle_radius] = 0.0f;
  s[involute_slot::half_length] = 50.0f;
  s[involute_slot::segment_angle] = 0.0f;
  s[involute_slot::unused] = 0.0f;
  // Kind 0 together with the circle radius of 0 above describes a point, so motion_kind gives
  // tasks_trajectory right after loading.
  generator.slot[generator_kind] = 0;
  generator.slot[generator_count] = 0;
}

void run_involute_topic() {
  static constexpr TopicDriver driver{
      title_involute,          tasks_setup, load_involute_defaults,  define_involute_motion,
      animate_involute_motion, motion_kind, draw_cyclicmotion_title, choose_cyclicmotion_task};
  run_topic_driver(driver);
}
