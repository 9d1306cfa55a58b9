// cylinder_topic.cpp -- the cylinder construction step by step: axis, cylinder, prism, normal
// section, its true size and rectification, and the prism's developed mantle.
#include "clock_delay.h"
#include "cylinder.h"
#include "draw.h"
#include "drawing.h"
#include "gks.h"
#include "run_developments.h"
#include "step_bar.h"
#include "topics.h"

// Colours of the figure.
static constexpr int visible_mantle = 1, hidden_mantle = 9, outline = 0, visible_facet = 3, hidden_facet = 11,
                     facet_edge = 1, erase = 7, developed_facet = 13, developed_edge = 12, true_size = 4,
                     developed_mark = 12, unrolled_facet = 11;
static constexpr float min_plan_offset = 3.0f;  // below it the plan shows the base circle alone

// The axis runs parallel to the elevation, so in plan the top circle is the base circle moved by d
// along x alone: at 60 degrees d is 80 * 0.5 = 40, and x = -90 goes to -50.
static float top_x(const CylinderFigure& f, int i) { return f.bx[i] + f.d; }
static float top_y(const CylinderFigure& f, int i) { return f.by[i]; }

// The strip (or facet) between the generators through base points i and j, in plan: seen from
// above it is whole; from below only its part outside the top base shows.
static void draw_plan_strip(const CylinderFigure& f, int i, int j, int fill, int edges) {
  // The test looks at i alone, so callers pass the strip's lower point first: the strip from 16 to
  // 19 counts as seen, the one from 19 to 22 as hidden.
  if (seen_from_above(i)) {
    fill_quad(f.bx[i], f.by[i], top_x(f, i), top_y(f, i), top_x(f, j), top_y(f, j), f.bx[j], f.by[j], 1,
              fill);
    draw_segment(f.bx[i], f.by[i], f.bx[j], f.by[j], 1, edges);
  } else {
    // With d = 40, point 28 of the base has x = -62, while the top's left edge beside it is at -50
    // - 28 = -78: the strip from there to point 29 lies under the top base, n is 0 and only the
    // top's chord below is drawn.
    PlanPiece p = hidden_strip_piece(f, i, j);
    if (p.n > 0) {
      fill_polygon(p.n, p.px, p.py, 1, fill);
      draw_segment(p.base[0], p.base[1], p.base[2], p.base[3], 1, edges);
      draw_segment(p.rim[0], p.rim[1], p.rim[2], p.rim[3], 1, edges);
    }
  }
  draw_segment(top_x(f, i), top_y(f, i), top_x(f, j), top_y(f, j), 1, edges);
}

// The same strip in the elevation, front half only.
static void fill_elevation_strip(const CylinderFigure& f, int i, int j, int style, int colour) {
  fill_quad(f.bx[i], cylinder_z0, top_x(f, i), f.top_z, top_x(f, j), f.top_z, f.bx[j], cylinder_z0, style,
            colour);
}

static void draw_outline_circle(const CylinderFigure& f) { fill_polygon(36, f.bx + 1, f.by + 1, 0, outline); }

static void set_up_cylinder(CylinderFigure& f) {
  compute_cylinder_base(f);
  start_construction_picture(-130.0f, "ROZVINUTÍ PLÁŠTĚ VÁLCE");
  draw_outline_circle(f);
  draw_segment(cylinder_cx - cylinder_r, cylinder_z0, cylinder_cx + cylinder_r, cylinder_z0, 1, outline);
}

static void enter_axis(CylinderFigure& f) {
  GSTXCI(0);
  show_step("          Zadej nárys středné           ");
  set_locator_echo(echo_rubber_band, cylinder_cx, cylinder_z0);
  // Transformation 0 is GKS's own default, not the picture's, so such a pick gives no usable
  // coordinates and another is asked for.
  Pick p = request_pick();
  while (p.tnr == 0) p = request_pick();
  // Only the pick's direction counts, the length stays 80: (-50, 40) lies 40 right of the foot and
  // 40 up, which gives 45 degrees and a d and top_z of about 56.6.
  place_cylinder_axis(f, p.x, p.y);
  set_locator_echo(echo_tracking_cross, 0.0f, 0.0f);
  clear_bar();
}

static void draw_cylinder_strip(const CylinderFigure& f, int i) {
  if (i < 28) fill_elevation_strip(f, i, i + 1, 1, visible_mantle);
  if (f.d >= min_plan_offset)
    draw_plan_strip(f, i, i + 1, seen_from_above(i) ? visible_mantle : hidden_mantle, outline);
}

static void draw_cylinder_contours(const CylinderFigure& f) {
  if (f.d >= min_plan_offset)
    for (int i : {19, 37}) draw_segment(f.bx[i], f.by[i], top_x(f, i), top_y(f, i), 1, outline);
  fill_elevation_strip(f, 10, 28, 0, outline);
}

static void draw_cylinder(const CylinderFigure& f, bool paced) {
  // Starting at 10 takes in all 36 strips without wrapping, as points 37 to 46 repeat 1 to 10.
  for (int i = 10; i <= 45; ++i) {
    if (paced) wait_hundredths(1, delay_short);
    draw_cylinder_strip(f, i);
    if (paced) wait_hundredths(2, delay_short);
  }
  draw_cylinder_contours(f);
}

static void draw_prism(const CylinderFigure& f) {
  show_step_and_wait("     V á l e c   -->   h r a n o l    ");
  show_animation_bar("  STOP = mezerník ");
  // The count starts at 3 because a facet runs forward from i: the first is drawn at i = 10 itself
  // and the last, at 43, ends at point 46.
  Pacing pacing{3, 4, delay_long};
  for (int i = 10; i <= 43; ++i) {
    if (!pace_point(pacing)) continue;
    int j = i + 3;
    if (i < 28) {
      fill_elevation_strip(f, i, j, 1, visible_facet);
      fill_elevation_strip(f, i, j, 0, facet_edge);
    }
    // The circles' segments beyond the facet's chords go first, their arcs' whole width with them.
    float tx[4], ty[4];
    for (int k = 0; k < 4; ++k) {
      tx[k] = top_x(f, i + k);
      ty[k] = top_y(f, i + k);
    }
    fill_polygon(4, f.bx + i, f.by + i, 1, erase);
    fill_polygon(4, f.bx + i, f.by + i, 0, erase);
    fill_polygon(4, tx, ty, 1, erase);
    fill_polygon(4, tx, ty, 0, erase);
    // There is no min_plan_offset test here: with d = 0 the strips have no width, yet their chords
    // still turn the plan's circle into a polygon.
    draw_plan_strip(f, i, j, seen_from_above(i) ? visible_facet : hidden_facet, facet_edge);
    end_piece(pacing, i == 43);
  }
}

static void draw_normal_section(CylinderFigure& f) {
  BarField bar[2] = {{0.0f, 72.0f, 7, nullptr}, {bar_middle, 72.0f, 11, "   Normální řez  "}};
  draw_bar(bar, 2);
  request_pick();
  show_animation_bar("  STOP = mezerník ");
  // The first piece, at i = 10, joins point 7 to point 10, so point 7 must be known before the
  // loop; draw_true_size reads it as well.
  for (int i : {1, 4, 7}) compute_section_point(f, i);
  Pacing pacing{3, 4, delay_medium};
  for (int i = 10; i <= cylinder_points; ++i) {
    // Comes before the pacing test because c[i] is measured from point i - 1: a skipped point
    // would spoil the next side.
    compute_section_point(f, i);
    if (!pace_point(pacing)) continue;
    int j = i - 3;
    if (i <= 28) draw_segment(f.nx[j], f.nz[j], f.nx[i], f.nz[i], 1, outline);
    bool dotted = i > 19 && i < 37 && f.d >= min_plan_offset;
    draw_segment(f.nx[j], f.ny[j], f.nx[i], f.ny[i], dotted ? 3 : 1, outline);
    end_piece(pacing, i == cylinder_points);
  }
}

// Each point's offset in plan y has been laid along the axis' direction, at right angles to the
// section's line. For an upright axis that is straight down or up: point 1, with offset 28, goes
// from height 40 to 12.
static void draw_true_size(const CylinderFigure& f) {
  BarField bar[1] = {{bar_middle, 72.0f, 11, " Skutečná velikost  "}};
  draw_bar(bar, 1);
  request_pick();
  for (int i = 10; i <= cylinder_points; i += 3) {
    draw_big_marker(f.rx[i], f.rz[i], true_size);
    draw_segment(f.rx[i], f.rz[i], f.rx[i - 3], f.rz[i - 3], 4, true_size);
  }
}

static void rectify_section(CylinderFigure& f) {
  show_step_and_wait("      R o z v i n u t í    ř e z u      ");
  show_animation_bar("  STOP = mezerník ");
  draw_big_marker(section_line_x, section_line_top, developed_mark);
  develop_section_point(f, 10);
  Pacing pacing{1, 4, delay_medium};
  for (int i = 11; i <= cylinder_points; ++i) {
    // The line takes up the short sides between neighbouring points, not the facets' chords. For
    // an upright cylinder each of the 36 sides is 56 * sin 5 degrees, about 4.88, and y runs from
    // 95 down to about -80.7.
    develop_section_point(f, i);
    if (!pace_point(pacing)) continue;
    int j = i - 3;
    draw_segment(f.rx[j], f.rz[j], f.rx[i], f.rz[i], 4, visible_facet);
    draw_big_marker(f.rx[i], f.rz[i], true_size);
    draw_segment(section_line_x, f.y[j], section_line_x, f.y[i], 1, true_size);
    draw_big_marker(section_line_x, f.y[i], developed_mark);
    end_piece(pacing, i == cylinder_points);
  }
}

static void develop_prism(const CylinderFigure& f) {
  show_step_and_wait("        Rozvinutí pláště hranolu      ");
  show_animation_bar("  STOP = mezerník ");
  for (int i = 10; i <= cylinder_points; i += 3) draw_big_marker(section_line_x, f.y[i], erase);
  draw_segment(developed_left(f, 10), section_line_top, developed_left(f, 10) + cylinder_axis,
               section_line_top, 1, developed_edge);
  Pacing pacing{1, 4, delay_long};
  for (int i = 11; i <= cylinder_points; ++i) {
    if (!pace_point(pacing)) continue;
    int j = i - 3;
    if (f.d >= min_plan_offset)
      draw_plan_strip(f, j, i, seen_from_above(j) ? unrolled_facet : erase, facet_edge);
    if (i <= 28) {
      // The solid pass has to come first: dots drawn over the old solid line in the same colour
      // would not show.
      draw_segment(f.nx[j], f.nz[j], f.nx[i], f.nz[i], 1, visible_facet);
      draw_segment(f.nx[j], f.nz[j], f.nx[i], f.nz[i], 3, outline);
    }
    float li = developed_left(f, i), lj = developed_left(f, j);
    float a = cylinder_axis;
    fill_quad(li, f.y[i], li + a, f.y[i], lj + a, f.y[j], lj, f.y[j], 1, developed_facet);
    fill_quad(li, f.y[i], li + a, f.y[i], lj + a, f.y[j], lj, f.y[j], 0, developed_edge);
    // The developed facet has just covered this piece of the section's line, so it is drawn again.
    draw_segment(section_line_x, f.y[j], section_line_x, f.y[i], 1, true_size);
    end_piece(pacing, i == cylinder_points);
  }
}

// The developed generators' ends from point first to point last, at the left or the right end.
static int developed_ends(const CylinderFigure& f, int first, int last, float shift, float* px, float* py) {
  int n = 0;
  int step = first <= last ? 1 : -1;
  // The test for last stands after the store, so last is included in either direction: 10 to 46
  // gives 37 points and 46 back to 10 as many, which fills the caller's 74.
  for (int i = first;; i += step) {
    px[n] = developed_left(f, i) + shift;
    py[n] = f.y[i];
    ++n;
    if (i == last) break;
  }
  return n;
}

static void show_cylinder_and_mantle(CylinderFigure& f) {
  show_step_and_wait("        Válec a rozvinutí pláště      ");
  fill_box(f.mx - 30.0f, cylinder_cy - 30.0f, 60.0f, 60.0f, 1, erase);
  // The prism's top rim and the true size's marks may lie beyond that box: they go as well.
  float tx[36], ty[36];
  for (int i = 1; i <= 36; ++i) {
    tx[i - 1] = top_x(f, i);
    ty[i - 1] = top_y(f, i);
  }
  fill_polygon(36, tx, ty, 1, erase);
  for (int i = 10; i <= cylinder_points; i += 3) draw_big_marker(f.rx[i], f.rz[i], erase);
  draw_outline_circle(f);
  draw_cylinder(f, false);
  float px[74], py[74];
  int n = developed_ends(f, 10, 46, 0.0f, px, py);
  n += developed_ends(f, 46, 10, cylinder_axis, px + n, py + n);
  fill_polygon(n, px, py, 1, developed_edge);
  // The ends curve inwards there: what lies between such a curve and its chord is no mantle.
  float cx[19], cy[19];
  fill_polygon(developed_ends(f, 19, 37, 0.0f, cx, cy), cx, cy, 1, erase);
  fill_polygon(developed_ends(f, 10, 19, cylinder_axis, cx, cy), cx, cy, 1, erase);
  fill_polygon(developed_ends(f, 37, 46, cylinder_axis, cx, cy), cx, cy, 1, erase);
  // The outline comes last, since the three erasing fills run along the curved ends and would
  // damage it.
  fill_polygon(n, px, py, 0, true_size);
}

// The order is fixed, as each step reads what earlier ones left in f: draw_normal_section computes
// g, c and the turned points, rectify_section sums c into y, and develop_prism and the final
// mantle need both g and y.
void run_cylinder_topic() {
  CylinderFigure& f = cylinder;
  do {
    set_up_cylinder(f);
    enter_axis(f);
    draw_cylinder(f, true);
    draw_prism(f);
    draw_normal_section(f);
    draw_true_size(f);
    rectify_section(f);
    develop_prism(f);
    show_cylinder_and_mantle(f);
  } while (run_end_menu());
}
