// motion_scheme.h -- what the plane-motion topics share: the colour roles, the
// motion loop (trajectory, poles, envelope contact points) and the construction through the pole.
// A topic supplies its geometry as a few routines that fill a SchemePosition; the scheme does the
// drawing order, the exclusive-or bookkeeping and the keys.
#pragma once

// ---- Colour roles ---------------------------------------------------------------------------
struct SchemeColours {
  int background;    // clear colour, Colours(1)
  int title;         // Colours(2)
  int trajectory;    // normal mode, Colours(2)
  int family;        // circles or segments left in normal mode, Colours(3)
  int axis;          // fixed axis lines, Colours(4)
  int fixed;         // fixed circle, markers, guides, Colours(5)
  int contact;       // envelope contact points (normal mode), Colours(6)
  int pole;          // poles (normal mode), Colours(8)
  int moving;        // exclusive-or: moving plane, bars, joints, generating point and circle
  int pole_joint;    // exclusive-or: the pole's joint in the construction
  int construction;  // exclusive-or: construction lines (linetype 3)
  int tangent;       // exclusive-or: tangent, contact joints in the construction
  int segment;       // exclusive-or: the cardioid's generating segment
};
void compute_scheme_colours(SchemeColours& c);

// ---- Set-up ---------------------------------------------------------------------------------
// Clears the area in Colours(1), draws the dot grid (tall: y -75..75) in 15, the title in
// Colours(2) and the set-up prompt; overwrite mode.
void begin_scheme_setup(int title_code, int iprompt, bool tall_grid);

// A bar topic's switch to its generating segment (Tab in the point loop): the bar extended by a
// mechanism slot beyond each end, the extension changed by 2.5 with one pair of arrows (below 0
// refused without the bell); Enter or Esc makes the segment the generator, Tab goes back.
struct SchemeSegmentSetup {
  int point_prompt;                                     // prompt of the point loop, shown again on Tab
  int segment_prompt;                                   // prompt of the segment loop
  bool vertical_keys;                                   // Up/Down change the extension, else Left/Right
  int extension_slot;                                   // mechanism slot of the extension beyond each end
  void (*draw_point_figure)(const SchemeColours& c);    // the point loop's figure, exclusive-or
  void (*draw_segment_figure)(const SchemeColours& c);  // the segment loop's figure, exclusive-or
};
// Takes the point figure off for the segment loop and puts it back when Tab returns; true when
// the set-up ends in the segment loop (generator slot 1 then 1).
bool run_scheme_segment_setup(const SchemeSegmentSetup& s, const SchemeColours& c);

// ---- Fixed parts ----------------------------------------------------------------------------
// The fixed circle with a big marker at its centre and one at the fixed point A (the conchoid's
// and the cardioid's fixed plane), in colour icol.
void draw_circle_and_point(float cx, float cy, float r, float ax, float ay, int icol);

// ---- One position of the moving plane -------------------------------------------------------
constexpr int figure_point = 0;    // trajectory of a point
constexpr int figure_circle = 1;   // envelope of a circle about G
constexpr int figure_segment = 2;  // envelope of a segment

constexpr int max_pole_lines = 4;
struct SchemePosition {
  float gx, gy;              // generating point G (centre of the circle)
  float s1x, s1y, s2x, s2y;  // ends of the generating segment (segment kind)
  int pole_iok;              // > 0 when the pole below exists
  float px, py;              // instantaneous pole
  bool construct;            // contact points and the construction are drawn at this position
  int line_count;            // construction lines that locate the pole (step 1)
  float lx1[max_pole_lines], ly1[max_pole_lines], lx2[max_pole_lines], ly2[max_pole_lines];
};
// Empties the position's construction lines and sets pole_iok 0 and construct true.
void clear_pole_lines(SchemePosition& p);
// Starts a position at its generating point, with its construction lines cleared.
void start_scheme_position(SchemePosition& p, float gx, float gy);
// The generating segment of a position (segment kind).
void set_generating_segment(SchemePosition& p, float x1, float y1, float x2, float y2);
// Adds a construction line; a line of zero length is left out (nothing to show, and a dot drawn
// twice in exclusive-or over another element would punch a hole in it).
void add_pole_line(SchemePosition& p, float x1, float y1, float x2, float y2);

// ---- Motion loop ----------------------------------------------------------------------------
constexpr int pause_first = 1;   // only the first construction pause sets the step direction
constexpr int pause_second = 2;  // both pauses set it, the second decides

struct SchemeMotion {
  int title_code;
  int kind;                                    // figure_point, figure_circle or figure_segment
  float radius;                                // generating circle's radius (circle kind)
  int figure_colour;                           // exclusive-or colour of the generating circle or segment
  int pause_rule;                              // pause_first or pause_second
  bool redraw_on_exit;                         // erase the last position and draw it once more before leaving
  void (*draw_fixed)(const SchemeColours& c);  // fixed parts, normal mode
  void (*place)(int direction, SchemePosition& p);  // advance by direction steps (0 on the
                                                    // first pass) and compute the position
  void (*draw_moving)(const SchemePosition& p, const SchemeColours& c);  // exclusive-or, without
                                                                         // the generating circle or segment
};
// The motion most topics run: the generating circle or segment in the moving colour, both pauses
// setting the step, the last position left as it stands on exit.
void set_scheme_motion(SchemeMotion& m, int title_code, int kind, float radius,
                       void (*draw_fixed)(const SchemeColours& c),
                       void (*place)(int direction, SchemePosition& p),
                       void (*draw_moving)(const SchemePosition& p, const SchemeColours& c));
// Runs the motion until Enter or Esc; the last position stays drawn and overwrite mode is restored.
// The Insert prompt follows the kind: 5 point, 6 circle, 13 segment.
void run_scheme_motion(const SchemeMotion& m);

// ---- Pieces the loop is made of, for topics with a motion of their own ----------------------
// The generating circle or segment of a position, in colour icol (either mode).
void draw_generating_figure(const SchemeMotion& m, const SchemePosition& p, int icol);
// Marks the contact points of the envelope at this position in normal mode (no pole: nothing).
void mark_contact_points(const SchemeMotion& m, const SchemePosition& p, const SchemeColours& c);
// The two-pause construction through the pole; direction receives the pause keys' step
// (0 when no pause key was Left or Right). show_prompts: neither Space display is on.
void construct_through_pole(const SchemeMotion& m, const SchemePosition& p, const SchemeColours& c,
                            bool show_prompts, int& direction);
// Writes a prompt in overwrite mode and gives exclusive-or mode back.
void show_scheme_prompt(int iprompt);
