// run_cyclicmotion.cpp -- the main program: opens the graphics and hands each menu choice on.
#include "run_cyclicmotion.h"

#include "frame.h"
#include "geometry.h"
#include "gks.h"
#include "screen.h"
#include "topics.h"

namespace {

void run_topic(int ic) {
  switch (ic) {
    case 1: show_cyclicmotion_key_help(); break;
    case 2: run_construction_topic(); break;
    case 3: run_cycloidal_topic(); break;
    case 4: run_involute_topic(); break;
    case 5: run_cyclic_topic(); break;
    default: break;
  }
}

}  // namespace

void run_cyclicmotion() {
  // The rolling constructions take tangents on bases this short as degenerate.
  perpendicular_min_length = 1e-5f;
  open_graphics();
  init_colours();
  int ic = 1;
  do {
    GCLRWK(workstation, 1);
    choose_cyclicmotion_topic(ic);
    run_topic(ic);
  } while (ic != 0);
  close_graphics();
}
