// motion_scheme.cpp -- the colour roles, set-up start, a shared fixed part and the
// making of a motion and its positions, shared by the plane-motion topics. The motion loop and the construction through
// the pole are in motion_scheme_loop.cpp.
#include "motion_scheme.h"

#include "draw.h"
#include "gks.h"
#include "planemotion_frame.h"
#include "screen.h"

// Prepares the colours, settings and position data that run_scheme_motion draws from. A topic
// fills a SchemeMotion once, and the loop then reuses a single SchemePosition, which a place
// routine such as the four-bar's restarts before adding pole lines. The colours come from the
// shared colours.slot table, so it must be filled beforehand.
void compute_scheme_colours(SchemeColours& c) {
  const int* k = colours.slot;
  c.background = k[colour_background];
  c.title = k[colour_title];
  c.trajectory = k[colour_title];
  c.family = k[colour_family];
  c.axis = k[colour_moving];
  c.fixed = k[colour_fixed];
  c.contact = k[colour_contact];
  c.pole = k[colour_pole];
  // Exclusive-or roles depend on the background as well as on their own colour, so they must be
  // recomputed when either changes.
  c.moving = xor_colour(k[colour_moving], k[colour_background]);
  c.pole_joint = xor_colour(k[colour_pole], k[colour_background]);
  c.construction = xor_colour(k[colour_construction], k[colour_background]);
  c.tangent = xor_colour(k[colour_contact], k[colour_background]);
  // Takes colour 2 directly, so among the slots only the background affects it.
  c.segment = xor_colour(2, k[colour_background]);
}

void set_scheme_motion(SchemeMotion& m, int title_code, int kind, float radius,
                       void (*draw_fixed)(const SchemeColours& c),
                       void (*place)(int direction, SchemePosition& p),
                       void (*draw_moving)(const SchemePosition& p, const SchemeColours& c)) {
  SchemeColours c{};
  compute_scheme_colours(c);
  m.title_code = title_code;
  m.kind = kind;
  m.radius = radius;
  m.figure_colour = c.moving;
  m.pause_rule = pause_second;
  m.redraw_on_exit = false;
  m.draw_fixed = draw_fixed;
  m.place = place;
  m.draw_moving = draw_moving;
}

void begin_scheme_setup(int title_code, int iprompt, bool tall_grid) {
  set_write_mode(3);
  fill_drawing_area(colours.slot[colour_background]);
  if (tall_grid) {
    draw_dot_grid_tall(15);
  } else {
    draw_dot_grid(15);
  }
  draw_planemotion_title(title_code, colours.slot[colour_title]);
  show_planemotion_prompt(iprompt);
}

void draw_circle_and_point(float cx, float cy, float r, float ax, float ay, int icol) {
  draw_hollow_circle(cx, cy, r, icol);
  draw_big_marker(cx, cy, icol);
  draw_big_marker(ax, ay, icol);
}

void show_scheme_prompt(int iprompt) {
  set_write_mode(3);
  show_planemotion_prompt(iprompt);
  // Mode 6 is set whatever the mode was before, so a caller in overwrite mode would find its next
  // drawing exclusive-or.
  set_write_mode(6);
}

void clear_pole_lines(SchemePosition& p) {
  p.line_count = 0;
  p.pole_iok = 0;
  p.construct = true;
}

// Must come before add_pole_line at each step. Without the reset, a topic adding two lines per
// step would fill the four places after two steps, and the third step's lines would be dropped.
void start_scheme_position(SchemePosition& p, float gx, float gy) {
  p.gx = gx;
  p.gy = gy;
  clear_pole_lines(p);
}

void set_generating_segment(SchemePosition& p, float x1, float y1, float x2, float y2) {
  p.s1x = x1;
  p.s1y = y1;
  p.s2x = x2;
  p.s2y = y2;
}

// A fifth line is dropped without notice, which keeps the index within 0 to 3.
void add_pole_line(SchemePosition& p, float x1, float y1, float x2, float y2) {
  if (p.line_count >= max_pole_lines) return;
  if (x1 == x2 && y1 == y2) return;
  int i = p.line_count++;
  p.lx1[i] = x1;
  p.ly1[i] = y1;
  p.lx2[i] = x2;
  p.ly2[i] = y2;
}
