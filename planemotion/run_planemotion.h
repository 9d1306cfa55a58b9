// run_planemotion.h -- the main program of planemotion.
#pragma once

void run_planemotion();  // opens the graphics, runs the main menu and its topics, closes the graphics
