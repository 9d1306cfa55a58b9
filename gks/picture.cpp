// picture.cpp -- the picture: the palette framebuffer, its colour table and the list of primitives
// drawn since the last clear, from which it is drawn again at any size.
#include <algorithm>
#include <cmath>

#include "gks_internal.h"

namespace gks {

namespace {

// The standard EGA colours.
const std::uint8_t ega[palette_size][3] = {
    {0, 0, 0},     {0, 0, 170},     {0, 170, 0},    {0, 170, 170},   {170, 0, 0},   {170, 0, 170},
    {170, 85, 0},  {170, 170, 170}, {85, 85, 85},   {85, 85, 255},   {85, 255, 85}, {85, 255, 255},
    {255, 85, 85}, {255, 85, 255},  {255, 255, 85}, {255, 255, 255},
};

Picture the_picture = [] {
  Picture p;
  for (int i = 0; i < palette_size; ++i)
    for (int c = 0; c < 3; ++c) p.palette[i][c] = ega[i][c] / 255.0f;
  return p;
}();

bool same_layout(const TextLayout& a, const TextLayout& b) {
  return a.stroke == b.stroke && a.font == b.font && a.path == b.path && a.halign == b.halign &&
         a.valign == b.valign && a.height == b.height && a.expansion == b.expansion && a.spacing == b.spacing;
}

bool same_points(const std::vector<Point>& a, const std::vector<Point>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
  return true;
}

}  // namespace

bool same_primitive(const Primitive& a, const Primitive& b) {
  if (a.kind != b.kind || a.xor_mode != b.xor_mode || a.colour != b.colour) return false;
  if (a.clip.xmin != b.clip.xmin || a.clip.xmax != b.clip.xmax || a.clip.ymin != b.clip.ymin ||
      a.clip.ymax != b.clip.ymax)
    return false;
  switch (a.kind) {
    case PrimKind::polyline:
      if (a.linetype != b.linetype) return false;
      break;
    case PrimKind::polymarker:
      // a dot takes no scale, so dots drawn under different scales are the same dots
      if (a.marker != b.marker || (a.marker != 1 && a.marker_scale != b.marker_scale)) return false;
      break;
    case PrimKind::fill_area:
      if (a.interior != b.interior || (a.interior == 0 && a.linetype != b.linetype)) return false;
      break;
    case PrimKind::text:
      if (a.text != b.text || !same_layout(a.layout, b.layout)) return false;
      break;
    case PrimKind::cell: return a.text == b.text && a.column == b.column;
  }
  return same_points(a.points, b.points);
}

Picture& picture() { return the_picture; }

void reset_palette() {
  for (int i = 0; i < palette_size; ++i)
    for (int c = 0; c < 3; ++c) the_picture.palette[i][c] = ega[i][c] / 255.0f;
}

int surface_height_for(int width, const Rect& wk) {
  float scale = (width - 1) / (wk.xmax - wk.xmin);
  return static_cast<int>(std::lround((wk.ymax - wk.ymin) * scale)) + 1;
}

void set_surface_size(Surface& s, int width, const Rect& wk) {
  width = std::clamp(width, 16, 8192);
  s.width = width;
  s.height = std::clamp(surface_height_for(width, wk), 2, 8192);
  s.scale = (width - 1) / (wk.xmax - wk.xmin);
  s.origin_x = wk.xmin;
  s.origin_y = wk.ymin;
  s.pixels.assign(static_cast<std::size_t>(s.width) * s.height, 0);
  s.stamp.assign(s.pixels.size(), 0);
  s.generation = 0;
}

void picture_add(Primitive&& p) {
  Picture& pic = the_picture;
  render_primitive(pic.surface, p);
  if (p.kind == PrimKind::cell) {
    // A cell covers its whole cell, so an earlier cell of its column is gone under it; and the
    // console stands apart from the drawing, so a readout does not end a run of exclusive-or
    // primitives (a set-up that erases after each readout keeps the list short).
    for (std::size_t i = pic.list.size(); i-- > 0;) {
      const Primitive& q = pic.list[i];
      if (q.kind != PrimKind::cell || q.column != p.column) continue;
      pic.list.erase(pic.list.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < pic.xor_run_start) --pic.xor_run_start;
      break;
    }
    pic.list.push_back(std::move(p));
    return;
  }
  if (!p.xor_mode) {
    // Drawn again in overwrite mode, a primitive writes every pixel its earlier drawing wrote, so
    // the earlier one can go: a motion that goes round its cycle again keeps one trajectory.
    for (std::size_t i = pic.list.size(); i-- > 0;) {
      if (!same_primitive(pic.list[i], p)) continue;
      pic.list.erase(pic.list.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
    pic.list.push_back(std::move(p));
    pic.xor_run_start = pic.list.size();
    return;
  }
  // Within a run of exclusive-or primitives the order does not matter, so a primitive drawn a
  // second time takes both drawings out of the list.
  for (std::size_t i = pic.list.size(); i-- > pic.xor_run_start;) {
    if (same_primitive(pic.list[i], p)) {
      pic.list.erase(pic.list.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  pic.list.push_back(std::move(p));
}

void picture_clear() {
  Picture& pic = the_picture;
  std::fill(pic.surface.pixels.begin(), pic.surface.pixels.end(), 0);
  pic.list.clear();
  pic.xor_run_start = 0;
}

void picture_redraw(int width) {
  Picture& pic = the_picture;
  set_surface_size(pic.surface, width, state().wk_window);
  for (const Primitive& p : pic.list) render_primitive(pic.surface, p);
}

std::uint32_t palette_rgba(int index) {
  const float* c = the_picture.palette[index & 15];
  auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return 0xFF000000u | byte(c[0]) << 16 | byte(c[1]) << 8 | byte(c[2]);
}

void picture_to_rgba(std::uint32_t* out) {
  std::uint32_t lut[palette_size];
  for (int i = 0; i < palette_size; ++i) lut[i] = palette_rgba(i);
  const std::vector<std::uint8_t>& px = the_picture.surface.pixels;
  for (std::size_t i = 0, n = px.size(); i < n; ++i) out[i] = lut[px[i] & 15];
}

}  // namespace gks
