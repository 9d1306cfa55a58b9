// run_helicoids.cpp -- helicoids as a program record: the main menu hands each choice to the key-help
// screen or to a surface topic, until " K O N E C" or Esc. The helix topic's entry returns at once.
#include "run_helicoids.h"

#include "helicoids_frame.h"
#include "program.h"
#include "topics.h"

namespace {

const TopicRoutine topics[] = {
    show_helicoids_key_help,
    nullptr,  // the helix: not built yet, its entry comes straight back to the menu
    run_ruled_surface_topic,
    run_cyclic_surface_topic,
};

}  // namespace

const Program helicoids_program{helicoids_main_menu, topics, false, true, nullptr, nullptr};

void run_helicoids() { run_program(helicoids_program); }
