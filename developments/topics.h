// topics.h -- the constructions of developments, each run from its main menu button; each returns
// when its end menu leads back to the main menu.
#pragma once

void run_cone_topic();
void run_cylinder_topic();
void run_ellipse_transition_topic();
void run_polyline_transition_topic();
