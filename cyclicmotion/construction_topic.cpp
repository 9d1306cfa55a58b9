// construction_topic.cpp -- the topic "Konstrukce trajektorie a obálky": its defaults, its
// sub-menu loop and the set-up of the generating point or segment.
#include <cmath>
#include <cstdlib>

#include "construction.h"
#include "construction_geometry.h"
#include "cyclicmotion_frame.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "records.h"
#include "screen.h"
#include "topics.h"

namespace {

constexpr int title_topic = 80;       // " CYKLICKÝ POHYB"
constexpr int title_trajectory = 81;  // 81 + kind: trajectory of a point, envelope of a segment
constexpr int prompt_setup = 23;
constexpr int prompt_poles = 22;

float& slot(int i) { return mechanism.slot[i]; }

void draw_topic_screen() {
  fill_drawing_area(colours.slot[1]);
  draw_cyclicmotion_title(title_topic, colours.slot[2]);
}

// Generating point (or segment) during the set-up, straight above the start centre, with its radius.
void draw_setup_generator(float s0x, float s0y, int cg) {
  float gx = s0x;
  float gy = s0y + slot(8);
  draw_generating_figure(gx, gy, gx - slot(9), gy, gx + slot(9), gy, cg);
  draw_line(s0x, s0y, gx, gy, 3, cg);
}

// A step of d is taken only when it keeps the point within the rolling circle's diameter.
bool setup_step_allowed(int ix, int iy) {
  float d = slot(8) + 2.0f * static_cast<float>(iy);
  return ix == 0 && d >= 0.0f && d <= 2.0f * slot(4);
}

void edit_generator(float s0x, float s0y, int cg) {
  int ix = 0;
  int iy = 0;
  int iact = 0;
  for (;;) {
    slot(8) += 2.0f * static_cast<float>(iy);
    draw_setup_generator(s0x, s0y, cg);
    do {
      read_key_arrows(ix, iy, iact);
    } while (!setup_step_allowed(ix, iy));
    draw_setup_generator(s0x, s0y, cg);
    if (std::abs(iact) == 1) return;
    if (iact == 2) generator.slot[1] = 1 - generator.slot[1];
  }
}

void run_setup_item(bool& set_up) {
  if (set_up) draw_topic_screen();
  define_construction_motion();
  set_up = true;
  draw_cyclicmotion_title(title_topic, colours.slot[1]);
  draw_cyclicmotion_title(title_trajectory + generator.slot[1], colours.slot[2]);
}

}  // namespace

void load_construction_defaults() {
  // The count first and the slots in the order of their dependencies: the angle step divides by
  // the count, which another topic may have left at 0.
  generator.slot[1] = 0;
  generator.slot[2] = 12;
  slot(1) = -10.0f;
  slot(5) = 6.0f;
  slot(4) = 22.0f;
  slot(3) = slot(5) * slot(4);
  slot(2) = -slot(3);
  slot(6) = -(4.0f * std::atan(1.0f)) / slot(5);
  slot(7) = -slot(6) * 2.0f / static_cast<float>(generator.slot[2]);
  slot(8) = slot(4) + 0.001f;
  slot(9) = 30.0f;
}

void run_construction_topic() {
  bool set_up = false;
  load_construction_defaults();
  draw_topic_screen();
  int choice = 1;
  for (;;) {
    choose_cyclicmotion_task(8, choice);
    if (choice == 5) return;
    if (choice == 1) run_setup_item(set_up);
    if (set_up && choice == 2) construct_trajectory_steps(1);
    if (set_up && choice == 3) construct_trajectory_steps(2);
    if (set_up && choice == 4) show_construction_result(generator.slot[1] + 2);
    // After a set-up the sub-menu walks on to the next task; without one it offers the set-up.
    choice = set_up ? choice + 1 : 1;
  }
}

void define_construction_motion() {
  generator.slot[1] = 0;
  int cg = xor_colour(colours.slot[4], colours.slot[1]);
  show_cyclicmotion_prompt(prompt_setup);
  float p0x = 0.0f;
  float p0y = 0.0f;
  float s0x = 0.0f;
  float s0y = 0.0f;
  construction_start_contact(p0x, p0y);
  construction_along_radius(p0x, p0y, slot(3) + slot(4), s0x, s0y);
  draw_hollow_circle(slot(1), slot(2), slot(3), colours.slot[5]);
  // Only the top of the fixed centrode belongs to the picture.
  fill_box(-120.0f, -85.0f, 240.0f, 50.0f, 1, colours.slot[1]);
  set_write_mode(6);
  draw_circle(s0x, s0y, slot(4), cg);
  edit_generator(s0x, s0y, cg);
  draw_circle(s0x, s0y, slot(4), cg);
  set_write_mode(3);
  show_construction_result(0);
  show_cyclicmotion_prompt(prompt_poles);
  show_construction_result(1);
  number_construction_poles();
  set_write_mode(6);
  draw_construction_start(cg);
  set_write_mode(3);
}
