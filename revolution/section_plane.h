// section_plane.h -- the projecting section plane of the surface topics: its trace turned and
// shifted with the keys in plan or elevation, and the plane equation built from it.
#pragma once

// The interactive entry. True on Enter, with SectionTrace and SectionPlane set and the trace and
// plane drawn for good; false on Esc, with nothing left on screen.
bool choose_projecting_section_plane();
// Builds SectionPlane from SectionTrace and draws the plane's outline in axonometry.
void draw_projecting_section_plane(int icol);
// Places the trace from KIND, D and ALPHA and clips it to its view; false when it misses the view
// or crosses only a corner of it (the clipped trace is then left as it was).
bool place_section_trace();
