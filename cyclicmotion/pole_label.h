// pole_label.h -- the step numbers written beside the poles and division points.
#pragma once

// The number i as a text of two characters (" 1" to "12") at (x, y) in colour icol.
void draw_pole_label(int i, float x, float y, int icol);
