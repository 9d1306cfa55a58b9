// run_cyclicmotion.h -- the main program of cyclicmotion: graphics, colour table, main menu loop.
#pragma once

#include "program.h"

extern const Program cyclicmotion_program;  // its menu, topics and main-loop options

void run_cyclicmotion();
