// run_developments.cpp -- start-up with one transformation sized from the display, the main menu's
// pick loop and the exit.
#include "run_developments.h"

#include "gks.h"
#include "step_bar.h"
#include "topics.h"

static constexpr int error_unit = 22;
// The drawing range is 144 wide on either side: a display narrower than 144:100 would leave the
// window's sides uncleared, so such a display (or one reporting no size) is drawn as 144:100.
static constexpr float smallest_aspect = 100.0f / 144.0f;

enum MenuChoice { none, cone, cylinder, ellipse_transition, polyline_transition, end };

// Tested in this order; the buttons have no outer bound in x.
static const PickRegion menu_regions[] = {
    {-unbounded, -5.0f, 30.0f, 45.0f, cone},
    {-unbounded, -5.0f, 5.0f, 20.0f, cylinder},
    {5.0f, unbounded, 30.0f, 45.0f, ellipse_transition},
    {5.0f, unbounded, 5.0f, 20.0f, polyline_transition},
    {-unbounded, unbounded, -unbounded, -80.0f, end},
};

void open_developments_graphics() {
  open_error_file(error_unit, "gkserr.dat");
  GOPKS(error_unit, -1);
  GOPWK(developments_workstation, 1, 1);
  GACWK(developments_workstation);
  GCLRWK(developments_workstation, 0);
  int errind = 0, dcunit = 0, lx = 0, ly = 0;
  float dx = 0.0f, dy = 0.0f;
  GQDSP(1, errind, dcunit, dx, dy, lx, ly);
  float q = dx > 0.0f ? dy / dx : smallest_aspect;
  if (!(q >= smallest_aspect)) q = smallest_aspect;
  GSWN(1, -100.0f / q, 100.0f / q, -100.0f, 100.0f);
  GSVP(1, 0.0f, 1.0f, 0.0f, 0.9f * q);
  GSWKWN(developments_workstation, 0.0f, 1.0f, 0.0f, 0.9f * q);
  GSELNT(1);
  GSVPIP(1, 0, 0);
  // Choice device 2 is sampled during animations for the pause key.
  static const char record[1] = {' '};
  GINCH(developments_workstation, 2, 1, 1, 1, 0.0f, 0.0f, 0.0f, 0.0f, 1, record);
  GSCHM(developments_workstation, 2, 1, 1);
}

void close_developments_graphics() {
  GCLRWK(developments_workstation, 0);
  GDAWK(developments_workstation);
  GCLWK(developments_workstation);
  GCLKS();
  close_error_file(error_unit);
}

int run_developments() {
  open_developments_graphics();
  draw_developments_menu(1);
  for (;;) {
    Pick p = request_pick();
    int choice = pick_region(menu_regions, 5, p.x, p.y);
    if (choice == none) continue;
    if (choice == end) break;
    if (choice == cone) run_cone_topic();
    if (choice == cylinder) run_cylinder_topic();
    if (choice == ellipse_transition) run_ellipse_transition_topic();
    if (choice == polyline_transition) run_polyline_transition_topic();
    draw_developments_menu(2);
  }
  close_developments_graphics();
  return 0;
}
