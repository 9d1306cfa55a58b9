// output.cpp -- the output primitives and their attributes: each call is checked, traced, turned
// into a primitive in NDC and handed to the picture.
#include <cmath>

#include "gks_internal.h"

using namespace gks;

namespace {

// A non-finite coordinate cannot be drawn; the call is refused as a whole.
constexpr int error_non_finite = -1;

// Reads n entries of both arrays, so the caller must have checked the count first.
bool finite_points(int n, const float* px, const float* py) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(px[i]) || !std::isfinite(py[i])) return false;
  return true;
}

// Both limits are inclusive. Level, count and coordinates are tested in that order, and the first
// failure is the only one reported.
bool check_points(int n, int least, int most, const float* px, const float* py, const char* op) {
  if (!check_level(Level::ws_active, op)) return false;
  if (n < least || n > most) {
    report_error(100, op);
    return false;
  }
  if (!finite_points(n, px, py)) {
    report_error(error_non_finite, op);
    return false;
  }
  return true;
}

// Copies everything the primitive needs from the current state, so later changes of write mode,
// transformation or colour do not affect what is already in the list.
Primitive new_primitive(PrimKind kind, int colour) {
  const State& st = state();
  Primitive p{};
  p.kind = kind;
  // Only write mode 6 draws in exclusive-or; every other value counts as overwriting.
  p.xor_mode = st.write_mode == 6;
  p.colour = static_cast<std::uint8_t>(colour);
  p.clip = st.tr[st.current].viewport;
  p.figure = picture().figure;
  return p;
}

void add_points(Primitive& p, int n, const float* px, const float* py) {
  p.points.reserve(n);
  // Points are converted with the transformation selected now, so the picture stays the same when
  // its window or viewport is changed afterwards.
  for (int i = 0; i < n; ++i) p.points.push_back(world_to_ndc(state().current, {px[i], py[i]}));
}

// Gives the common start of a trace line, for example "GPL t=1 m=s c=3" for transformation 1,
// overwrite mode and colour 3.
std::string trace_head(const char* op, int colour) {
  const State& st = state();
  return std::string(op) + " t=" + std::to_string(st.current) + " m=" + (st.write_mode == 6 ? "x" : "s") +
         " c=" + std::to_string(colour);
}

TextLayout resolve_layout(bool stroke) {
  const State& st = state();
  TextLayout l{};
  l.stroke = stroke;
  l.font = st.text_font;
  l.path = st.text_path;
  l.halign = st.text_halign;
  l.valign = st.text_valign;
  // Alignment 0 is resolved from the path: left for text running right, right for text running
  // left, centre for the two vertical paths. Vertically it becomes top for text running down and
  // base line otherwise.
  if (l.halign == 0) l.halign = l.path == 0 ? 1 : l.path == 1 ? 3 : 2;
  if (l.valign == 0) l.valign = l.path == 3 ? 1 : 4;
  const Transformation& t = st.tr[st.current];
  float sx = (t.viewport.xmax - t.viewport.xmin) / (t.window.xmax - t.window.xmin);
  float sy = (t.viewport.ymax - t.viewport.ymin) / (t.window.ymax - t.window.ymin);
  l.height = st.char_height * sy;
  // The height is scaled by sy, so the width factor must swap sy for sx. With a window of 100 by
  // 50 on a viewport of 1 by 1, sx is 0.01 and sy 0.02: a height of 5 becomes 0.1 and an expansion
  // of 1 becomes 0.5.
  l.expansion = st.char_expansion * sx / sy;
  l.spacing = st.char_spacing;
  return l;
}

bool text_fits(const std::u32string& text, const char* op) {
  // The length is counted in decoded characters, not UTF-8 bytes, so 80 accented letters still
  // fit.
  if (text.empty() || text.size() > max_text_chars) {
    report_error(101, op);
    return false;
  }
  return true;
}

}  // namespace

void GPL(int n, const float* px, const float* py) {
  // The check comes before the trace, so a refused call leaves neither a trace line nor a
  // primitive.
  if (!check_points(n, 2, 1 << 20, px, py, "GPL")) return;
  const State& st = state();
  if (tracing())
    trace_line(trace_head("GPL", st.line_colour) + " lt=" + std::to_string(st.linetype) +
               " n=" + std::to_string(n) + trace_points(n, px, py));
  Primitive p = new_primitive(PrimKind::polyline, st.line_colour);
  p.linetype = static_cast<std::int8_t>(st.linetype);
  add_points(p, n, px, py);
  picture_add(std::move(p));
}

void GPM(int n, const float* px, const float* py) {
  if (!check_points(n, 1, 1 << 20, px, py, "GPM")) return;
  const State& st = state();
  if (tracing())
    trace_line(trace_head("GPM", st.marker_colour) + " mk=" + std::to_string(st.marker) +
               " sc=" + trace_number(st.marker_scale) + " n=" + std::to_string(n) + trace_points(n, px, py));
  Primitive p = new_primitive(PrimKind::polymarker, st.marker_colour);
  p.marker = static_cast<std::int8_t>(st.marker);
  p.marker_scale = st.marker_scale;
  add_points(p, n, px, py);
  picture_add(std::move(p));
}

void GFA(int n, const float* px, const float* py) {
  if (!check_points(n, 3, 200, px, py, "GFA")) return;
  const State& st = state();
  if (tracing())
    trace_line(trace_head("GFA", st.fill_colour) + " is=" + std::to_string(st.fill_style) +
               " n=" + std::to_string(n) + trace_points(n, px, py));
  Primitive p = new_primitive(PrimKind::fill_area, st.fill_colour);
  p.interior = static_cast<std::int8_t>(st.fill_style);
  p.linetype = static_cast<std::int8_t>(st.linetype);
  add_points(p, n, px, py);
  picture_add(std::move(p));
}

void draw_gdp_circle(float xc, float yc, float r) {
  // One-element arrays let the centre go through the same level and coordinate checks as a point
  // list. The radius needs its own test below.
  float x[1] = {xc}, y[1] = {yc};
  if (!check_points(1, 1, 1, x, y, "GGDP")) return;
  if (!std::isfinite(r)) return report_error(error_non_finite, "GGDP");
  const State& st = state();
  if (tracing())
    trace_line(trace_head("GDP", st.fill_colour) + " is=" + std::to_string(st.fill_style) +
               " lt=" + std::to_string(st.linetype) + " circle=" + trace_number(xc) + "," + trace_number(yc) +
               "," + trace_number(r));
  Primitive p = new_primitive(PrimKind::fill_area, st.fill_colour);
  p.interior = static_cast<std::int8_t>(st.fill_style);
  p.linetype = static_cast<std::int8_t>(st.linetype);
  // The polygon is made fine enough for any surface up to 4096 pixels wide: vertices stay within
  // half a pixel of each other there, so the circle is as exact as the pixels allow.
  Point c = world_to_ndc(st.current, {xc, yc});
  // A point offset by the radius on both axes gives the two radii in NDC. They differ when the
  // transformation scales its axes differently, and the circle then becomes an ellipse. The sign
  // of r does not matter.
  Point e = world_to_ndc(st.current, {xc + std::fabs(r), yc + std::fabs(r)});
  float rx = e.x - c.x, ry = e.y - c.y;
  float largest = std::fmax(rx, ry) * 4096.0f;
  float wanted = std::ceil(6.2831853f * largest / 0.5f);  // held in float: a huge radius overflows an int
  // A radius of 0.1 NDC gives 409.6 pixels and 5148 vertices. The count is held between 16 and
  // 20000, and the negated comparison sends a NaN to 16 before any conversion to int.
  int n = !(wanted > 16) ? 16 : wanted > 20000 ? 20000 : static_cast<int>(wanted);
  p.points.reserve(n);
  for (int i = 0; i < n; ++i) {
    // Each angle is computed from i, so rounding errors do not add up. The loop stops before the
    // full turn and does not repeat the first vertex.
    double a = 2.0 * 3.14159265358979 * i / n;
    p.points.push_back(
        {c.x + rx * static_cast<float>(std::cos(a)), c.y + ry * static_cast<float>(std::sin(a))});
  }
  picture_add(std::move(p));
}

void GTX(float px, float py, std::string_view chars) {
  if (!check_level(Level::ws_active, "GTX")) return;
  float x[1] = {px}, y[1] = {py};
  if (!finite_points(1, x, y)) return report_error(error_non_finite, "GTX");
  std::u32string text = decode_text(chars);
  if (!text_fits(text, "GTX")) return;
  const State& st = state();
  if (tracing())
    trace_line(trace_head("GTX", st.text_colour) + " at=" + trace_number(px) + "," + trace_number(py) + " " +
               trace_quote(text));
  // Stroke text needs both precision 2 and one of the two stroke fonts. Font 1 with precision 2 is
  // drawn as string text.
  bool stroke = st.text_precision == 2 && (st.text_font == -2 || st.text_font == -3);
  Primitive p = new_primitive(PrimKind::text, st.text_colour);
  p.points.push_back(world_to_ndc(st.current, {px, py}));
  // The text is moved out, so the length check and the trace have to come before this.
  p.text = std::move(text);
  p.layout = resolve_layout(stroke);
  picture_add(std::move(p));
}

void GMSG(int wkid, std::string_view mess) {
  // A message needs only an open workstation, while GTX needs an active one.
  if (!check_level(Level::ws_open, "GMSG") || !check_workstation(wkid, "GMSG")) return;
  std::u32string text = decode_text(mess);
  if (!text_fits(text, "GMSG")) return;
  State& st = state();
  if (tracing()) trace_line("GMSG c=" + std::to_string(st.text_colour) + " " + trace_quote(text));
  // The band's text position, with normal alignment, whatever is selected.
  int saved_tr = st.current, saved_h = st.text_halign, saved_v = st.text_valign, saved_path = st.text_path;
  // new_primitive and resolve_layout read the global state, so the settings are switched for the
  // time of these calls. There must be no return before they are restored, or the program's own
  // selection would be lost.
  st.current = 2;
  st.text_halign = st.text_valign = st.text_path = 0;
  Primitive p = new_primitive(PrimKind::text, st.text_colour);
  p.points.push_back(world_to_ndc(2, {0, 2}));
  p.text = std::move(text);
  // Messages use string precision whatever font and precision are set, but keep the current text
  // colour and write mode.
  p.layout = resolve_layout(false);
  st.current = saved_tr;
  st.text_halign = saved_h;
  st.text_valign = saved_v;
  st.text_path = saved_path;
  picture_add(std::move(p));
}

void begin_figure() {
  Picture& pic = picture();
  // Figures may nest, but only the outermost call takes a number, so inner parts belong to the
  // same figure.
  if (pic.figure_depth++ > 0) return;
  if (++pic.figures == 0) ++pic.figures;  // 0 stands for no figure
  pic.figure = pic.figures;
  pic.figure_overwrote = false;
}

void end_figure() {
  Picture& pic = picture();
  // An end without a matching begin is ignored, which keeps the depth from going negative.
  if (pic.figure_depth == 0) return;
  if (--pic.figure_depth == 0) {
    // The number is cleared only after this call, so the picture can still tell which figure is
    // ending. Primitives added later carry 0 again.
    picture_end_figure();
    pic.figure = 0;
  }
}

// ---- Attributes --------------------------------------------------------------------------------

void GSLN(int ltype) {
  // Attributes can be set as soon as the kit is open, before any workstation. They only change the
  // state and take effect with the next primitive.
  if (!check_level(Level::open, "GSLN")) return;
  // Zero has an error number of its own: 0 gives 62, while -1 or 5 gives 63.
  if (ltype == 0) return report_error(62, "GSLN");
  if (ltype < 1 || ltype > 4) return report_error(63, "GSLN");
  state().linetype = ltype;
}

void GSPLCI(int coli) {
  if (check_level(Level::open, "GSPLCI") && check_colour(coli, "GSPLCI")) state().line_colour = coli;
}

void GSMK(int mtype) {
  if (!check_level(Level::open, "GSMK")) return;
  if (mtype == 0) return report_error(66, "GSMK");
  if (mtype < 1 || mtype > 5) return report_error(67, "GSMK");
  state().marker = mtype;
}

void GSMKSC(float mszsf) {
  if (!check_level(Level::open, "GSMKSC")) return;
  // Written as a negation so that a NaN is refused too. Zero is accepted here, unlike in GSCHH and
  // GSCHXP.
  if (!(mszsf >= 0) || !std::isfinite(mszsf)) return report_error(71, "GSMKSC");
  state().marker_scale = mszsf;
}

void GSPMCI(int coli) {
  if (check_level(Level::open, "GSPMCI") && check_colour(coli, "GSPMCI")) state().marker_colour = coli;
}

void GSTXCI(int coli) {
  if (check_level(Level::open, "GSTXCI") && check_colour(coli, "GSTXCI")) state().text_colour = coli;
}

void GSTXAL(int txalh, int txalv) {
  if (!check_level(Level::open, "GSTXAL")) return;
  // Both values are checked before either is stored, so a refused call leaves the old pair whole.
  if (txalh < 0 || txalh > 3 || txalv < 0 || txalv > 5) return report_error(2000, "GSTXAL");
  state().text_halign = txalh;
  state().text_valign = txalv;
}

void GSTXP(int txp) {
  if (!check_level(Level::open, "GSTXP")) return;
  if (txp < 0 || txp > 3) return report_error(2000, "GSTXP");
  state().text_path = txp;
}

void GSTXFP(int font, int prec) {
  if (!check_level(Level::open, "GSTXFP")) return;
  // Any font but 0 is stored; whether it leads to stroke text is decided in GTX.
  if (font == 0) return report_error(70, "GSTXFP");
  if (prec < 0 || prec > 2) return report_error(2000, "GSTXFP");
  state().text_font = font;
  state().text_precision = prec;
}

void GSCHH(float chh) {
  if (!check_level(Level::open, "GSCHH")) return;
  // The height is in world units and is scaled when a text is drawn, so the same value gives
  // another size under another transformation.
  if (!(chh > 0) || !std::isfinite(chh)) return report_error(73, "GSCHH");
  state().char_height = chh;
}

void GSCHXP(float chxp) {
  if (!check_level(Level::open, "GSCHXP")) return;
  if (!(chxp > 0) || !std::isfinite(chxp)) return report_error(72, "GSCHXP");
  state().char_expansion = chxp;
}

void GSCHSP(float chsp) {
  if (!check_level(Level::open, "GSCHSP")) return;
  // Negative spacing is allowed and draws the characters closer together.
  if (!std::isfinite(chsp)) return report_error(2000, "GSCHSP");
  state().char_spacing = chsp;
}

void GSFAIS(int ints) {
  if (!check_level(Level::open, "GSFAIS")) return;
  if (ints < 0 || ints > 1) return report_error(78, "GSFAIS");
  state().fill_style = ints;
}

void GSFACI(int coli) {
  if (check_level(Level::open, "GSFACI") && check_colour(coli, "GSFACI")) state().fill_colour = coli;
}

void GSCR(int wkid, int ci, float cr, float cg, float cb) {
  if (!check_level(Level::ws_open, "GSCR") || !check_workstation(wkid, "GSCR")) return;
  // The index must pass this check before it selects a palette row below.
  if (!check_colour(ci, "GSCR")) return;
  // All three components are tested before the entry is touched, so a bad one cannot leave a
  // half-changed colour. The negated range test also catches a NaN.
  for (float v : {cr, cg, cb})
    if (!(v >= 0 && v <= 1)) return report_error(96, "GSCR");
  if (tracing())
    trace_line("GSCR i=" + std::to_string(ci) + " rgb=" + trace_number(cr) + "," + trace_number(cg) + "," +
               trace_number(cb));
  // The surface holds palette indices, so pixels already drawn in this colour change with the
  // entry when the picture is next turned into RGB, with no need to rasterize again.
  float* entry = picture().palette[ci];
  entry[0] = cr;
  entry[1] = cg;
  entry[2] = cb;
}
