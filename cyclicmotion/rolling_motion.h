// rolling_motion.h -- what the three rolling motions share: the sub-menu kind, the colour roles,
// the set-up screen, and the motion loop with its trajectory, envelope family, contact points
// and the construction through the pole. A topic supplies its geometry as a few routines that
// fill a RollingPosition; the loop does the drawing order, the exclusive-or bookkeeping and keys.
#pragma once

// ---- Sub-menu -------------------------------------------------------------------------------
// Sub-menu kind after a set-up: 2 for a point, 3 for a circle, 4 for a segment.
int rolling_menu_kind(int radius_slot);

// ---- Colour roles ---------------------------------------------------------------------------
struct RollingColours {
  int background;     // Colours(1)
  int title;          // Colours(2)
  int trajectory;     // normal mode, Colours(2)
  int family;         // circles or segments left in normal mode, Colours(2)
  int fixed;          // fixed centrode, normal mode, Colours(5)
  int contact;        // envelope contact points, normal mode, Colours(6)
  int moving;         // exclusive-or green: rolling centrode, radius, generating figure
  int normal;         // exclusive-or yellow: normals, construction lines (linetype 3)
  int tangent;        // exclusive-or blue: tangent and contact joints of a construction
  int pole;           // exclusive-or magenta: the pole's joint
  int fixed_moving;   // exclusive-or Colours(5): a fixed centrode that the set-up changes
  int setup_segment;  // exclusive-or colour 2: the segment being defined
};
void compute_rolling_colours(RollingColours& c);

// ---- Set-up ---------------------------------------------------------------------------------
// Overwrite mode; clears the area in Colours(1), title in Colours(2), the prompt, dot grid in 15.
void begin_rolling_setup(int title_code, int iprompt);

// ---- The generating figure ------------------------------------------------------------------
struct RollingFigure {
  bool point;    // kind 0 and radius below 1: the trajectory of G is drawn
  bool circle;   // kind 0 and radius above 0: the envelope of the circle about G
  bool segment;  // kind 1: the envelope of the segment
  float radius;  // the generating circle's radius
};
// A radius between 0 and 1 makes the figure a point and a circle at once.
void classify_rolling_figure(int kind, float radius, RollingFigure& f);

// ---- One position of the rolling plane ------------------------------------------------------
struct RollingPosition {
  float t;                   // rolling angle
  float cx, cy;              // moving centre (for the involute: the line's point below G)
  float gx, gy;              // generating point G, the circle's centre, the segment's midpoint
  float e1x, e1y, e2x, e2y;  // ends of the generating segment
  float px, py;              // the pole: the contact point of the two centrodes
};

// ---- Motion loop ----------------------------------------------------------------------------
constexpr float rolling_start_angle = 0.0001f;

struct RollingMotion {
  int title_code;
  RollingFigure figure;
  float delta;                                                             // angle step
  void (*draw_fixed)(const RollingColours& c);                             // normal mode
  void (*place)(float t, RollingPosition& p);                              // position at angle t
  void (*draw_moving)(const RollingPosition& p, const RollingColours& c);  // exclusive-or, without
                                                                           // the generating circle or segment
  bool (*in_range)(float t);                                               // nullptr: no limit
  void (*announce)();                                                      // nullptr: none; once, after the
                                                                           // screen is set up
};
// Runs the motion until Enter or Esc; the last position stays drawn and overwrite mode is restored.
void run_rolling_motion(const RollingMotion& m);

// ---- Pieces of the loop ---------------------------------------------------------------------
// The generating circle or segment of a position, in colour icol (either mode).
void draw_rolling_figure(const RollingFigure& f, const RollingPosition& p, int icol);
// The envelope's contact points at this position, small markers in colour icol.
void mark_rolling_contact(const RollingFigure& f, const RollingPosition& p, int icol);
// The construction through the pole after the first pause, in exclusive-or: tangent and normal
// of a point, contact points of a circle or a segment. Drawn twice it is gone.
void draw_rolling_construction(const RollingFigure& f, const RollingPosition& p, const RollingColours& c);
