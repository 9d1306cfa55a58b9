// run_revolution.h -- the main program of revolution: graphics, one clear, main menu loop.
#pragma once

#include "program.h"

extern const Program revolution_program;  // its menu, topics and main-loop options

void run_revolution();
