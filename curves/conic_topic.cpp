// conic_topic.cpp -- the ellipse, parabola and hyperbola topics: the conic drawn, then its
// constructions chosen from the band menu until "Zpět".
#include "conic_drawing.h"
#include "conic_points.h"
#include "constructions.h"
#include "curves_frame.h"
#include "offset_curve.h"
#include "topics.h"

// A conic's kind is also the code of its title and the kind of its construction menu.
static_assert(title_ellipse == ellipse_kind && title_parabola == parabola_kind &&
              title_hyperbola == hyperbola_kind);
static_assert(constructions_ellipse == ellipse_kind && constructions_parabola == parabola_kind &&
              constructions_hyperbola == hyperbola_kind);

namespace {

enum class Task { shape, point, conjugate, offset, evolute, involute, back };

// The ellipse's menu has the conjugate diameters as its third box; the open conics' has not.
Task task_of(int kind, int item) {
  static constexpr Task ellipse_tasks[] = {Task::shape,   Task::point,    Task::conjugate, Task::offset,
                                           Task::evolute, Task::involute, Task::back};
  static constexpr Task open_tasks[] = {Task::shape,   Task::point,    Task::offset,
                                        Task::evolute, Task::involute, Task::back};
  if (kind == ellipse_kind) return item >= 1 && item <= 7 ? ellipse_tasks[item - 1] : Task::back;
  return item >= 1 && item <= 6 ? open_tasks[item - 1] : Task::back;
}

void draw_whole_picture(int kind) {
  clear_drawing_area();
  draw_curves_title(kind, 12);
  draw_conic(kind, 12, 8);
}

void run_task(int kind, Task task) {
  switch (task) {
    case Task::shape:
      clear_drawing_area();
      draw_curves_title(kind, 12);
      reshape_conic(kind);
      compute_conic_points(kind, true);
      draw_conic(kind, 12, 8);
      break;
    case Task::point:
      construct_point_and_tangent();
      draw_whole_picture(kind);
      break;
    case Task::conjugate: construct_conjugate_diameters(); break;
    case Task::offset:
      construct_offset_curve();
      draw_conic(kind, 12, 8);
      break;
    case Task::evolute:
      construct_evolute();
      draw_whole_picture(kind);
      break;
    case Task::involute:
      if (kind == ellipse_kind)
        construct_ellipse_involute();
      else
        construct_open_conic_involute();
      draw_whole_picture(kind);
      break;
    case Task::back: break;
  }
}

void run_conic_topic(int kind) {
  clear_drawing_area();
  compute_conic_points(kind, true);
  draw_conic(kind, 12, 8);
  draw_curves_title(kind, 12);
  int item = 1;
  for (;;) {
    choose_conic_construction(kind, item);
    Task task = task_of(kind, item);
    if (task == Task::back) return;
    run_task(kind, task);
  }
}

}  // namespace

void run_ellipse_topic() { run_conic_topic(ellipse_kind); }
void run_parabola_topic() { run_conic_topic(parabola_kind); }
void run_hyperbola_topic() { run_conic_topic(hyperbola_kind); }
