// conchoid_topic.cpp -- the driver of the topic "Konchoida kružnice".
#include "conchoid.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"
#include "topic_driver.h"
#include "topics.h"

namespace {
// The envelope of the circle once there is a circle, else the trajectory.
int motion_kind() {
  return mechanism.slot[conchoid_slot::circle_radius] != 0.0f ? tasks_circle_envelope : tasks_trajectory;
}
}  // namespace

void run_conchoid_topic() {
  static const TopicDriver driver = {
      title_conchoid,          tasks_setup, load_conchoid_defaults, define_conchoid_motion,
      animate_conchoid_motion, motion_kind, draw_planemotion_title, choose_planemotion_task};
  run_topic_driver(driver);
}
