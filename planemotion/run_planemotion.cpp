// run_planemotion.cpp -- planemotion as a program record: the main menu hands each choice to the
// key-help screen or to a topic driver, until " K O N E C" or Esc.
#include "run_planemotion.h"

#include "planemotion_frame.h"
#include "topics.h"

namespace {

const TopicRoutine topics[] = {
    show_planemotion_key_help, run_four_bar_topic, run_conchoid_topic,   run_cardioid_topic,
    run_elliptic_topic,        run_crank_topic,    show_reversed_motion, run_centrode_topic,
};

}  // namespace

const Program planemotion_program{planemotion_main_menu, topics, true, true, nullptr, nullptr};

void run_planemotion() { run_program(planemotion_program); }
