// surface_steps.h -- what the ruled and the cyclic surface topics run alike: the driver's state
// machine, the wire model swept by the moving generator, and section 2 constructed point by point.
#pragma once

// One surface topic: its title, its four steps and, for the ruled surface, the length check.
struct SurfaceTopic {
  int title;         // drawn before the definition
  void (*load)();    // loads the topic's records
  void (*define)();  // the four steps, in menu order
  void (*wire_model)();
  void (*cut_moving)();
  void (*cut_pointwise)();
  const float* generator_length;  // a section needs it to be at least 10; null: no check
};
// Definition first; then the task menu, with the error boxes when a section cannot run.
void run_surface_topic(const SurfaceTopic& topic);

// The generator moved by the angle phi, drawn in the colour in the current write mode.
using DrawGeneratorAt = void (*)(float phi, int icol);
// The wire model: 60 steps a turn; each position beyond the swept range leaves a white generator.
void run_wire_model(int prompt, DrawGeneratorAt draw_generator);

constexpr int most_division_points = 253;  // the cyclic surface's largest circle: N = 252
// Section 2: for each division point (0 to n) the section point of its helix with the plane;
// draw_generator draws the generator in normal mode first.
void run_pointwise_section(const float* px, const float* py, const float* pz, int n,
                           void (*draw_generator)(int icol));
// The section point of the helix of P (turn count m, half-plane h 1 or 2 of a frontal plane):
// false when the helix misses the plane; ang is the rotation from P to S.
bool helix_section_point(float px, float py, float pz, int m, int h, float& sx, float& sy, float& sz,
                         float& ang);
// Division count of a generator of the given length: an even count, about one point per unit.
int division_count(float length);

// The rotation of one step of a section by the moving generator: Up and Down turn by sense * step
// (along the helix), Left and Right by step.
float stepped_angle(float phi, int ix, int iy, float step);
