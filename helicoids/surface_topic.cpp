// surface_topic.cpp -- the state machine of a surface topic: definition, wire model, section 1,
// section 2. A section that cannot run shows its error boxes and sends the student straight back
// into the definition.
#include "surface_steps.h"

#include "gks.h"
#include "helicoids_frame.h"
#include "marks.h"
#include "records.h"
#include "screen.h"
#include "space_views.h"

namespace {

enum TaskState {
  leave = 0,
  definition = 1,
  wire_model = 2,
  section_1 = 3,
  section_2 = 4,
  after_section_2 = 5
};

// True when the section may run; otherwise the boxes that apply have been shown.
bool section_possible(const SurfaceTopic& topic, bool transverse_allowed) {
  bool long_enough = !topic.generator_length || *topic.generator_length >= 10;
  if (screw.plane_defined && long_enough && transverse_allowed) return true;
  if (!screw.plane_defined) show_error_box(1);
  if (!long_enough) show_error_box(2);
  if (screw.plane_defined && !transverse_allowed) {
    show_error_box(3);
    screw.vo = 5.0f;
  }
  return false;
}

}  // namespace

void run_surface_topic(const SurfaceTopic& topic) {
  static int state = definition;
  static bool transverse_allowed = true;
  topic.load();
  GCLRWK(workstation, 1);
  state = definition;
  while (state != leave) {
    // One after the other, not as alternatives: a state set by one test is seen by the next.
    if (state == section_2) {
      bool ok = section_possible(topic, transverse_allowed);
      if (ok) topic.cut_pointwise();
      state = ok ? after_section_2 : definition;
    }
    if (state == section_1) {
      bool ok = section_possible(topic, transverse_allowed);
      if (ok) topic.cut_moving();
      state = ok ? section_2 : definition;
    }
    if (state == wire_model) {
      topic.wire_model();
      state = section_1;
    }
    if (state == definition) {
      fill_drawing_area(surface_colours.slot[1]);
      draw_helicoids_title(topic.title, surface_colours.slot[6]);
      draw_monge_dot_grid();
      draw_screw_axis(screw.hmax, surface_colours.slot[2]);
      topic.define();
      state = wire_model;
    }
    choose_helical_surface_task(state);
    transverse_allowed = screw.vo >= 5.0f || screw.p < 0;
  }
}
