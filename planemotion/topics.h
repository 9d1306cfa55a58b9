// topics.h -- the topic drivers that planemotion's main menu calls.
#pragma once

void run_four_bar_topic();    // " Kloubový čtyřúhelník"
void run_conchoid_topic();    // " Konchoida kružnice"
void run_cardioid_topic();    // " Kardioidický pohyb"
void run_elliptic_topic();    // " Eliptický pohyb"
void run_crank_topic();       // " Klikový mechanismus"
void show_reversed_motion();  // " Vratný pohyb"
void run_centrode_topic();    // " Konstrukce polodií"
