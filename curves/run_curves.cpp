// run_curves.cpp -- curves as a program record: the main menu hands each choice to the key-help
// screen or to a conic topic, until " K O N E C" or Esc. The clothoid has no topic yet: its entry
// returns to the menu at once.
#include "run_curves.h"

#include "curves_frame.h"
#include "records.h"
#include "topics.h"

namespace {

const TopicRoutine topics[] = {
    show_curves_key_help, run_ellipse_topic, run_parabola_topic, run_hyperbola_topic, nullptr,
};

// Each conic chosen from the main menu starts from the default shape; the clothoid keeps its own.
void reset_shape_on_choice(int ic) {
  if (ic <= 4) reset_curve_params();
}

}  // namespace

const Program curves_program{curves_main_menu, topics, false, true, reset_shape_on_choice, nullptr};

void run_curves() { run_program(curves_program); }
