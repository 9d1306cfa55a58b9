// dotted_circle.h -- circles drawn as dot markers about 2 units of arc apart.
#pragma once

// The whole circle of radius |r| about (cx, cy); nothing for r = 0.
void draw_dotted_circle(float cx, float cy, float r, int icol);
// The circle about C through P, from P round both ways (only an arc near P on a large circle).
void draw_dotted_circle_through(float cx, float cy, float px, float py, int icol);
