// cyclic_surface.h -- the cyclic helical surface: a circle moved by the screw motion, its
// definition, wire model and two sections.
#pragma once

void load_cyclic_surface();  // the topic's defaults, loaded on every entry
void define_cyclic_surface();
void draw_cyclic_wire_model();
void cut_cyclic_surface_moving();
void cut_cyclic_surface_pointwise();
// Centre, U and V of the circle from its distance, angle, radius and kind (and the screw for kind 3).
void derive_cyclic_generator();
// k 1: the centre turned by phi and lifted by phi * sense * vo; 2: U turned; 3: V turned.
void screw_circle_point(float& x, float& y, float& z, int k, float phi);
// The circle of centre C and plane vectors U, V (length r) in the three views.
void draw_cyclic_generator(float r, float cx, float cy, float cz, float ux, float uy, float uz, float vx,
                           float vy, float vz, int icol);

// The circle at one position of the screw motion.
struct MovedCircle {
  float cx, cy, cz;  // centre
  float ux, uy, uz;  // plane vectors, length r
  float vx, vy, vz;
};
// The defined circle turned by phi, its centre first shifted by (dx, dy) off the axis.
MovedCircle moved_cyclic_generator(float phi, float dx, float dy);
void draw_moved_circle(const MovedCircle& m, int icol);
void draw_cyclic_generator_at(float phi, int icol);  // the defined circle turned by phi
