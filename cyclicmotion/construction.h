// construction.h -- the construction topic: a circle rolling outside a circle, the trajectory of a
// point or the envelope of a segment built from the instantaneous poles, step by step.
#pragma once

void load_construction_defaults();          // the topic's slots and generator on every entry
void define_construction_motion();          // set-up: generating point or segment, then the poles
void construct_trajectory_steps(int mode);  // 1 point-wise, 2 Poncelet's construction
// 0 computes the poles and generator positions, 1 steps through the poles, 2 rolls out the
// trajectory, 3 the family of segments whose envelope is the result.
void show_construction_result(int mode);
void number_construction_poles();  // fixed and moving centrode with numbered division points
void draw_divided_moving_centrode(float xc, float yc, float r, float phi, int icol);  // 36-gon, 12 joints
