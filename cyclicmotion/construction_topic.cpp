// construction_topic.cpp -- the topic "Konstrukce trajektorie a obálky": its defaults, its
// sub-menu loop and the set-up of the generating point or segment.
#include <cmath>
#include <cstdlib>
#include <numbers>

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

float& slot(int i) { return mechanism.slot[i]; }

void draw_topic_screen() {
  fill_drawing_area(colours.slot[colour_background]);
  draw_cyclicmotion_title(title_construction, colours.slot[colour_title]);
}

// Generating point (or segment) during the set-up, straight above the start centre, with its radius.
void draw_setup_generator(float s0x, float s0y, int cg) {
  float gx = s0x;
  float gy = s0y + slot(construction_slot::distance);
  draw_generating_figure(gx, gy, gx - slot(construction_slot::half_length), gy,
                         gx + slot(construction_slot::half_length), gy, cg);
  draw_line(s0x, s0y, gx, gy, 3, cg);
}

// A step of d is taken only when it keeps the point within the rolling circle's diameter.
bool setup_step_allowed(int ix, int iy) {
  float d = slot(construction_slot::distance) + 2.0f * static_cast<float>(iy);
  return ix == 0 && d >= 0.0f && d <= 2.0f * slot(construction_slot::rolling_radius);
}

void edit_generator(float s0x, float s0y, int cg) {
  int ix = 0;
  int iy = 0;
  int iact = 0;
  for (;;) {
    slot(construction_slot::distance) += 2.0f * static_cast<float>(iy);
    draw_setup_generator(s0x, s0y, cg);
    do {
      read_key_arrows(ix, iy, iact);
    } while (!setup_step_allowed(ix, iy));
    draw_setup_generator(s0x, s0y, cg);
    if ((iact == action_enter || iact == action_esc)) return;
    if (iact == action_tab) generator.slot[generator_kind] = 1 - generator.slot[generator_kind];
  }
}

void run_setup_item(bool& set_up) {
  if (set_up) draw_topic_screen();
  define_construction_motion();
  set_up = true;
  draw_cyclicmotion_title(title_construction, colours.slot[colour_background]);
  draw_cyclicmotion_title(title_construction_trajectory + generator.slot[generator_kind],
                          colours.slot[colour_title]);
}

}  // namespace

void load_construction_defaults() {
  // The count first and the slots in the order of their dependencies: the angle step divides by
  // the count, which another topic may have left at 0.
  generator.slot[generator_kind] = 0;
  generator.slot[generator_count] = 12;
  slot(construction_slot::centre_x) = -10.0f;
  slot(construction_slot::ratio) = 6.0f;
  slot(construction_slot::rolling_radius) = 22.0f;
  slot(construction_slot::fixed_radius) =
      slot(construction_slot::ratio) * slot(construction_slot::rolling_radius);
  slot(construction_slot::centre_y) = -slot(construction_slot::fixed_radius);
  slot(construction_slot::start_angle) = -std::numbers::pi_v<float> / slot(construction_slot::ratio);
  slot(construction_slot::step_angle) =
      -slot(construction_slot::start_angle) * 2.0f / static_cast<float>(generator.slot[generator_count]);
  slot(construction_slot::distance) = slot(construction_slot::rolling_radius) + 0.001f;
  slot(construction_slot::half_length) = 30.0f;
}

void run_construction_topic() {
  bool set_up = false;
  load_construction_defaults();
  draw_topic_screen();
  int choice = 1;
  for (;;) {
    choose_cyclicmotion_task(tasks_construction, choice);
    if (choice == 5) return;
    if (choice == 1) run_setup_item(set_up);
    if (set_up && choice == 2) construct_trajectory_steps(1);
    if (set_up && choice == 3) construct_trajectory_steps(2);
    if (set_up && choice == 4) show_construction_result(generator.slot[generator_kind] + 2);
    // After a set-up the sub-menu walks on to the next task; without one it offers the set-up.
    choice = set_up ? choice + 1 : 1;
  }
}

void define_construction_motion() {
  generator.slot[generator_kind] = 0;
  int cg = xor_colour(colours.slot[colour_moving], colours.slot[colour_background]);
  show_cyclicmotion_prompt(prompt_construction_setup);
  float p0x = 0.0f;
  float p0y = 0.0f;
  float s0x = 0.0f;
  float s0y = 0.0f;
  construction_start_contact(p0x, p0y);
  construction_along_radius(
      p0x, p0y, slot(construction_slot::fixed_radius) + slot(construction_slot::rolling_radius), s0x, s0y);
  draw_hollow_circle(slot(construction_slot::centre_x), slot(construction_slot::centre_y),
                     slot(construction_slot::fixed_radius), colours.slot[colour_fixed]);
  // Only the top of the fixed centrode belongs to the picture.
  fill_box(-120.0f, -85.0f, 240.0f, 50.0f, 1, colours.slot[colour_background]);
  set_write_mode(6);
  draw_circle(s0x, s0y, slot(construction_slot::rolling_radius), cg);
  edit_generator(s0x, s0y, cg);
  draw_circle(s0x, s0y, slot(construction_slot::rolling_radius), cg);
  set_write_mode(3);
  show_construction_result(0);
  show_cyclicmotion_prompt(prompt_construction_poles);
  show_construction_result(1);
  number_construction_poles();
  set_write_mode(6);
  draw_construction_start(cg);
  set_write_mode(3);
}
