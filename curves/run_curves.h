// run_curves.h -- the main program of curves: graphics, main menu loop, the shape reset.
#pragma once

#include "program.h"

extern const Program curves_program;  // its menu, topics and main-loop options

void run_curves();
