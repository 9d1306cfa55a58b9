// cylinder_topic.cpp -- the cylinder construction.
#include "topics.h"

void run_cylinder_topic() {}
