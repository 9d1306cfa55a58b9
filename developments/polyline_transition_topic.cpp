// polyline_transition_topic.cpp -- the second transition surface: not built yet, its button leads
// straight back to the main menu.
#include "topics.h"

void run_polyline_transition_topic() {}
