// cardioid_topic.cpp -- the driver of the topic "Kardioidický pohyb".
#include "cardioid.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "records.h"
#include "topic_driver.h"
#include "topics.h"

namespace {
int motion_kind() {
  return tasks_trajectory + 2 * generator.slot[generator_kind];
}  // trajectory, or envelope of the segment
}  // namespace

void run_cardioid_topic() {
  static const TopicDriver driver = {
      title_cardioid,          tasks_setup, load_cardioid_defaults, define_cardioid_motion,
      animate_cardioid_motion, motion_kind, draw_planemotion_title, choose_planemotion_task};
  run_topic_driver(driver);
}
