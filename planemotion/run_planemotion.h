// run_planemotion.h -- the main program of planemotion: graphics, colour table, main menu loop.
#pragma once

#include "program.h"

extern const Program planemotion_program;  // its menu, topics and main-loop options

void run_planemotion();
