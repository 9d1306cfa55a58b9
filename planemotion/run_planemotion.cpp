// run_planemotion.cpp -- planemotion's main program: the main menu hands each choice to the
// key-help screen or to a topic driver, until " K O N E C" or Esc.
#include "run_planemotion.h"

#include "frame.h"
#include "gks.h"
#include "screen.h"
#include "topics.h"

void run_planemotion() {
  open_graphics();
  init_colours();
  int ic = 1;
  do {
    GCLRWK(workstation, 1);
    choose_planemotion_topic(ic);
    switch (ic) {
      case 1: show_planemotion_key_help(); break;
      case 2: run_four_bar_topic(); break;
      case 3: run_conchoid_topic(); break;
      case 4: run_cardioid_topic(); break;
      case 5: run_elliptic_topic(); break;
      case 6: run_crank_topic(); break;
      case 7: show_reversed_motion(); break;
      case 8: run_centrode_topic(); break;
      default: break;
    }
  } while (ic != 0);
  close_graphics();
}
