// topics.h -- the topic drivers that cyclicmotion's main menu calls.
#pragma once

void run_construction_topic();  // " Konstrukce trajektorie a obálky"
void run_cycloidal_topic();     // " Cykloidální pohyb"
void run_involute_topic();      // " Evolventní pohyb"
void run_cyclic_topic();        // " Cyklický pohyb"
