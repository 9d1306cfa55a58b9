// pending_topics.cpp -- topics not built yet: each returns to the main menu at once.
// A topic's line goes away when its own file defines it.
#include "topics.h"

void run_conchoid_topic() {}
void run_cardioid_topic() {}
void run_elliptic_topic() {}
void run_crank_topic() {}
void show_reversed_motion() {}
void run_centrode_topic() {}
