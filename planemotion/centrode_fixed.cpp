// centrode_fixed.cpp -- the first centrode step: the rod moves through its positions and each
// pole is found as the meeting point of the normal of A's line at A and the normal of the rod at
// F; the poles make the fixed centrode, and the moving centrode is shown at the last position.
#include "centrode.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "planemotion_frame.h"
#include "records.h"
#include "screen.h"

namespace {

// The rod at a position with the two normals that locate its pole; drawn again it disappears.
void draw_pole_construction(const CentrodePosition& r, const CentrodeColours& c) {
  draw_joint(r.ax, r.ay, c.moving);
  draw_line(r.cx, r.cy, r.bx, r.by, 1, c.moving);
  draw_centrode_construction_line(r.ax, r.ay, r.px, r.py, c.construction);
  draw_centrode_construction_line(mechanism.slot[centrode_slot::f_x], mechanism.slot[centrode_slot::f_y],
                                  r.px, r.py, c.construction);
  draw_joint(r.px, r.py, c.pole_joint);
}

// Steps through the positions from the shown one; the position left last becomes the shown one.
void find_poles_step_by_step() {
  CentrodeColours c{};
  compute_centrode_colours(c);
  int i = centrode_shown_position();
  set_write_mode(6);
  for (;;) {
    CentrodePosition r{};
    centrode_position(i, r);
    // The pole stays as a point of the fixed centrode.
    mark_centrode_point(r.px, r.py, colours.slot[colour_pole]);
    draw_pole_construction(r, c);
    int ix = 0, iact = 0;
    read_key_lr(ix, iact);
    draw_pole_construction(r, c);
    if (iact == action_enter || iact == action_esc) break;
    step_centrode_position(i, ix);
  }
  set_write_mode(3);
  generator.slot[centrode_generator_slot::shown] = i;
}

}  // namespace

// Esc ends the step as Enter does: the later steps need the poles stored here.
void construct_fixed_centrode(int mode) {
  begin_centrode_step(title_fixed_centrode, prompt_fixed_centrode);
  draw_centrode_guide();
  if (mode == 0) find_poles_step_by_step();
  compute_centrode_points(0);
  draw_moving_centrode(0, centrode_shown_position(), colours.slot[colour_contact]);
}
