// centrode_scene.cpp -- what the centrode construction steps share: colours, the start of a step's
// picture, the guide line with F, stepping through the positions (also with the rod held) and
// construction lines.
#include "centrode.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "planemotion_frame.h"
#include "records.h"
#include "screen.h"

void compute_centrode_colours(CentrodeColours& c) {
  int background = colours.slot[colour_background];
  c.moving = xor_colour(colours.slot[colour_moving], background);
  c.construction = xor_colour(colours.slot[colour_construction], background);
  c.pole_joint = xor_colour(colours.slot[colour_pole], background);
  c.contact = xor_colour(colours.slot[colour_contact], background);
}

void begin_centrode_step(int title_code, int iprompt) {
  // The fill comes first, as it would cover the title.
  fill_drawing_area(colours.slot[colour_background]);
  draw_planemotion_title(title_code, colours.slot[colour_title]);
  show_planemotion_prompt(iprompt);
}

void draw_centrode_guide() {
  const float* s = mechanism.slot;
  // The rod's end B reaches one rod length beyond the range of A on either side.
  float half = s[centrode_slot::half_range] + s[centrode_slot::rod_length];
  draw_line(s[centrode_slot::range_x] - half, s[centrode_slot::line_y], s[centrode_slot::range_x] + half,
            s[centrode_slot::line_y], 1, colours.slot[colour_fixed]);
  draw_big_marker(s[centrode_slot::f_x], s[centrode_slot::f_y], colours.slot[colour_fixed]);
}

void step_centrode_position(int& i, int ix) {
  if (ix == 0) return;
  int next = i + ix;
  // With N = 10 there are 21 positions: from 21 a step of +1 rings the bell and i stays 21.
  // Callers index the stored poles with i, so it must not leave the range.
  if (next < 1 || next > centrode_count()) {
    sound_bell();
    return;
  }
  i = next;
}

void draw_centrode_construction_line(float x1, float y1, float x2, float y2, int icol) {
  // With A straight above F the pole lies f_depth below the line, where F can lie too, so the
  // normal at F may shrink to a point.
  if (x1 == x2 && y1 == y2) return;
  draw_line(x1, y1, x2, y2, 3, icol);
}

void mark_centrode_point(float x, float y, int icol) {
  // The caller's mode is put back afterwards, so its exclusive-or loop goes on unchanged.
  int mode = set_write_mode(3);
  draw_small_marker(x, y, icol);
  set_write_mode(mode);
}

// moving_centrode_local must already hold the poles, which compute_centrode_points(0) stores.
void step_with_held_rod(int k, const CentrodePosition& held, const CentrodeColours& c,
                        void (*draw_position)(int i, int k, const CentrodePosition& held,
                                              const CentrodeColours& c),
                        int& i) {
  i = k;
  set_write_mode(6);
  for (;;) {
    float qx = 0.0f, qy = 0.0f;
    place_in_rod_frame(held, moving_centrode_local.x[i], moving_centrode_local.y[i], qx, qy);
    // The mark goes under the picture: set between the two drawings, it would change pixels and
    // the second drawing would no longer cancel the first.
    mark_centrode_point(qx, qy, colours.slot[colour_contact]);
    draw_position(i, k, held, c);
    int ix = 0, iact = 0;
    read_key_lr(ix, iact);
    // The same i as in the first drawing makes the picture cancel, so this comes before both the
    // exit and the step.
    draw_position(i, k, held, c);
    if (iact == action_enter || iact == action_esc) break;
    step_centrode_position(i, ix);
  }
  set_write_mode(3);
}
