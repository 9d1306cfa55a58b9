// rolling_motion.cpp -- the motion loop of the rolling motions. Normal-mode results (trajectory,
// contact points, the family of circles or segments, the fixed centrode) are drawn only while no
// exclusive-or element is on the screen, so an exclusive-or element drawn twice always restores
// exactly what was under it.
#include "rolling_motion.h"
#include "cyclicmotion_frame.h"
#include "draw.h"
#include "gks.h"
#include "keys.h"
#include "screen.h"

namespace {

bool has_envelope(const RollingFigure& f) { return f.circle || f.segment; }

int moving_prompt(const RollingFigure& f) {
  return has_envelope(f) ? prompt_envelope_motion : prompt_point_motion;
}

int insert_prompt(const RollingFigure& f) {
  if (f.circle) return prompt_circle_insert;
  if (f.segment) return prompt_segment_insert;
  return prompt_point_insert;
}

// A step that would leave the topic's range is not taken; no step is always allowed, so Enter,
// Esc, Insert and Space work wherever the motion stands.
int allowed_step(const RollingMotion& m, float t, int step) {
  if (step == 0 || m.in_range == nullptr) return step;
  return m.in_range(t + m.delta * static_cast<float>(step)) ? step : 0;
}

void read_motion_key(const RollingMotion& m, float t, int& step, int& iact) {
  for (;;) {
    read_key_lr(step, iact);
    if (step == 0 || allowed_step(m, t, step) != 0) return;
  }
}

void mark_position(const RollingMotion& m, const RollingPosition& p, const RollingColours& c, int step,
                   bool show_contact) {
  set_write_mode(3);
  if (m.figure.point && step != 0) pen_line_to(p.gx, p.gy, 1, c.trajectory);
  if (show_contact) mark_rolling_contact(m.figure, p, c.contact);
  set_write_mode(6);
}

void draw_position(const RollingMotion& m, const RollingPosition& p, const RollingColours& c) {
  m.draw_moving(p, c);
  draw_rolling_figure(m.figure, p, c.moving);
}

// Takes the position off the screen; without the contact points the circle or segment stays,
// drawn over in normal mode, so that the family shows its envelope.
void erase_position(const RollingMotion& m, const RollingPosition& p, const RollingColours& c,
                    bool show_contact) {
  m.draw_moving(p, c);
  if (show_contact) {
    draw_rolling_figure(m.figure, p, c.moving);
    return;
  }
  set_write_mode(3);
  draw_rolling_figure(m.figure, p, c.family);
  set_write_mode(6);
}

// Two pauses: the pole, then the construction. The key that closes it is the next step, when the
// range allows it; otherwise the construction closes with no step taken.
void construct_at_pole(const RollingMotion& m, const RollingPosition& p, const RollingColours& c,
                       bool show_prompts, int& step) {
  if (show_prompts) show_cyclicmotion_prompt(insert_prompt(m.figure));
  int ix = 0;
  int iact = 0;
  draw_joint(p.px, p.py, c.pole);
  read_key_lr(ix, iact);
  draw_rolling_construction(m.figure, p, c);
  read_key_lr(ix, iact);
  draw_rolling_construction(m.figure, p, c);
  draw_joint(p.px, p.py, c.pole);
  if (show_prompts) show_cyclicmotion_prompt(moving_prompt(m.figure));
  step = allowed_step(m, p.t, ix);
}

void begin_motion(const RollingMotion& m, const RollingColours& c) {
  set_write_mode(3);
  fill_drawing_area(c.background);
  draw_cyclicmotion_title(m.title_code, c.title);
  show_cyclicmotion_prompt(moving_prompt(m.figure));
  m.draw_fixed(c);
  // After the fill, which would cover a console line written before it.
  if (m.announce != nullptr) m.announce();
  RollingPosition start{};
  m.place(0.0f, start);
  pen_line_to(start.gx, start.gy, 0, c.trajectory);
  set_write_mode(6);
}

}  // namespace

void run_rolling_motion(const RollingMotion& m) {
  RollingColours c{};
  compute_rolling_colours(c);
  begin_motion(m, c);
  bool show_contact = false;
  float t = rolling_start_angle;
  int step = 0;
  RollingPosition p{};
  for (;;) {
    t += m.delta * static_cast<float>(step);
    m.place(t, p);
    p.t = t;
    mark_position(m, p, c, step, show_contact);
    draw_position(m, p, c);
    int iact = 0;
    read_motion_key(m, t, step, iact);
    if (iact == action_enter || iact == action_esc) break;
    bool redraw_fixed = false;
    if (iact == action_insert) {
      construct_at_pole(m, p, c, !show_contact, step);
    } else if (iact == action_space && has_envelope(m.figure)) {
      show_contact = !show_contact;
      redraw_fixed = show_contact;
      show_cyclicmotion_prompt(show_contact ? prompt_contact_points : prompt_envelope_motion);
    }
    erase_position(m, p, c, show_contact);
    if (redraw_fixed) {
      // The family may have covered the fixed centrode; nothing exclusive-or is on the screen now.
      set_write_mode(3);
      m.draw_fixed(c);
      set_write_mode(6);
    }
  }
  set_write_mode(3);
}
