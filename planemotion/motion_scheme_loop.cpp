// motion_scheme_loop.cpp -- the motion loop of the plane-motion topics and the construction
// through the pole. Normal-mode results (trajectory, poles, contact points, the family of circles
// or segments, fixed parts) are drawn only while no exclusive-or element is on the screen, so an
// exclusive-or element drawn twice always restores exactly what was under it.
#include "motion_scheme.h"

#include "draw.h"
#include "geometry.h"
#include "gks.h"
#include "keys.h"
#include "planemotion_frame.h"
#include "pole_construction.h"
#include "screen.h"

namespace {

int moving_prompt(const SchemeMotion& m) {
  return m.kind == figure_point ? prompt_point_motion : prompt_envelope_motion;
}

int insert_prompt(const SchemeMotion& m) {
  if (m.kind == figure_segment) return prompt_segment_insert;
  return m.kind == figure_circle ? prompt_circle_insert : prompt_point_insert;
}

void draw_pole_lines(const SchemePosition& p, const SchemeColours& c) {
  for (int i = 0; i < p.line_count; ++i) {
    draw_line(p.lx1[i], p.ly1[i], p.lx2[i], p.ly2[i], 3, c.construction);
  }
}

void draw_second_step(const SchemeMotion& m, const SchemePosition& p, const SchemeColours& c) {
  const PoleConstructionColours pc{c.construction, c.tangent};
  if (m.kind == figure_point) {
    construct_point_tangent(p.px, p.py, p.gx, p.gy, pc);
  } else if (m.kind == figure_circle) {
    construct_circle_contact(p.px, p.py, p.gx, p.gy, m.radius, pc);
  } else {
    construct_segment_contact(p.px, p.py, p.s1x, p.s1y, p.s2x, p.s2y, foot_on_segment, pc);
  }
}

// Normal-mode marks of one position, drawn before its exclusive-or parts.
void mark_position(const SchemeMotion& m, const SchemePosition& p, const SchemeColours& c, int direction,
                   bool show_poles, bool show_contact) {
  set_write_mode(3);
  if (m.kind == figure_point && direction != 0) pen_line_to(p.gx, p.gy, show_poles ? 0 : 1, c.trajectory);
  if (show_poles && p.pole_iok > 0) draw_small_marker(p.px, p.py, c.pole);
  if (show_contact) mark_contact_points(m, p, c);
  set_write_mode(6);
}

void draw_position(const SchemeMotion& m, const SchemePosition& p, const SchemeColours& c) {
  m.draw_moving(p, c);
  if (m.kind != figure_point) draw_generating_figure(m, p, m.figure_colour);
}

// Takes the position off the screen; without the contact points the circle or segment stays,
// drawn over in normal mode, so that the family shows its envelope.
void erase_position(const SchemeMotion& m, const SchemePosition& p, const SchemeColours& c,
                    bool show_contact) {
  m.draw_moving(p, c);
  if (m.kind == figure_point) return;
  if (show_contact) {
    draw_generating_figure(m, p, m.figure_colour);
    return;
  }
  set_write_mode(3);
  draw_generating_figure(m, p, c.family);
  set_write_mode(6);
}

}  // namespace

void draw_generating_figure(const SchemeMotion& m, const SchemePosition& p, int icol) {
  if (m.kind == figure_circle) {
    draw_circle(p.gx, p.gy, m.radius, icol);
  } else if (m.kind == figure_segment) {
    draw_line(p.s1x, p.s1y, p.s2x, p.s2y, 1, icol);
  }
}

void mark_contact_points(const SchemeMotion& m, const SchemePosition& p, const SchemeColours& c) {
  if (p.pole_iok <= 0 || !p.construct) return;
  if (m.kind == figure_circle) {
    mark_circle_contact(p.px, p.py, p.gx, p.gy, m.radius, c.contact);
  } else if (m.kind == figure_segment) {
    mark_segment_contact(p.px, p.py, p.s1x, p.s1y, p.s2x, p.s2y, foot_on_segment, c.contact);
  }
}

// The pole's joint stays through both pauses and is erased once at the end.
void construct_through_pole(const SchemeMotion& m, const SchemePosition& p, const SchemeColours& c,
                            bool show_prompts, int& direction) {
  direction = 0;
  if (p.pole_iok <= 0 || !p.construct) return;
  if (show_prompts) show_scheme_prompt(insert_prompt(m));
  int ix = 0;
  int iact = 0;
  draw_joint(p.px, p.py, c.pole_joint);
  draw_pole_lines(p, c);
  read_key_lr(ix, iact);
  direction = ix;
  draw_pole_lines(p, c);
  draw_second_step(m, p, c);
  read_key_lr(ix, iact);
  if (m.pause_rule == pause_second) direction = ix;
  draw_second_step(m, p, c);
  draw_joint(p.px, p.py, c.pole_joint);
  if (show_prompts) show_scheme_prompt(moving_prompt(m));
}

void run_scheme_motion(const SchemeMotion& m) {
  SchemeColours c{};
  compute_scheme_colours(c);
  set_write_mode(3);
  fill_drawing_area(c.background);
  draw_planemotion_title(m.title_code, c.title);
  show_planemotion_prompt(moving_prompt(m));
  m.draw_fixed(c);
  SchemePosition p{};
  m.place(0, p);
  pen_line_to(p.gx, p.gy, 0, c.trajectory);
  set_write_mode(6);
  bool show_poles = false;
  bool show_contact = false;
  int direction = 0;
  for (;;) {
    mark_position(m, p, c, direction, show_poles, show_contact);
    draw_position(m, p, c);
    int iact = 0;
    read_key_lr(direction, iact);
    if (iact == action_enter || iact == action_esc) {
      if (m.redraw_on_exit) {
        erase_position(m, p, c, show_contact);
        draw_position(m, p, c);
      }
      set_write_mode(3);
      return;
    }
    bool redraw_fixed = false;
    if (iact == action_space && m.kind == figure_point) {
      show_poles = !show_poles;
      show_scheme_prompt(show_poles ? prompt_poles : prompt_point_motion);
    } else if (iact == action_space) {
      show_contact = !show_contact;
      redraw_fixed = true;
      show_scheme_prompt(show_contact ? prompt_contact_points : prompt_envelope_motion);
    } else if (iact == action_insert) {
      construct_through_pole(m, p, c, !show_poles && !show_contact, direction);
    }
    erase_position(m, p, c, show_contact);
    if (redraw_fixed) {
      // The family may have covered the fixed parts; nothing exclusive-or is on the screen now.
      set_write_mode(3);
      m.draw_fixed(c);
      set_write_mode(6);
    }
    m.place(direction, p);
  }
}
