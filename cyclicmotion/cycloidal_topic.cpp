// cycloidal_topic.cpp -- the cycloidal motion's defaults and its sub-menu loop.
#include "cyclicmotion_frame.h"
#include "cycloidal.h"
#include "records.h"
#include "rolling_motion.h"
#include "topic_driver.h"
#include "topics.h"

namespace {

// Gives the topic its starting figure and passes run_topic_driver the callbacks for defaults,
// set-up, motion and sub-menu kind.
int motion_kind() { return rolling_menu_kind(cycloidal_slot::circle_radius); }

}  // namespace

void load_cycloidal_defaults() {
  float* s = mechanism.slot;
  s[cycloidal_slot::centre_x] = -80.0f;
  s[cycloidal_slot::centre_y] = 0.0f;
  s[cycloidal_slot::radius] = 20.0f;
  s[cycloidal_slot::line_x] = 0.0f;
  // The radius must be set before this line and point_height, which are derived from it: 20 puts
  // the line at y = -20, touching the circle centred at y = 0, and G 30 above the centre.
  s[cycloidal_slot::line_y] = -s[cycloidal_slot::radius];
  s[cycloidal_slot::line_half_length] = 100.0f;
  s[cycloidal_slot::point_height] = s[cycloidal_slot::radius] + 10.0f;
  s[cycloidal_slot::circle_radius] = 0.0f;
  s[cycloidal_slot::half_length] = 25.0f;
  generator.slot[generator_kind] = 0;
  generator.slot[generator_count] = 0;
}

void run_cycloidal_topic() {
  static constexpr TopicDriver driver{
      title_cycloidal,          tasks_setup, load_cycloidal_defaults, define_cycloidal_motion,
      animate_cycloidal_motion, motion_kind, draw_cyclicmotion_title, choose_cyclicmotion_task};
  run_topic_driver(driver);
}
