// cone_topic.cpp -- the cone construction step by step: vertex, pyramid, its development, and the
// section with the truncated cone's development.
#include "cone.h"
#include "draw.h"
#include "drawing.h"
#include "gks.h"
#include "run_developments.h"
#include "step_bar.h"
#include "topics.h"

// Colours of the figure.
static constexpr int base_fill = 9, outline = 0, facet_fill = 3, front_facet_fill = 11, facet_edge = 1,
                     erase = 7, developed_facet = 13, development_fill = 12, development_edge = 4,
                     section_colour = 2;

// GKS closes a fill area from its last point to its first, so the closing point cone_points is
// left out here.
static void fill_base(const ConeFigure& f) {
  fill_and_outline(cone_points - 1, f.px + 1, f.py + 1, base_fill, outline);
}

static void fill_cone_elevation(const ConeFigure& f) {
  fill_triangle(cone_cx - cone_r, cone_z0, cone_cx + cone_r, cone_z0, f.vx, f.vz, 1, base_fill);
  fill_triangle(cone_cx - cone_r, cone_z0, cone_cx + cone_r, cone_z0, f.vx, f.vz, 0, outline);
}

// A line is erased by drawing it in the background both ways.
static void erase_segment(float x1, float y1, float x2, float y2) {
  draw_segment(x1, y1, x2, y2, 1, erase);
  draw_segment(x2, y2, x1, y1, 1, erase);
}

static void set_up_cone(ConeFigure& f) {
  compute_cone_base(f);
  start_construction_picture(-130.0f, "ROZVINUTÍ  PLÁŠTĚ  KUŽELE");
  fill_base(f);
  draw_segment(cone_cx - cone_r, cone_z0, cone_cx + cone_r, cone_z0, 1, outline);
  GSTXCI(0);
}

// Takes two picks: the first gives the vertex in plan, the second its height. Both must be placed
// before fill_cone_elevation, which draws the cone up to (vx, vz).
static void enter_vertex(ConeFigure& f) {
  show_step("      Zadej průměty vrcholu kužele      ");
  set_locator_echo(echo_rubber_band, cone_cx, cone_cy);
  Pick p = request_pick();
  place_cone_vertex(f, p.x, p.y);
  draw_big_marker(f.vx, f.vy, outline);
  set_locator_echo(echo_crosshair, 0.0f, 0.0f);
  place_cone_height(f, request_pick());
  set_locator_echo(echo_tracking_cross, 0.0f, 0.0f);
  fill_cone_elevation(f);
}

static void draw_pyramid_facets(ConeFigure& f) {
  show_step_and_wait("     K u ž e l   --->   j e h l a n     ");
  show_animation_bar("  STOP = mezerník   ");
  compute_cone_lengths(f);
  Pacing pacing{0, 4, delay_long};
  for (int i = 1; i <= cone_points; ++i) {
    if (!pace_point(pacing)) continue;
    // The circle's segment beyond the facet's chord goes first.
    fill_polygon(4, f.px + i - 3, f.py + i - 3, 1, erase);
    fill_polygon(4, f.px + i - 3, f.py + i - 3, 0, erase);
    fill_triangle(f.px[i], f.py[i], f.px[i - 3], f.py[i - 3], f.vx, f.vy, 1, facet_fill);
    fill_triangle(f.px[i], f.py[i], f.px[i - 3], f.py[i - 3], f.vx, f.vy, 0, facet_edge);
    // Only the facets up to point 19 are drawn in the elevation: they are the front half, and
    // later ones would cover them.
    if (i <= 19) {
      fill_triangle(f.px[i], cone_z0, f.px[i - 3], cone_z0, f.vx, f.vz, 1, facet_fill);
      fill_triangle(f.px[i], cone_z0, f.px[i - 3], cone_z0, f.vx, f.vz, 0, facet_edge);
    }
    end_piece(pacing, i == cone_points);
  }
}

static void develop_pyramid(ConeFigure& f) {
  show_step_and_wait("       Rozvinutí  pláště  jehlanu       ");
  show_animation_bar("  STOP = mezerník ");
  develop_cone_point(f, 1);
  // The count starts at 1 because the loop starts at point 2; the first facet then ends at i = 4
  // and begins at i - 3 = 1, the lowest index in use.
  Pacing pacing{1, 4, delay_long};
  for (int i = 2; i <= cone_points; ++i) {
    // Points that pace_point skips are developed too, since show_whole_cone outlines the mantle
    // through all of them.
    develop_cone_point(f, i);
    if (!pace_point(pacing)) continue;
    fill_triangle(f.px[i], f.py[i], f.px[i - 3], f.py[i - 3], f.vx, f.vy, 1, erase);
    fill_triangle(f.px[i], f.py[i], f.px[i - 3], f.py[i - 3], f.vx, f.vy, 0, facet_edge);
    // Facets beyond point 19 lie behind the front ones in the elevation, so filling them with the
    // background wipes what the front ones left there.
    fill_triangle(f.px[i], cone_z0, f.px[i - 3], cone_z0, f.vx, f.vz, 1, i <= 19 ? front_facet_fill : erase);
    fill_triangle(f.px[i], cone_z0, f.px[i - 3], cone_z0, f.vx, f.vz, 0, facet_edge);
    fill_triangle(f.dx[i], f.dy[i], f.dx[i - 3], f.dy[i - 3], cone_ax, cone_ay, 1, developed_facet);
    fill_triangle(f.dx[i], f.dy[i], f.dx[i - 3], f.dy[i - 3], cone_ax, cone_ay, 0, outline);
    end_piece(pacing, i == cone_points);
  }
}

// True when the student asks for the section.
static bool offer_section() {
  BarField bar[3] = {{0.0f, 72.0f, 11, "      Ř  E  Z       "},
                     {72.0f, 36.0f, 10, "    ANO       NE    "},
                     {108.0f, 36.0f, 15, nullptr}};
  draw_bar(bar, 3);
  // A pick left of 108 counts as yes, even one on the title field: x = 50 gives true, x = 120
  // false.
  return request_pick().x < 108.0f;
}

static void show_whole_cone(ConeFigure& f) {
  show_step_and_wait("     Kužel a rozvinutí jeho pláště    ");
  fill_base(f);
  fill_cone_elevation(f);
  draw_big_marker(f.vx, f.vy, outline);
  // A flat cone's development closes on its first point, a raised one on the apex.
  f.dx[cone_points + 1] = f.vz == cone_z0 ? f.dx[1] : cone_ax;
  f.dy[cone_points + 1] = f.vz == cone_z0 ? f.dy[1] : cone_ay;
  // The count includes the closing point just stored at cone_points + 1, so dx and dy need room
  // for that index.
  fill_and_outline(cone_points + 1, f.dx + 1, f.dy + 1, development_fill, development_edge);
}

static void enter_section(ConeFigure& f) {
  show_step("        Zadej nárys roviny řezu         ");
  draw_big_marker(cone_kx, cone_kz, section_colour);
  set_locator_echo(echo_rubber_band, cone_kx, cone_kz);
  Pick p = request_pick();
  while (!cone_section_accepted(f, p)) p = request_pick();
  // tx and tz must stay as they are until show_truncated_cone, which erases the section's line by
  // drawing it again from them.
  f.tx = p.x;
  f.tz = p.y;
  draw_segment(cone_kx, cone_kz, f.tx, f.tz, 1, section_colour);
  set_locator_echo(echo_tracking_cross, 0.0f, 0.0f);
  compute_cone_section(f);
}

// The generator from base point j to the vertex gives way to its part below the section.
static void cut_generator(const ConeFigure& f, int j, bool in_elevation) {
  float y0 = in_elevation ? cone_z0 : f.py[j];
  float vy = in_elevation ? f.vz : f.vy;
  float sy = in_elevation ? f.sz[j] : f.sy[j];
  // The whole generator goes first; the other way round the erasing would take the lower part with
  // it.
  erase_segment(f.px[j], y0, f.vx, vy);
  draw_segment(f.px[j], y0, f.sx[j], sy, 1, facet_edge);
}

static void remove_top_pyramid(ConeFigure& f) {
  show_step_and_wait("      O d s t r a n ě n í   jehlanu    ");
  show_animation_bar("  STOP = mezerník ");
  erase_segment(cone_ax, cone_ay, f.dx[1], f.dy[1]);
  Pacing pacing{0, 4, delay_long};
  for (int i = 1; i <= cone_points; ++i) {
    develop_cone_section(f, i);
    if (!pace_point(pacing)) continue;
    int j = i - 3;
    // At i = 4, j is 1: that generator is not cut here, the closing one is cut after the loop.
    if (i != 4) cut_generator(f, j, false);
    draw_segment(f.sx[j], f.sy[j], f.sx[i], f.sy[i], 1, facet_edge);
    // In the elevation j starts at 19: the facets from there on were drawn last in
    // develop_pyramid, so theirs are the edges in sight.
    if (i >= 22) cut_generator(f, j, true);
    draw_segment(f.sx[j], f.sz[j], f.sx[i], f.sz[i], 1, facet_edge);
    // The erased triangle has the section's chord as a side, so the chord is drawn after it.
    fill_triangle(f.ex[i], f.ey[i], f.ex[j], f.ey[j], cone_ax, cone_ay, 1, erase);
    draw_segment(f.ex[i], f.ey[i], f.ex[j], f.ey[j], 1, outline);
    end_piece(pacing, i == cone_points);
  }
  cut_generator(f, cone_points, false);
  cut_generator(f, cone_points, true);
  erase_segment(cone_ax, cone_ay, f.dx[cone_points], f.dy[cone_points]);
  draw_segment(f.dx[cone_points], f.dy[cone_points], f.ex[cone_points], f.ey[cone_points], 1, outline);
  draw_segment(f.dx[1], f.dy[1], f.ex[1], f.ey[1], 1, outline);
  // The erased generators end on the base polygon and can break its edges, so its 12 chords are
  // drawn again. GPL does not close a line: k = 0 gives point 1 and k = 12 the closing point 37.
  float bx[13], by[13];
  for (int k = 0; k < 13; ++k) {
    bx[k] = f.px[1 + 3 * k];
    by[k] = f.py[1 + 3 * k];
  }
  GSPLCI(facet_edge);
  GPL(13, bx, by);
}

static void show_truncated_cone(ConeFigure& f) {
  show_step_and_wait("    Komolý kužel a rozvinutí pláště     ");
  const int n = cone_points - 1;
  // Both fills come before both outlines, or the section's fill could cover part of the base's
  // edge.
  fill_polygon(n, f.px + 1, f.py + 1, 1, base_fill);
  fill_polygon(n, f.sx + 1, f.sy + 1, 1, erase);
  fill_polygon(n, f.px + 1, f.py + 1, 0, outline);
  fill_polygon(n, f.sx + 1, f.sy + 1, 0, outline);
  draw_big_marker(cone_kx, cone_kz, erase);
  draw_segment(cone_kx, cone_kz, f.tx, f.tz, 1, erase);
  float qx[4], qy[4];
  truncated_cone_outline(f, qx, qy);
  fill_and_outline(4, qx, qy, base_fill, outline);
  f.ex[cone_points + 1] = cone_ax;
  f.ey[cone_points + 1] = cone_ay;
  fill_polygon(cone_points + 1, f.ex + 1, f.ey + 1, 1, erase);
  // The annular sector: the base's developed points out, the section's back.
  float ax[2 * cone_points], ay[2 * cone_points];
  for (int i = 1; i <= cone_points; ++i) {
    ax[i - 1] = f.dx[i];
    ay[i - 1] = f.dy[i];
    // The section's points go in from the far end: i = 1 fills the first and the last slot, i =
    // cone_points the two middle ones, so the outline runs out along the base and back along the
    // section.
    ax[2 * cone_points - i] = f.ex[i];
    ay[2 * cone_points - i] = f.ey[i];
  }
  fill_and_outline(2 * cone_points, ax, ay, development_fill, development_edge);
}

void run_cone_topic() {
  ConeFigure& f = cone;
  do {
    set_up_cone(f);
    enter_vertex(f);
    draw_pyramid_facets(f);
    develop_pyramid(f);
    // A cone lower than cone_section_height goes straight to the whole figure; the && keeps the
    // question from being asked.
    if (f.vz >= cone_section_height && offer_section()) {
      enter_section(f);
      remove_top_pyramid(f);
      show_truncated_cone(f);
    } else {
      show_whole_cone(f);
    }
  } while (run_end_menu());
}
