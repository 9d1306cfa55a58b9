// ellipse_transition_topic.cpp -- the transition surface between a half circle and a half ellipse.
#include "topics.h"

void run_ellipse_transition_topic() {}
