// scheme_segment_setup.cpp -- the generating-segment loop of the bar topics' set-ups (elliptic
// motion, slider crank). Each loop erases its own figure before the other one is drawn, so the
// two never overlap in exclusive-or.
#include "keys.h"
#include "motion_scheme.h"
#include "records.h"

namespace {

constexpr float extension_step = 2.5f;

// The extension beyond each end; the other pair of arrows is read and ignored.
void change_extension(const SchemeSegmentSetup& s, const SchemeColours& c, int ix, int iy) {
  int key_step = s.vertical_keys ? iy : ix;
  float& slot = mechanism.slot[s.extension_slot];
  float extension = slot + extension_step * static_cast<float>(key_step);
  if (key_step == 0 || extension < 0.0f) return;
  s.draw_segment_figure(c);
  slot = extension;
  s.draw_segment_figure(c);
}

// True when the loop ends the set-up, false when Tab goes back to the point loop.
bool segment_loop(const SchemeSegmentSetup& s, const SchemeColours& c) {
  show_scheme_prompt(s.segment_prompt);
  s.draw_segment_figure(c);
  for (;;) {
    int ix = 0, iy = 0, iact = 0;
    read_key_arrows(ix, iy, iact);
    if (iact == action_enter || iact == action_esc) {
      generator.slot[generator_kind] = 1;
      return true;
    }
    if (iact == action_tab) {
      s.draw_segment_figure(c);
      show_scheme_prompt(s.point_prompt);
      return false;
    }
    change_extension(s, c, ix, iy);
  }
}

}  // namespace

bool run_scheme_segment_setup(const SchemeSegmentSetup& s, const SchemeColours& c) {
  s.draw_point_figure(c);
  if (segment_loop(s, c)) return true;
  s.draw_point_figure(c);
  return false;
}
