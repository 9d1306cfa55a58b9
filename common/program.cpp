// program.cpp -- the main loop shared by the keyboard programs.
#include "program.h"

#include <cstddef>

#include "gks.h"
#include "screen.h"

namespace {

void run_menu_item(const Program& program, int ic) {
  if (program.on_choice) program.on_choice(ic);
  // Item 1 takes entry 0. An item past the end of the table or with a null entry runs no topic,
  // though on_choice has already been called for it.
  std::size_t i = static_cast<std::size_t>(ic - 1);
  if (i < program.topics.size() && program.topics[i]) program.topics[i]();
}

}  // namespace

void run_program(const Program& program) {
  if (program.on_start) program.on_start();
  open_graphics();
  if (program.fill_colour_table) init_colours();
  if (!program.clear_every_pass) GCLRWK(workstation, 1);
  int ic = 1;
  for (;;) {
    if (program.clear_every_pass) GCLRWK(workstation, 1);
    choose_topic(program.menu, ic);
    // Choice 0 leaves before run_menu_item, where ic - 1 would wrap round to a huge index.
    if (ic == 0) break;
    run_menu_item(program, ic);
  }
  close_graphics();
}
