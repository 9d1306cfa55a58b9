// topics.h -- the topic drivers that curves' main menu calls.
#pragma once

void run_ellipse_topic();    // " E L I P S A"
void run_parabola_topic();   // " P A R A B O L A"
void run_hyperbola_topic();  // " H Y P E R B O L A"
