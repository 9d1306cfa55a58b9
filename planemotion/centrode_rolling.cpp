// centrode_rolling.cpp -- the last centrode step: the moving centrode, carried by the rod, rolls
// on the fixed centrode; the two touch at the pole of every position.
#include "centrode.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "planemotion_frame.h"
#include "records.h"
#include "screen.h"

namespace {

void draw_rolling_position(int mode, int i, const CentrodeColours& c) {
  CentrodePosition r{};
  centrode_position(i, r);
  draw_moving_centrode(mode, i, c.moving);
  draw_joint(r.px, r.py, c.pole_joint);
}

}  // namespace

void roll_moving_centrode() {
  CentrodeColours c{};
  compute_centrode_colours(c);
  begin_centrode_step(title_moving_centrode, prompt_rolling_centrode);
  draw_centrode_guide();
  compute_centrode_points(0);
  int i = centrode_shown_position();
  set_write_mode(6);
  for (;;) {
    draw_rolling_position(1, i, c);
    int ix = 0, iact = 0;
    read_key_lr(ix, iact);
    draw_rolling_position(2, i, c);
    if (iact == action_enter || iact == action_esc) break;
    step_centrode_position(i, ix);
  }
  set_write_mode(3);
  // The position rolled to stays drawn and is the shown position of the next steps.
  generator.slot[centrode_generator_slot::shown] = i;
  draw_moving_centrode(0, i, colours.slot[colour_contact]);
}
