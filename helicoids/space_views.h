// space_views.h -- drawing one space object in the three views of a surface topic at once: the
// plan and the elevation of the Monge half and axonometry B of the right half.
#pragma once

// The segment in the three views with its reference lines: the ordinal lines joining plan and
// elevation of each end, and in the axonometry the ground projection and the end verticals.
void draw_segment_views(float x1, float y1, float z1, float x2, float y2, float z2, int icol);
void draw_segment_views_plain(float x1, float y1, float z1, float x2, float y2, float z2, int icol);
// idraw != 0 draws from the held point to (x, y, z) in the three views; the pen then holds the point.
void pen_line_to_3d(int idraw, int icol, float x, float y, float z);
void second_pen_line_to_3d(int idraw, int icol, float x, float y, float z);  // the same on the second pen
// The screw axis from z = 0 to h: a marker in the plan, dash-dotted lines in elevation and axonometry.
void draw_screw_axis(float h, int icol);
// mode 0: a bar of height vo on the axis in the elevation; mode +1 / -1: the sense arrow in the plan.
void draw_pitch_or_sense_mark(float vo, int mode, int icol);
// The dotted path of (x, y, z) turned about the axis through ang (at most one turn) in the three views.
void mark_section_point(float x, float y, float z, float ang, int icol);
