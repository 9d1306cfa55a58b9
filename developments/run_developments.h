// run_developments.h -- the main program of developments: its own graphics start-up, the pick-driven
// main menu, the constructions it leads to, and the exit.
#pragma once

int run_developments();                 // the whole program; returns 0
void open_developments_graphics();      // GKS, workstation, the one transformation, choice device 2
void close_developments_graphics();     // clear, close the workstation and GKS, close the error file
void draw_developments_menu(int mode);  // mode 2: without the big title
void clear_developments_window();       // the whole drawing range in the background grey
// A construction's picture starts cleared, with its title at the bottom left in brown.
void start_construction_picture(float title_x, const char* title);
