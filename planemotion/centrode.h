// centrode.h -- the centrode topic: a rod through a fixed point F whose end A runs on a line,
// shown at 2N + 1 positions; its fixed centrode (the poles) and its moving centrode (the same
// poles in the rod's frame), and the four construction steps built on them.
// MechanismParams: 1 half range of A's x, 3 x offset of the range and x of F, 4 y of A's line,
// 5 rod length A-B, 6 distance of F below the line, 7 and 8 F, 9 step of A.
// GeneratorKind: 1 the shown position k, 2 the half count N.
#pragma once

// The mechanism slots of the topic, by what they hold.
namespace centrode_slot {
enum : int {
  half_range = 1,  // half range of A's x
  spare,           // loaded, not used
  range_x,         // x offset of A's range and x of F
  line_y,          // y of the line on which A runs
  rod_length,      // rod length from A to its end B
  f_depth,         // distance of F below the line
  f_x,             // F
  f_y,
  step,  // step of A
};
}  // namespace centrode_slot
// The generator slots of the centrode construction.
namespace centrode_generator_slot {
enum : int {
  shown = 1,   // the position shown, 1 to 2 N + 1
  half_count,  // N
};
}  // namespace centrode_generator_slot

constexpr int centrode_max_positions = 41;  // 2N + 1 with N = 20

// The poles of every position in the rod's frame: origin A, x along A->B, y its left normal.
struct MovingCentrodeLocal {
  float x[centrode_max_positions + 1];  // slots 1 to 41, world units
  float y[centrode_max_positions + 1];
};
// The moving centrode carried to one shown position.
struct MovingCentrodePlaced {
  float x[centrode_max_positions + 1];  // slots 1 to 41, world units
  float y[centrode_max_positions + 1];
};
extern MovingCentrodeLocal moving_centrode_local;
extern MovingCentrodePlaced moving_centrode_placed;

// One position of the rod.
struct CentrodePosition {
  float ax, ay;  // end A on the line
  float bx, by;  // end B, beyond A away from F
  float cx, cy;  // far end C, beyond F
  float px, py;  // the pole
};

void load_centrode_values();                         // the example motion, shown position 10
int centrode_count();                                // 2N + 1, at most 41
int centrode_shown_position();                       // k, kept within 1 to the count
void centrode_position(int i, CentrodePosition& r);  // position i, 1 to the count
// The point (x, y) of the rod's frame (origin A, unit axes along A->B and its left normal)
// at position r.
void place_in_rod_frame(const CentrodePosition& r, float x, float y, float& px, float& py);

// Computes every position and draws the fixed centrode with the pen in Colours(8);
// mode 0 stores the poles in MovingCentrodeLocal, mode 1 draws the rod at the shown position.
void compute_centrode_points(int mode);
// Draws the rod at position i and the moving centrode placed there, in colour icol; mode 2 draws
// the centrode placed last again unchanged (the exclusive-or erase).
void draw_moving_centrode(int mode, int i, int icol);

// ---- Pieces the construction steps share ----------------------------------------------------
struct CentrodeColours {
  int moving;        // exclusive-or: the rod in motion, a moving plane
  int construction;  // exclusive-or: construction lines (linetype 3)
  int pole_joint;    // exclusive-or: the pole's joint
  int contact;       // exclusive-or: a constructed point of the moving centrode
};
void compute_centrode_colours(CentrodeColours& c);
// Clears the drawing area, draws the title in Colours(2) and the prompt.
void begin_centrode_step(int title_code, int iprompt);
// The line A runs on and the fixed point F, normal mode.
void draw_centrode_guide();
// Moves the position index one step within the positions; a step beyond the ends is refused
// with the bell and the index stays.
void step_centrode_position(int& i, int ix);
// A dotted construction line in exclusive-or mode; a line of no length is not drawn (its dot
// would punch a hole into whatever lies under it).
void draw_centrode_construction_line(float x1, float y1, float x2, float y2, int icol);
// A small marker drawn in normal mode from within an exclusive-or loop.
void mark_centrode_point(float x, float y, int icol);
// Steps through the positions from k, the rod held at position k (held), until Enter or Esc, in
// exclusive-or mode: each position's point of the moving centrode stays marked on the held rod
// in Colours(6), the position's picture is drawn and, after the key, drawn again to erase it.
// i receives the position left last.
void step_with_held_rod(int k, const CentrodePosition& held, const CentrodeColours& c,
                        void (*draw_position)(int i, int k, const CentrodePosition& held,
                                              const CentrodeColours& c),
                        int& i);

// ---- The construction steps of the topic's sub-menu -----------------------------------------
void construct_fixed_centrode(int mode);  // mode 0 step by step, else only the finished picture
void construct_moving_centrode();
void construct_reversed_centrode();
void roll_moving_centrode();
