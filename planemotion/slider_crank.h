// slider_crank.h -- the slider crank: a crank of radius R turns about O, a rod of length L joins
// its end K to a slider S on a horizontal line. Mechanism slots: 1, 2 O; 3 R; 4 L; 5, 6 the
// generating point (along the rod from K, positive away from the slider; across it, to the right
// of S->K); 7 extension of the generating segment beyond each end; 8 crank angle of the set-up
// position; 9 angle step. Segment slots: 1 half length, 2 height h of the slider line.
// Generator slot 1: 0 point, 1 segment.
#pragma once

// The mechanism slots of the topic, by what they hold.
namespace slider_crank_slot {
enum : int {
  pivot_x = 1,  // crank pivot O
  pivot_y,
  crank_radius,  // crank radius R
  rod_length,    // rod length L
  point_along,   // generating point along the rod from K
  point_across,  // across it, right of S->K
  extension,     // extension of the generating segment beyond each end
  setup_angle,   // crank angle of the set-up position
  angle_step,
};
}  // namespace slider_crank_slot
// The segment slots: the slider line.
namespace slider_line_slot {
enum : int {
  half_length = 1,
  height,  // h, the line's y
};
}  // namespace slider_line_slot

struct CrankPosition {
  float kx, ky;              // crank end K
  float sx, sy;              // slider S
  float gx, gy;              // the generating point G, carried by the rod
  float e1x, e1y, e2x, e2y;  // the rod extended by slot 7 beyond K and beyond S
};
constexpr int crank_turn_steps = 200;

void load_crank_defaults();
int crank_motion_kind();  // sub-menu kind after a set-up: 2 point, 4 segment
// The mechanism at crank angle beta; iok 0 when the rod cannot reach the slider line (S then
// keeps the value it had).
void place_crank(int& iok, float beta, CrankPosition& p);
// The pole: the crank line O-K meets the vertical through S.
void crank_pole(int& iok, float& px, float& py, const CrankPosition& p);
// The crank, the rod with the joints at K and S, and G tied to the rod, in colour icol.
void draw_crank_with_point(const CrankPosition& p, int icol);
// The slider line at the height of segment slot 2.
void draw_slider_line(int icol);

void define_crank_mechanism();   // set-up: slider line and generating point, then (Tab) the segment
void animate_crank_mechanism();  // motion: trajectory or envelope of the segment
