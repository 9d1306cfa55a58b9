// envelope_of_circles.h -- circles of radius |d| carried along the conic on screen, whose envelope
// is the offset curve at d.
#pragma once

// The circles moved along points 1..count; Insert switches between erasing each circle and keeping
// it in white. Returns in exclusive-or mode.
void show_envelope_of_circles(float d, int count, int icol);
// The next circle's index: round the closed ellipse, held at the ends of the open conics.
int next_envelope_index(int k, int dir, int count, bool closed);
