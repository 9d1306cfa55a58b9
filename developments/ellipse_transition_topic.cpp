// ellipse_transition_topic.cpp -- the transition surface step by step: the ellipse's plane, then
// either rulings constructed one by one with each strip's two triangles developed, or the whole
// surface shown and developed strip by strip.
#include <cmath>

#include "draw.h"
#include "drawing.h"
#include "ellipse_transition.h"
#include "gks.h"
#include "run_developments.h"
#include "step_bar.h"
#include "topics.h"

// Colours of the figure.
static constexpr int circle_colour = 1, ellipse_colour = 0, line_colour = 14, chosen = 12, tangent_colour = 5,
                     quad_edge = 3, first_triangle = 5, second_triangle = 13, strip_fill = 11, strip_edge = 1,
                     developed_fill = 9, developed_edge = 1, erase = 7;

// A ruling under construction and what was drawn to find it.
struct RulingConstruction {
  Ruling ruling;       // the ruling
  float te[4], tc[4];  // its tangent segments at the ellipse point and at the circle point
};

// The tables are filled from index 1, hence the + 1 that skips element 0.
static void draw_curves(const TransitionFigure& f) {
  GSPLCI(circle_colour);
  GPL(transition_points, f.cx + 1, f.cy + 1);
  GSPLCI(ellipse_colour);
  GPL(transition_points, f.ex + 1, f.ey + 1);
}

// The tables come first because the curves are drawn from them. The last segment is the circle in
// elevation, where it shows as its diameter at height 0.
static void set_up_transition(TransitionFigure& f) {
  compute_transition_tables(f);
  start_construction_picture(-135.0f, "P Ř E C H O D O V Á   P L O C H A");
  draw_curves(f);
  draw_segment(circle_ox - circle_radius, 0.0f, circle_ox + circle_radius, 0.0f, 1, circle_colour);
}

static void enter_ellipse_plane(TransitionFigure& f) {
  GSTXCI(0);
  show_step("        Zadej nárys roviny elipsy       ");
  // The band hangs from the ellipse's right end, the fixed point of the plane, so it previews the
  // plane's line in elevation. The pick's y is therefore passed on as a height.
  set_locator_echo(echo_rubber_band, ellipse_right_x, ellipse_right_z);
  Pick p = request_pick();
  while (!ellipse_plane_pick_accepted(p.tnr, p.x)) p = request_pick();
  place_ellipse_plane(f, p.x, p.y);
  set_locator_echo(echo_tracking_cross, 0.0f, 0.0f);
  clear_bar();
  // Drawn to f.h rather than to the pick, because place_ellipse_plane may have levelled the plane
  // or capped its height.
  draw_segment(ellipse_right_x, ellipse_right_z, ellipse_left_x, f.h, 1, ellipse_colour);
}

// True for the construction, false for the display.
static bool choose_path() {
  BarField bar[2] = {{0.0f, 72.0f, 10, " Konstrukce plochy  "},
                     {bar_middle, 144.0f, 11, "  Zobrazení plochy  "}};
  draw_bar(bar, 2);
  // Only x decides, so a pick above the bar chooses too; one exactly on bar_middle counts as the
  // construction.
  return request_pick().x <= bar_middle;
}

// Extends the ellipse's plane and the circle's plane in elevation until they meet at height 0,
// then draws their common line in plan, where it is x = xi. Call it only for a plane that is not
// level, since xi is set only then.
static void show_meeting_line(const TransitionFigure& f) {
  show_step_and_wait("           Průsečnice  rovin          ");
  draw_segment(ellipse_right_x, ellipse_right_z, f.xi, 0.0f, 3, ellipse_colour);
  draw_segment(circle_ox + circle_radius, 0.0f, f.xi, 0.0f, 3, circle_colour);
  draw_segment(f.xi, 70.0f, f.xi, -70.0f, 1, line_colour);
  draw_big_marker(f.xi, 0.0f, line_colour);
}

// A tangent segment of the given half length through a point along a direction.
static void tangent_segment(float x, float y, float dx, float dy, float* seg) {
  float n = std::hypot(dx, dy);
  // A zero direction has no unit vector; the segment then lies along x instead of dividing by
  // zero.
  float ux = n > 0.0f ? dx / n : 1.0f, uy = n > 0.0f ? dy / n : 0.0f;
  seg[0] = x - tangent_half_length * ux;
  seg[1] = y - tangent_half_length * uy;
  seg[2] = x + tangent_half_length * ux;
  seg[3] = y + tangent_half_length * uy;
}

// Draws the ruling twice, in plan by x and y and in elevation by x and height. The circle's end is
// at height 0 in the second.
static void draw_ruling(const TransitionFigure& f, const Ruling& r, int colour) {
  draw_segment(r.e.x, r.e.y, r.c.x, r.c.y, 1, colour);
  draw_segment(r.e.x, ellipse_plane_height(f, r.e.x), r.c.x, 0.0f, 1, colour);
}

// Turns one pick into a ruling, pausing between the steps so that the ellipse's tangent appears
// before the circle's. The segments are returned with the ruling because erase_construction needs
// the same coordinates to paint them out later.
static RulingConstruction construct_ruling(const TransitionFigure& f) {
  show_step("         Zadej bod na elipse         ");
  set_locator_echo(echo_rubber_band, ellipse_cx, ellipse_cy);
  Pick p = request_pick();
  set_locator_echo(echo_tracking_cross, 0.0f, 0.0f);
  float ex = 0.0f, ey = 0.0f;
  int end = 0;
  // The pick only has to point towards the ellipse: it is moved onto the curve, and end tells
  // ruling_through when it landed on the left (-1) or right (1) end.
  ellipse_point_from_pick(p.x, p.y, ex, ey, end);
  draw_big_marker(ex, ey, chosen);
  show_step_and_wait("          Konstrukce  površky         ");
  RulingConstruction rc{ruling_through(f, ex, ey, end), {}, {}};
  const Ruling& r = rc.ruling;
  tangent_segment(ex, ey, -(ey - ellipse_cy) * ellipse_a / ellipse_b,
                  (ex - ellipse_cx) * ellipse_b / ellipse_a, rc.te);
  // The circle's tangent is its radius turned by a quarter: (dx, dy) becomes (-dy, dx).
  tangent_segment(r.c.x, r.c.y, -(r.c.y - circle_oy), r.c.x - circle_ox, rc.tc);
  draw_segment(rc.te[0], rc.te[1], rc.te[2], rc.te[3], 3, tangent_colour);
  request_pick();
  draw_segment(rc.tc[0], rc.tc[1], rc.tc[2], rc.tc[3], 3, tangent_colour);
  draw_big_marker(r.c.x, r.c.y, chosen);
  draw_ruling(f, r, chosen);
  return rc;
}

// Paints the tangents and marks over in the background colour. The ruling's own lines stay, and
// whatever the painting crossed has to be drawn again by the caller.
static void erase_construction(const RulingConstruction& rc) {
  draw_segment(rc.te[0], rc.te[1], rc.te[2], rc.te[3], 1, erase);
  draw_segment(rc.tc[0], rc.tc[1], rc.tc[2], rc.tc[3], 1, erase);
  draw_big_marker(rc.ruling.e.x, rc.ruling.e.y, erase);
  draw_big_marker(rc.ruling.c.x, rc.ruling.c.y, erase);
}

// The quadrilateral of two rulings in plan and elevation, or one of its two triangles (part 1: the
// previous ruling and the new ellipse point, part 2: the rest).
static void fill_between(const Ruling& r0, const Ruling& r1, int part, int style, int colour) {
  // The corners in order round the quadrilateral, so that its outline does not cross itself. Both
  // triangles share the side from r0.c to r1.e, the diagonal that develop_strip measures; the -1
  // entries are not read because n is then 3.
  const SpacePoint* all[4] = {&r0.e, &r0.c, &r1.c, &r1.e};
  const int pick[3][4] = {{0, 1, 2, 3}, {0, 1, 3, -1}, {1, 2, 3, -1}};
  int n = part == 0 ? 4 : 3;
  float px[4], py[4], ez[4];
  for (int k = 0; k < n; ++k) {
    const SpacePoint& p = *all[pick[part][k]];
    px[k] = p.x;
    py[k] = p.y;
    ez[k] = p.z;
  }
  fill_polygon(n, px, py, style, colour);
  fill_polygon(n, px, ez, style, colour);
}

static void fill_developed(const FlatPoint* points, int n, int style, int colour) {
  float px[4], py[4];
  for (int k = 0; k < n; ++k) {
    px[k] = points[k].x;
    py[k] = points[k].y;
  }
  fill_polygon(n, px, py, style, colour);
}

// The outline follows the fill, which would otherwise cover it.
static void fill_built_strip(const Ruling& r0, const Ruling& r1) {
  fill_between(r0, r1, 0, 1, strip_fill);
  fill_between(r0, r1, 0, 0, quad_edge);
}

// The erased tangents and marks may have crossed strips built before: those are filled again.
static void redraw_built_strips(const TransitionFigure& f) {
  int n = f.strips_built < kept_strips ? f.strips_built : kept_strips;
  // f.built is a ring that holds the newest strips. If kept_strips were 4 and 6 strips were built,
  // k would run from 2 to 5 and read slots 2, 3, 0 and 1, oldest first, so that later strips cover
  // earlier ones as they did when built.
  for (int k = f.strips_built - n; k < f.strips_built; ++k)
    fill_built_strip(f.built[k % kept_strips][0], f.built[k % kept_strips][1]);
}

// The rulings one by one, each new strip developed beside the last, until the student ends.
static void construct_surface(TransitionFigure& f) {
  f.strips_built = 0;
  if (!f.level) show_meeting_line(f);
  RulingConstruction previous = construct_ruling(f);
  show_step_and_wait("             Další površka            ");
  FlatPoint de0{50.0f, 10.0f};
  // The first flat ruling hangs straight down from de0 at its true length, which develop_strip
  // relies on; the next strip then opens to the right.
  FlatPoint dc0{50.0f, 10.0f - ruling_length(previous.ruling)};
  draw_segment(de0.x, de0.y, dc0.x, dc0.y, 1, chosen);
  for (;;) {
    RulingConstruction next = construct_ruling(f);
    const Ruling& r0 = previous.ruling;
    const Ruling& r1 = next.ruling;
    show_step_and_wait("        Prostorový  čtyřúhelník       ");
    // Both constructions are erased before anything is redrawn, since painting them out also
    // damages the curves and the older strips.
    erase_construction(previous);
    erase_construction(next);
    // The curves first: the strips built before cover their arcs, as the newest one will.
    draw_curves(f);
    redraw_built_strips(f);
    fill_between(r0, r1, 0, 1, chosen);
    draw_ruling(f, r0, quad_edge);
    draw_ruling(f, r1, quad_edge);
    show_step_and_wait("   Dva trojúhelníky                   ");
    fill_between(r0, r1, 1, 1, first_triangle);
    fill_between(r0, r1, 2, 1, second_triangle);
    show_step_and_wait("                    ->    Rozvinutí     ");
    FlatPoint de1{}, dc1{};
    develop_strip(r0, r1, de0, dc0, de1, dc1);
    // The same two triangles that were just coloured in space, so that the colours match between
    // the surface and its development.
    const FlatPoint first[3] = {de0, dc0, de1};
    const FlatPoint second[3] = {dc0, dc1, de1};
    fill_developed(first, 3, 1, first_triangle);
    fill_developed(second, 3, 1, second_triangle);
    BarField bar[2] = {{0.0f, 72.0f, 10, "     Další krok          K o n e c      "},
                       {bar_middle, 72.0f, 15, nullptr}};
    draw_bar(bar, 2);
    fill_built_strip(r0, r1);
    // The slot is taken from the count before it goes up; once the ring is full this overwrites
    // the oldest strip.
    Ruling* kept = f.built[f.strips_built % kept_strips];
    kept[0] = r0;
    kept[1] = r1;
    f.strips_built += 1;
    const FlatPoint quad[4] = {de0, dc0, dc1, de1};
    fill_developed(quad, 4, 1, developed_fill);
    fill_developed(quad, 4, 0, developed_edge);
    Pick p = request_pick();
    while (p.y > -90.0f) p = request_pick();
    if (p.x > bar_middle) return;
    // The new ruling and its flat copy become the left side of the next strip. They must move on
    // together, or the next triangles would be attached to the wrong edge.
    previous = next;
    de0 = de1;
    dc0 = dc1;
  }
}

// Counts the strips: the first, third, ... get the first colour, the second, fourth, ... the other.
static int alternate(int& counter, int first, int second) {
  // From 0 the counter goes to 1 and gives the first colour; the next call reaches 2, resets it to
  // 0 and gives the second. Start it at 0 for each picture.
  counter += 1;
  if (counter < 2) return first;
  counter = 0;
  return second;
}

static void show_surface(TransitionFigure& f) {
  BarField bar[2] = {{0.0f, 72.0f, 7, nullptr}, {bar_middle, 72.0f, 11, "     Zobrazení    "}};
  draw_bar(bar, 2);
  request_pick();
  for (int i = 1; i <= transition_points; ++i) {
    int end = i == 1 ? -1 : i == transition_points ? 1 : 0;
    // The rulings stay in the figure, and develop_surface reads them from there, so it has to run
    // after this function.
    f.ruling[i] = ruling_through(f, f.ex[i], f.ey[i], end);
  }
  show_animation_bar("  STOP = mezerník ");
  // Starting at 1 with period 2, the count reaches the period on each call, so no strip is skipped
  // and pace_point's result can be ignored. It is still called to note the time that end_piece
  // waits from.
  Pacing pacing{1, 2, delay_medium};
  int counter = 0;
  for (int i = 2; i <= transition_points; ++i) {
    pace_point(pacing);
    int colour = alternate(counter, strip_fill, quad_edge);
    fill_between(f.ruling[i - 1], f.ruling[i], 0, 1, colour);
    fill_between(f.ruling[i - 1], f.ruling[i], 0, 0, strip_edge);
    end_piece(pacing, i == transition_points);
  }
}

static void develop_surface(TransitionFigure& f) {
  BarField bar[1] = {{bar_middle, 72.0f, 11, "     Rozvinutí    "}};
  draw_bar(bar, 1);
  request_pick();
  show_animation_bar("  STOP = mezerník ");
  // The first flat ruling is vertical; each strip then computes de[i] and dc[i] from the pair
  // before, so the loop has to run in order.
  f.de[1] = {10.0f, 20.0f};
  f.dc[1] = {10.0f, 20.0f - ruling_length(f.ruling[1])};
  Pacing pacing{1, 2, delay_long};
  int counter = 0;
  for (int i = 2; i <= transition_points; ++i) {
    pace_point(pacing);
    develop_strip(f.ruling[i - 1], f.ruling[i], f.de[i - 1], f.dc[i - 1], f.de[i], f.dc[i]);
    const FlatPoint quad[4] = {f.de[i - 1], f.dc[i - 1], f.dc[i], f.de[i]};
    fill_developed(quad, 4, 1, alternate(counter, developed_fill, developed_edge));
    // The strip just developed is wiped from the surface and only its outline is left, as if it
    // had been peeled off.
    fill_between(f.ruling[i - 1], f.ruling[i], 0, 1, erase);
    fill_between(f.ruling[i - 1], f.ruling[i], 0, 0, strip_edge);
    end_piece(pacing, i == transition_points);
  }
  // Wiping the strips also painted over the edges of both planes in elevation, so they are drawn
  // again.
  draw_segment(ellipse_right_x, ellipse_right_z, ellipse_left_x, f.h, 1, strip_edge);
  draw_segment(circle_ox - circle_radius, 0.0f, circle_ox + circle_radius, 0.0f, 1, strip_edge);
}

static void show_surface_and_development(const TransitionFigure& f) {
  show_step_and_wait("         Zobrazení a rozvinutí        ");
  // One closed outline: forward along the circle, then back along the ellipse. With 3 points n
  // would be 6, i = 1 filling slots 0 and 5 and i = 3 filling slots 2 and 3, so the two curves
  // join at their matching ends.
  const int n = 2 * transition_points;
  float px[n], py[n], dx[n], dy[n];
  for (int i = 1; i <= transition_points; ++i) {
    px[i - 1] = f.cx[i];
    py[i - 1] = f.cy[i];
    px[n - i] = f.ex[i];
    py[n - i] = f.ey[i];
    dx[i - 1] = f.dc[i].x;
    dy[i - 1] = f.dc[i].y;
    dx[n - i] = f.de[i].x;
    dy[n - i] = f.de[i].y;
  }
  fill_polygon(n, px, py, 1, strip_fill);
  fill_polygon(n, px, py, 0, strip_edge);
  // In elevation the whole surface is the quadrilateral between the ellipse's line and the
  // circle's diameter.
  const float qx[4] = {ellipse_left_x, ellipse_right_x, circle_ox + circle_radius, circle_ox - circle_radius};
  const float qz[4] = {f.h, ellipse_right_z, 0.0f, 0.0f};
  fill_polygon(4, qx, qz, 1, strip_fill);
  fill_polygon(4, qx, qz, 0, strip_edge);
  fill_polygon(n, dx, dy, 1, developed_fill);
  fill_polygon(n, dx, dy, 0, developed_edge);
}

// Each round works on the shared figure and starts again from fresh tables and a new plane. In the
// display path the order is fixed: the rulings are computed first, the development is built from
// them, and the final picture is drawn from both.
void run_ellipse_transition_topic() {
  TransitionFigure& f = transition;
  do {
    set_up_transition(f);
    enter_ellipse_plane(f);
    if (choose_path()) {
      construct_surface(f);
    } else {
      show_surface(f);
      develop_surface(f);
      show_surface_and_development(f);
    }
  } while (run_end_menu());
}
