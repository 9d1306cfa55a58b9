// program.h -- a keyboard program as one record: its main menu, its topic routines by menu item, and
// the few options in which the programs' main loops differ. run_program is that main loop, shared.
#pragma once

#include <span>

#include "frame.h"

using TopicRoutine = void (*)();

struct Program {
  const MainMenu& menu;                  // the main menu; its last item ends the program
  std::span<const TopicRoutine> topics;  // topics[i - 1] runs menu item i; a null entry returns at once
  bool fill_colour_table;                // init_colours once the graphics are open
  bool clear_every_pass;                 // clear the workstation before every menu (else once, first)
  void (*on_choice)(int ic);             // run when item ic is chosen, before its topic (may be null)
  void (*on_start)();                    // run once before the graphics are opened (may be null)
};

// Opens the graphics, runs the main menu and the chosen topics until " K O N E C" or Esc, and
// closes the graphics. The menu reopens on the topic chosen last.
void run_program(const Program& program);
