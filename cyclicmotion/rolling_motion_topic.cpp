// rolling_motion_topic.cpp -- the driver, colour roles, set-up screen and figure classes shared by
// the three rolling motions.
#include "cyclicmotion_frame.h"
#include "draw.h"
#include "gks.h"
#include "records.h"
#include "rolling_motion.h"
#include "screen.h"

// Turns the shared records into what the rolling motions work with: a sub-menu kind, colour roles,
// a cleared set-up screen and the figure's flags. The caller names the radius slot because slot
// meanings differ by topic.
int rolling_menu_kind(int radius_slot) {
  int kind = generator.slot[generator_kind];
  if (kind == 0 && mechanism.slot[radius_slot] < 1.0f) return tasks_trajectory;
  // The segment's sub-menu must be numbered right after the circle's: 3 + 0 gives 3, 3 + 1 gives
  // 4.
  return tasks_circle_envelope + kind;
}

void compute_rolling_colours(RollingColours& c) {
  const int* k = colours.slot;
  c.background = k[colour_background];
  c.title = k[colour_title];
  c.trajectory = k[colour_title];
  c.family = k[colour_title];
  c.fixed = k[colour_fixed];
  c.contact = k[colour_contact];
  // Exclusive-or roles depend on the background as well, so a change of either colour slot calls
  // for computing them again.
  c.moving = xor_colour(k[colour_moving], k[colour_background]);
  c.normal = xor_colour(k[colour_construction], k[colour_background]);
  c.tangent = xor_colour(k[colour_contact], k[colour_background]);
  c.pole = xor_colour(k[colour_pole], k[colour_background]);
  c.fixed_moving = xor_colour(k[colour_fixed], k[colour_background]);
  c.setup_segment = xor_colour(2, k[colour_background]);
}

void begin_rolling_setup(int title_code, int iprompt) {
  // Overwrite mode comes first, since a fill in exclusive-or would not clear the area; the fill
  // precedes everything it would cover.
  set_write_mode(3);
  fill_drawing_area(colours.slot[colour_background]);
  draw_cyclicmotion_title(title_code, colours.slot[colour_title]);
  show_cyclicmotion_prompt(iprompt);
  draw_dot_grid(15);
}

void classify_rolling_figure(int kind, float radius, RollingFigure& f) {
  f.point = kind == 0 && radius < 1.0f;
  f.circle = kind == 0 && radius > 0.0f;
  f.segment = kind == 1;
  f.radius = radius;
}
