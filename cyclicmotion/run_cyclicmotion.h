// run_cyclicmotion.h -- the main program of cyclicmotion: graphics, colour table, main menu loop.
#pragma once

void run_cyclicmotion();
