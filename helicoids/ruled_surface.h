// ruled_surface.h -- the ruled helical surface: a segment moved by the screw motion about the
// vertical axis, its definition, wire model and two sections.
#pragma once

void load_ruled_surface();  // the topic's defaults, loaded on every entry
void define_ruled_surface();
void draw_ruled_wire_model();
void cut_ruled_surface_moving();
void cut_ruled_surface_pointwise();
// End point k (1 or 2) of the generator turned by phi about the axis and lifted by phi * sense * vo.
void screw_point(float& x, float& y, float& z, int k, float phi);
// The generator turned by phi, plain, in the three views.
void draw_ruled_generator_at(float phi, int icol);
int ruled_kind();     // 2 right-angled (both ends at one height), 1 oblique
int ruled_closure();  // 2 closed (the plan line passes the axis), 1 open
