// section_plane.h -- the principal section plane of the surface topics: one parameter p, the plane
// z = p for p >= 0 and the frontal plane y = y0 - z0 - p for p < 0. Both traces lie on the screen
// line p + z0 of the Monge half, so one key moves the trace through both views.
#pragma once

constexpr float lowest_plane = -84;  // p may not go below this

// The trace and, in the axonometry, the plane's dotted outline. mode changes nothing in the drawing.
void draw_principal_section_plane(int mode, float p, float rmax, float pmax, int icol);
// Up and Down move the plane by 2.5 within pmax and lowest_plane, Enter keeps it (defined := true),
// Esc removes it (defined := false). Entered and left in exclusive-or mode; prompt 7 is shown while
// it runs and the caller's prompt again when it ends.
void choose_principal_section_plane(bool& defined, float& p, float rmax, float pmax, int icol,
                                    int caller_prompt);
