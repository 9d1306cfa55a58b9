// gks_internal.h -- the kit's state, its picture and the contract between the core and its back
// ends. Included only by the kit's own files; holds no SDL or FreeType type.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gks.h"

namespace gks {

constexpr int max_transformations = 16;  // normalization transformations 0 to 15
constexpr int palette_size = 16;
constexpr int max_text_chars = 80;

struct Rect {
  float xmin, xmax, ymin, ymax;
};
struct Point {
  float x, y;
};

// ---- Picture -----------------------------------------------------------------------------------

enum class PrimKind : std::uint8_t { polyline, polymarker, fill_area, text, cell };

// How a text is laid out; every length is in NDC so the text can be drawn again at any size.
struct TextLayout {
  bool stroke;         // stroke precision (else string precision: cells of the surface)
  int font;            // -2 DejaVu Sans, -3 DejaVu Sans Bold (stroke precision only)
  int path;            // 0 right, 1 left, 2 up, 3 down
  int halign, valign;  // resolved alignment (never 0)
  float height;        // stroke: capital height in NDC
  float expansion;     // stroke: width factor, including the transformation's aspect
  float spacing;       // stroke: extra space between characters, fraction of the height
};

// One drawing call as the picture keeps it: enough to draw it again at another surface size.
struct Primitive {
  PrimKind kind;
  bool xor_mode;
  std::uint8_t colour;
  std::int8_t linetype;  // polyline, hollow fill area
  std::int8_t marker;    // polymarker type
  std::int8_t interior;  // fill area: 0 hollow, 1 solid
  float marker_scale;
  Rect clip;                  // NDC clipping rectangle (the viewport)
  std::vector<Point> points;  // NDC (text: its position; cell: unused)
  std::u32string text;        // text and cell
  TextLayout layout;
  int column;            // cell: console column
  std::uint32_t figure;  // 0, or the figure it is part of (its parts share their pixels)
};
bool same_primitive(const Primitive& a, const Primitive& b);

// The palette-indexed framebuffer the primitives are rasterized into.
struct Surface {
  int width = 0, height = 0;         // pixels
  float scale = 1;                   // pixels per NDC unit
  float origin_x = 0, origin_y = 0;  // NDC at the bottom-left pixel centre
  std::vector<std::uint8_t> pixels;  // row 0 at the top
  std::vector<std::uint32_t> stamp;  // per pixel: the primitive that wrote it last
  std::uint32_t generation = 0;
  std::uint32_t figure = 0;      // the exclusive-or figure rendered last (0 none)
  bool hold_generation = false;  // the primitive being rendered continues that figure's stamp
};

// Device coordinates: pixel units, y upwards from the bottom row's centre.
inline float device_x(const Surface& s, float ndc_x) { return (ndc_x - s.origin_x) * s.scale; }
inline float device_y(const Surface& s, float ndc_y) { return (ndc_y - s.origin_y) * s.scale; }

// A device coordinate as a whole pixel: rounded to the nearest (halves away from zero) and held
// within +-2^29, so that no width of the surface can overflow an int, even after a glyph's or a
// pen's offset is added. A NaN becomes the low limit, which every clip rejects.
constexpr double pixel_limit = 536870912.0;
inline int pixel_round(double v) {
  if (!(v > -pixel_limit)) return -static_cast<int>(pixel_limit);
  if (v > pixel_limit) return static_cast<int>(pixel_limit);
  return static_cast<int>(std::lround(v));
}
inline int pixel_floor(double v) { return pixel_round(std::floor(v)); }
inline int pixel_ceil(double v) { return pixel_round(std::ceil(v)); }

void set_surface_size(Surface& s, int width, const Rect& wk_window);
int surface_height_for(int width, const Rect& wk_window);
void render_primitive(Surface& s, const Primitive& p);
void render_text(Surface& s, const Primitive& p);  // text.cpp
void render_cell(Surface& s, const Primitive& p);  // text.cpp
void text_shutdown();

// The picture: the surface plus the list of primitives drawn since the last clear.
struct Picture {
  Surface surface;
  std::vector<Primitive> list;
  std::size_t xor_run_start = 0;   // first entry of the current unbroken run of xor primitives
  float palette[palette_size][3];  // 0..1
  std::uint32_t figure = 0;        // the figure being drawn, 0 between figures
  std::uint32_t figures = 0;       // figures begun so far, for the next one's number
  int figure_depth = 0;            // begin_figure calls not yet ended
  bool figure_overwrote = false;   // a part of the figure being drawn was drawn in overwrite mode
};
Picture& picture();
void picture_add(Primitive&& p);
void picture_end_figure();  // an exclusive-or figure drawn again takes both out of the list
void picture_clear();
void picture_redraw(int width);            // rasterize the whole list again at another width
void picture_to_rgba(std::uint32_t* out);  // 0xAARRGGBB for every pixel
std::uint32_t palette_rgba(int index);
void reset_palette();

// ---- State -------------------------------------------------------------------------------------

enum class Level { closed, open, ws_open, ws_active };

struct Transformation {
  Rect window;
  Rect viewport;
};

struct LocatorInit {
  int tnr = 0;                // transformation of the initial position
  Point initial{0.5f, 0.5f};  // NDC
  int echo = 1;               // 1 small cross, 2 crosshair, 3 tracking cross, 4 rubber band
  bool set = false;           // a GINLC has been given
};

// What one run of the kit keeps beside the GKS state lists: GOPKS and GCLKS leave it as it is.
struct RunState {
  bool session_started = false;    // the environment, the trace and the script are set up
  bool png_written = false;        // GKS_PNG is written once, at the end
  bool snapshot_taken = false;     // the picture of the last input request is kept for GKS_PNG
  int choice_mode[3] = {0, 0, 0};  // per choice device: 0 request, 1 sample
  int exhausted_answers = 0;       // Esc answers given since the script ran out
  bool trace_capture = false;      // trace lines are kept in memory (tests)
  std::string captured_trace;      // the lines kept
  std::string lost_outputs;        // one line for each output that could not be written
};

struct State {
  Level level = Level::closed;
  int wkid = 0;
  Transformation tr[max_transformations];
  int priority[max_transformations];  // transformation numbers, highest input priority first
  int current = 0;
  Rect wk_window{0, 1, 0, 1};
  // attributes
  int linetype = 1, line_colour = 1;
  int marker = 3, marker_colour = 1;
  float marker_scale = 1;
  int text_colour = 1, text_halign = 0, text_valign = 0, text_path = 0;
  int text_font = 1, text_precision = 0;
  float char_height = 0.01f, char_expansion = 1, char_spacing = 0;
  int fill_style = 0, fill_colour = 1;
  int write_mode = 3;
  // input
  LocatorInit locator;
  int console_column = 0;
  int error_unit = 0;  // unit of the error file given to GOPKS
  RunState run;        // the run's own state
};
State& state();
void reset_state();                              // everything, the run's own state too
void restart_state_lists();                      // GOPKS and GCLKS: the state lists only
bool check_level(Level needed, const char* op);  // logs error and returns false when below
bool check_workstation(int wkid, const char* op);
bool check_colour(int ci, const char* op);
Point world_to_ndc(int tnr, Point p);
Point ndc_to_world(int tnr, Point p);
int locator_transformation(Point ndc);  // highest input priority viewport holding the point

// ---- Errors and trace --------------------------------------------------------------------------

void report_error(int number, const char* op);
void error_files_reset();
std::string error_text(int number);
// A word or a file name for a message: at most max_chars characters, and the bytes that are not
// printable as escapes, so a message stays one readable line.
std::string printable(std::string_view s, std::size_t max_chars);
constexpr std::size_t shown_path_chars = 200;

// An output file written under a temporary name beside its target and renamed onto it when it is
// complete (a device or a pipe is written in place). Every failure keeps the first errno.
struct OutputFile {
  std::FILE* file = nullptr;  // open for writing
  std::string name;           // the name as given, for messages
  std::string target;         // where the finished file goes (a link's file, not the link)
  std::string temporary;      // where it is being written; empty when written in place
  int error = 0;              // errno of the first failure, 0 while all is well
};
bool output_open(OutputFile& f, const std::string& path);
bool output_write(OutputFile& f, const void* data, std::size_t n);
bool output_finish(OutputFile& f);              // close and rename; false when the file is lost
void output_abandon(OutputFile& f, int error);  // close and remove what was written
// A lost output is reported on one line and makes the run end with status 4.
void report_lost_output(const std::string& message);

void trace_open(const char* path);
bool tracing();
void trace_line(const std::string& line);
void trace_close();
std::string trace_points(int n, const float* px, const float* py);
std::string trace_quote(const std::u32string& text);
std::string trace_quote_utf8(const std::string& text);
std::string trace_number(float v);
std::string trace_key(int stat, int choice);
extern std::string captured_errors;

// ---- Text helpers ------------------------------------------------------------------------------

std::u32string decode_text(std::string_view utf8);  // arrow control bytes become the arrows
std::string encode_utf8(const std::u32string& text);
int czech_code(char32_t c);  // code in the Czech code page, -1 when it has none
char32_t from_czech_code(int code);

// ---- Input events ------------------------------------------------------------------------------

enum class EventKind { key, pick, pick_ndc, motion, idle, shot, exhausted, quit };
struct Event {
  EventKind kind = EventKind::key;
  int stat = 1;      // key: 1, or 0 for Esc
  int code = 0;      // key: the choice value; idle: the count
  Point at{0, 0};    // pick: world point of transformation 1; pick_ndc, motion: NDC
  std::string file;  // shot
  int line = 0;      // shot: its line in the script
};
inline Event event_of(EventKind kind) {
  Event e;
  e.kind = kind;
  return e;
}

// ---- Back ends ---------------------------------------------------------------------------------

// What the core asks of a back end. The headless one reads a script; the desktop one a window.
struct Backend {
  const char* name;
  bool (*open)(int width, int height);  // false: no display
  void (*close)();
  void (*resize)(int width, int height);     // the surface's size changed
  void (*present)();                         // show the current picture
  bool (*wait_event)(Event& e, bool block);  // next input event; false: none (non-blocking)
  void (*push_back)(const Event& e);         // return an event to the front of the stream
  bool (*pointer)(Point& ndc);               // the pointer's NDC position, when over the surface
  void (*set_overlay)(bool on, int echo, Point initial, Point at);  // locator echo
  void (*beep)();
  void (*clock)(int& h, int& m, int& s, int& hs);
};
Backend& headless_backend();
Backend& desktop_backend();
Backend* backend();  // the open back end, or null
void set_backend(Backend* b);

// Headless set-up, from the environment or from a test.
bool headless_load_script_file(const char* path);  // false: syntax error reported
bool headless_load_script_text(std::string_view text, std::string& error);
void headless_test_mode(bool on);
bool headless_exhausted();

struct Config {
  std::string script_path, trace_path, png_path;
  int width = 1280;
  std::string bad_width;       // a GKS_WIDTH that is refused at start-up, as given
  bool width_refused = false;  // GKS_WIDTH is set but not a width: the run does not start
  bool test_mode = false;
  std::string test_script;
  int test_width = 1280;
};
Config& config();

// PNG of the picture as it stood at the last input request.
void note_input_request();
void write_png_file(const std::string& path);
// false: nothing is left under the path, and error holds the cause
bool write_png(const std::string& path, const Surface& s, const float palette[][3], std::string& error);

void start_session();                     // environment, trace and script, once per run
[[noreturn]] void terminate(int status);  // close everything in order and end the process

}  // namespace gks
