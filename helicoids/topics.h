// topics.h -- the topic drivers of helicoids, each run from its main-menu item.
#pragma once

void run_ruled_surface_topic();   // "Šroubová plocha přímková"
void run_cyclic_surface_topic();  // "Šroubová plocha cyklická"
