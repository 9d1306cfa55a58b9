// section_plane.cpp -- choosing and drawing the principal section plane.
#include "section_plane.h"

#include "axonometry.h"
#include "draw.h"
#include "gks.h"
#include "helicoids_frame.h"
#include "helicoids_keys.h"
#include "projection.h"

namespace {

// Draws the section plane as a trace and an outline, and lets the keys move it. The chooser works
// in exclusive-or mode, where a second identical drawing erases the first, so each change of p
// sits between two drawings with otherwise equal arguments.
constexpr float plane_step = 2.5f;

// The fifth point must repeat the first, because GPL does not close the outline.
void axonometric_outline(const float (&x)[5], const float (&y)[5], const float (&z)[5], int icol) {
  float u[5], v[5];
  for (int k = 0; k < 5; ++k) {
    u[k] = axonometry_b_u(x[k], y[k]);
    v[k] = axonometry_b_v(x[k], y[k], z[k]);
  }
  GSPLCI(icol);
  GSLN(3);
  GPL(5, u, v);
}

}  // namespace

void draw_principal_section_plane(int /*mode*/, float p, float rmax, float pmax, int icol) {
  const ViewOrigins& o = view_origins.origins;
  float e = rmax + 5;
  draw_line(o.x0 - e, p + o.z0, o.x0 + e, p + o.z0, 1, icol);
  if (p < 0) {
    float y = o.y0 - o.z0 - p;
    const float xs[5] = {-e, e, e, -e, -e}, ys[5] = {y, y, y, y, y}, zs[5] = {0, 0, pmax, pmax, 0};
    axonometric_outline(xs, ys, zs, icol);
  } else {
    const float xs[5] = {-e, e, e, -e, -e}, ys[5] = {-e, -e, e, e, -e}, zs[5] = {p, p, p, p, p};
    axonometric_outline(xs, ys, zs, icol);
  }
}

void choose_principal_section_plane(bool& defined, float& p, float rmax, float pmax, int icol,
                                    int caller_prompt) {
  set_write_mode(3);
  show_helicoids_prompt(7);
  set_write_mode(6);
  // A plane already defined is taken to be on the screen; drawing it here would erase it.
  if (!defined) draw_principal_section_plane(1, p, rmax, pmax, icol);
  for (;;) {
    int ix = 0, iy = 0, iact = 0;
    // Reads with a sideways move are dropped.
    do read_key_move_xy(ix, iy, iact);
    while (ix != 0);
    // Enter leaves before the erasing call, so the plane stays visible.
    if (iact == 1) {
      defined = true;
      break;
    }
    draw_principal_section_plane(1, p, rmax, pmax, icol);
    if (iact == -1) {
      defined = false;
      break;
    }
    float old = p;
    p += plane_step * static_cast<float>(iy);
    // A step past a limit is undone, not clamped: from -82.5 a step down gives -85, below -84, so
    // p stays -82.5.
    if (p > pmax || p < lowest_plane) p = old;
    draw_principal_section_plane(1, p, rmax, pmax, icol);
  }
  set_write_mode(3);
  show_helicoids_prompt(caller_prompt);
  set_write_mode(6);
}
