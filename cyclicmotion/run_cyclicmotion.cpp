// run_cyclicmotion.cpp -- cyclicmotion as a program record: the main menu hands each choice to the
// key-help screen or to a topic driver, until " K O N E C" or Esc.
#include "run_cyclicmotion.h"

#include "cyclicmotion_frame.h"
#include "geometry.h"
#include "topics.h"

namespace {

const TopicRoutine topics[] = {
    show_cyclicmotion_key_help, run_construction_topic, run_cycloidal_topic,
    run_involute_topic,         run_cyclic_topic,
};

// The rolling constructions take tangents on bases this short as degenerate.
void set_tangent_threshold() { perpendicular_min_length = 1e-5f; }

}  // namespace

const Program cyclicmotion_program{cyclicmotion_main_menu, topics, true, true, nullptr,
                                   set_tangent_threshold};

void run_cyclicmotion() { run_program(cyclicmotion_program); }
