// four_bar_topic.cpp -- the driver of the topic "Kloubový čtyřúhelník": the motion entry is
// offered from the start and runs once a set-up was done in this visit.
#include "four_bar.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "topic_driver.h"
#include "topics.h"

namespace {
int trajectory_kind() { return tasks_trajectory; }
}  // namespace

void run_four_bar_topic() {
  static const TopicDriver driver = {title_four_bar,         tasks_trajectory,       load_four_bar_defaults,
                                     define_four_bar,        animate_four_bar,       trajectory_kind,
                                     draw_planemotion_title, choose_planemotion_task};
  run_topic_driver(driver);
}
