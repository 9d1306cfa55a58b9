// raster.cpp -- turns polylines, fill areas and markers into pixels of the surface. Each primitive
// writes each of its pixels once (a stamp per pixel), so exclusive-or drawing never cancels itself
// within one call and a second drawing restores the picture exactly. Clipping is done in floating
// point before anything becomes an integer.
#include <algorithm>
#include <cmath>

#include "gks_internal.h"
#include "raster.h"

namespace gks {

// Starts a primitive: a new generation makes all stamps of earlier primitives stale at once,
// without touching the stamp array. Call it once per primitive, since a second call would let
// exclusive-or pixels be flipped again.
Target begin_target(Surface& s, const Rect& clip_ndc, int colour, bool xor_mode) {
  // The parts of one exclusive-or figure share one stamp, so each pixel of the figure is written once.
  if (!s.hold_generation && ++s.generation == 0) {
    // The counter has wrapped to 0, the value of a pixel never stamped. Old stamps could now match
    // new generations, so all are cleared and counting restarts at 1.
    std::fill(s.stamp.begin(), s.stamp.end(), 0u);
    s.generation = 1;
  }
  Target t{&s, 0, 0, 0, 0, static_cast<std::uint8_t>(colour & 15), xor_mode, s.generation, 0, 0, 0, 0};
  t.fx0 = device_x(s, clip_ndc.xmin);
  t.fx1 = device_x(s, clip_ndc.xmax);
  t.fy0 = device_y(s, clip_ndc.ymin);
  t.fy1 = device_y(s, clip_ndc.ymax);
  // The inclusive pixel limits are also cut to the surface, which is what keeps put and put_span
  // inside the arrays. A clip rectangle wholly off the surface gives x0 > x1 or y0 > y1, and
  // nothing is drawn.
  t.x0 = std::max(0, pixel_round(t.fx0));
  t.x1 = std::min(s.width - 1, pixel_round(t.fx1));
  t.y0 = std::max(0, pixel_round(t.fy0));
  t.y1 = std::min(s.height - 1, pixel_round(t.fy1));
  return t;
}

// The height was rounded to whole pixels, so the upper edge can differ slightly from the
// workstation window: 0..1 by 0..0.5 at width 640 gives 321 rows, hence 320 / 639 = 0.5008.
Rect surface_ndc(const Surface& s) {
  return {s.origin_x, s.origin_x + (s.width - 1) / s.scale, s.origin_y,
          s.origin_y + (s.height - 1) / s.scale};
}

int line_width(const Surface& s) { return std::max(1, static_cast<int>(std::lround(s.width / 640.0f))); }

float size_scale(const Surface& s) { return s.width / 640.0f; }

void put_square(Target& t, int x, int y, int w) {
  // The division truncates toward zero, so an even width reaches one pixel further right and up: w
  // = 3 covers -1..1, w = 2 covers 0..1.
  int lo = -(w - 1) / 2;
  for (int dy = lo; dy < lo + w; ++dy)
    for (int dx = lo; dx < lo + w; ++dx) put(t, x + dx, y + dy);
}

// Liang-Barsky against the target's floating-point clip rectangle, edges included.
bool clip_segment(const Target& t, float& ax, float& ay, float& bx, float& by) {
  double x0 = ax, y0 = ay, dx = static_cast<double>(bx) - ax, dy = static_cast<double>(by) - ay;
  double u0 = 0, u1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - t.fx0, t.fx1 - x0, y0 - t.fy0, t.fy1 - y0};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge, so it is either outside altogether or not limited by
    // it. A zero-length segment takes this path four times and is kept exactly when its point is
    // inside.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    // A negative p enters through the edge and raises u0; a positive one leaves and lowers u1.
    // From x = -5 to 15 against 0..10, r is 0.25 and then 0.75, which leaves x = 0..10.
    double r = q[i] / p[i];
    if (p[i] < 0) {
      if (r > u1) return false;
      u0 = std::max(u0, r);
    } else {
      if (r < u0) return false;
      u1 = std::min(u1, r);
    }
  }
  ax = static_cast<float>(x0 + u0 * dx);
  ay = static_cast<float>(y0 + u0 * dy);
  bx = static_cast<float>(x0 + u1 * dx);
  by = static_cast<float>(y0 + u1 * dy);
  return true;
}

namespace {

// Linetype patterns in pixels at scale 1: alternating on and off lengths.
struct Pattern {
  int count;
  float length[4];
};
// Indexed by linetype; entries 0 and 1 are solid. Even positions are drawn and odd ones are gaps,
// so linetype 4 is 6 on, 3 off, 1 on, 3 off.
const Pattern patterns[5] = {
    {0, {}}, {0, {}}, {2, {6, 4}}, {2, {1, 3}}, {4, {6, 3, 1, 3}},
};

}  // namespace

void draw_segment(Target& t, float ax, float ay, float bx, float by, int width, Dash& dash) {
  float full = std::hypot(bx - ax, by - ay);
  float cx0 = ax, cy0 = ay, cx1 = bx, cy1 = by;
  if (!clip_segment(t, cx0, cy0, cx1, cy1)) {
    // An invisible segment still uses up its length of the pattern, so the dashes further along do
    // not shift with the clip rectangle.
    dash.advance(full);
    return;
  }
  float skipped = std::hypot(cx0 - ax, cy0 - ay);
  dash.advance(skipped);
  int x0 = pixel_round(cx0), y0 = pixel_round(cy0);
  int x1 = pixel_round(cx1), y1 = pixel_round(cy1);
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int steps = std::max(dx, -dy);
  // The loop takes one step per pixel of the longer axis, so the true length is shared among the
  // steps: (0,0) to (10,10) takes 10 steps of 1.414, and dashes keep their length on a slope.
  float step_length = steps > 0 ? std::hypot(cx1 - cx0, cy1 - cy0) / steps : 0;
  int err = dx + dy;
  for (;;) {
    // Drawing comes before the end test, so the last pixel is included and a single point still
    // gives one square.
    if (dash.on()) put_square(t, x0, y0, width);
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
    dash.advance(step_length);
  }
  // Accounts for the part beyond the clipped end, so the whole segment advances the dash by full.
  // With full 100, 20 skipped and 50 visible, 30 remain; a slightly negative rounding remainder is
  // ignored by advance.
  dash.advance(full - skipped - step_length * steps);
}

Dash make_dash(const Surface& s, int linetype) {
  Dash d{};
  if (linetype < 2 || linetype > 4) return d;
  const Pattern& p = patterns[linetype];
  float scale = std::max(1.0f, size_scale(s));
  d.count = p.count;
  for (int i = 0; i < p.count; ++i) d.length[i] = p.length[i] * scale;
  // The drawn part follows the line width, not the scale alone, so that each dot is about one pen
  // square long.
  if (linetype == 3) d.length[0] = static_cast<float>(line_width(s));
  return d;
}

bool Dash::on() const { return count == 0 || (index % 2) == 0; }

void Dash::advance(float distance) {
  if (count == 0 || !(distance > 0)) return;
  float total = 0;
  for (int i = 0; i < count; ++i) total += length[i];
  // Whole cycles leave the phase unchanged, so they are dropped and the loop stays short. With
  // lengths 6 and 4 at position 4 of the first, 13 becomes 3: 2 finish the dash and 1 goes into
  // the gap.
  distance = std::fmod(distance, total);
  while (distance > 0) {
    float left = length[index] - position;
    if (distance < left) {
      position += distance;
      return;
    }
    distance -= left;
    position = 0;
    index = (index + 1) % count;
  }
}

void draw_polyline(Target& t, const std::vector<Point>& device, bool closed, int linetype, int width) {
  // One Dash serves all segments, so the pattern runs on round the corners and into the closing
  // side.
  Dash dash = make_dash(*t.s, linetype);
  std::size_t n = device.size();
  for (std::size_t i = 0; i + 1 < n; ++i)
    draw_segment(t, device[i].x, device[i].y, device[i + 1].x, device[i + 1].y, width, dash);
  if (closed && n > 2)
    draw_segment(t, device[n - 1].x, device[n - 1].y, device[0].x, device[0].y, width, dash);
  if (n == 1) draw_segment(t, device[0].x, device[0].y, device[0].x, device[0].y, width, dash);
}

namespace {

struct Edge {
  double ylo, yhi, xlo, slope;  // x at ylo, dx/dy
};

}  // namespace

// Even-odd fill of pixel centres inside the polygon, plus its boundary pixels.
void fill_polygon(Target& t, const std::vector<Point>& device) {
  std::size_t n = device.size();
  std::vector<Edge> edges;
  edges.reserve(n);
  double ymin = 1e30, ymax = -1e30;
  for (std::size_t i = 0; i < n; ++i) {
    Point a = device[i], b = device[(i + 1) % n];
    ymin = std::min<double>(ymin, a.y);
    ymax = std::max<double>(ymax, a.y);
    // A horizontal edge has no slope and no single crossing; its pixels come from the outline
    // drawn at the end.
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    edges.push_back({a.y, b.y, a.x, (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y)});
  }
  std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.ylo < b.ylo; });
  int row0 = std::max(t.y0, pixel_ceil(ymin));
  int row1 = std::min(t.y1, pixel_floor(ymax));
  std::vector<const Edge*> active;
  std::vector<double> xs;
  std::size_t next = 0;
  for (int y = row0; y <= row1; ++y) {
    while (next < edges.size() && edges[next].ylo <= y) active.push_back(&edges[next++]);
    // An edge counts for ylo <= y < yhi. Where edges 0..5 and 5..9 meet, row 5 uses only the
    // second, so crossings stay paired; counting both would turn the fill inside out along that
    // row.
    std::erase_if(active, [y](const Edge* e) { return e->yhi <= y; });
    xs.clear();
    for (const Edge* e : active)
      if (e->ylo <= y) xs.push_back(e->xlo + (y - e->ylo) * e->slope);
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      int xa = std::max(t.x0, pixel_ceil(xs[i]));
      int xb = std::min(t.x1, pixel_floor(xs[i + 1]));
      put_span(t, xa, xb, y);
    }
  }
  // The outline uses the same target and so the same stamp, which keeps exclusive-or from undoing
  // border pixels that the spans have already written.
  draw_polyline(t, device, true, 1, 1);
}

void draw_marker(Target& t, Point c, int type, float scale) {
  // Written as a negated inside test so that a NaN centre is refused too.
  if (!(c.x >= t.fx0 && c.x <= t.fx1 && c.y >= t.fy0 && c.y <= t.fy1)) return;
  const Surface& s = *t.s;
  int w = line_width(s);
  int x = pixel_round(c.x), y = pixel_round(c.y);
  if (type == 1) {
    put_square(t, x, y, w);
    return;
  }
  float r = 3.5f * size_scale(s) * scale;
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  // Marker strokes are not clipped as lines: the marker's centre decides, the pixels are clipped.
  Target wide = t;
  // Only the floating-point limits are opened. The copied pixel limits still cut the strokes, and
  // the copied generation keeps the crossing point of exclusive-or strokes from being flipped
  // twice.
  wide.fx0 = wide.fy0 = -1e9f;
  wide.fx1 = wide.fy1 = 1e9f;
  Dash solid{};
  if (type == 2 || type == 3) {
    draw_segment(wide, fx - r, fy, fx + r, fy, w, solid);
    draw_segment(wide, fx, fy - r, fx, fy + r, w, solid);
  }
  if (type == 3 || type == 5) {
    // In type 3 the factor gives the diagonals the same length r as the upright arms; in type 5
    // they reach the corners of the square of half side r.
    float d = type == 3 ? r * 0.7071f : r;
    draw_segment(wide, fx - d, fy - d, fx + d, fy + d, w, solid);
    draw_segment(wide, fx - d, fy + d, fx + d, fy - d, w, solid);
  }
  if (type == 4) {
    int n = std::clamp(static_cast<int>(r * 4), 12, 96);
    std::vector<Point> ring;
    ring.reserve(n);
    for (int i = 0; i < n; ++i) {
      float a = 6.2831853f * i / n;
      ring.push_back({fx + r * std::cos(a), fy + r * std::sin(a)});
    }
    draw_polyline(wide, ring, true, 1, w);
  }
}

std::vector<Point> to_device(const Surface& s, const std::vector<Point>& ndc) {
  std::vector<Point> out;
  out.reserve(ndc.size());
  for (Point p : ndc) out.push_back({device_x(s, p.x), device_y(s, p.y)});
  return out;
}

namespace {

void render_one(Surface& s, const Primitive& p) {
  switch (p.kind) {
    case PrimKind::text: render_text(s, p); return;
    case PrimKind::cell: render_cell(s, p); return;
    default: break;
  }
  // All points of a polymarker share this target, so overlapping exclusive-or markers do not
  // cancel where they meet.
  Target t = begin_target(s, p.clip, p.colour, p.xor_mode);
  std::vector<Point> device = to_device(s, p.points);
  switch (p.kind) {
    case PrimKind::polyline: draw_polyline(t, device, false, p.linetype, line_width(s)); break;
    case PrimKind::fill_area:
      if (p.interior == 1)
        fill_polygon(t, device);
      else
        draw_polyline(t, device, true, p.linetype, line_width(s));
      break;
    case PrimKind::polymarker:
      for (Point c : device) draw_marker(t, c, p.marker, p.marker_scale);
      break;
    default: break;
  }
}

}  // namespace

void render_primitive(Surface& s, const Primitive& p) {
  if (s.width == 0) return;
  // A part of the figure rendered last continues its stamp (the first part has made a fresh one).
  bool part = p.xor_mode && p.figure != 0;
  // Must be worked out before s.figure is overwritten, or each part would look like a
  // continuation. Any other primitive in between sets s.figure to 0, so a later part of the same
  // figure takes a new stamp.
  s.hold_generation = part && p.figure == s.figure;
  s.figure = part ? p.figure : 0;
  render_one(s, p);
  s.hold_generation = false;
}

}  // namespace gks
