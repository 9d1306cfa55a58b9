// raster.h -- the rasterizer's pixel target, shared by the polygon, line, marker and text code.
#pragma once

#include <algorithm>
#include <vector>

#include "gks_internal.h"

namespace gks {

// Where one primitive's pixels go: the surface, the clip rectangle and the writing rule.
struct Target {
  Surface* s;
  int x0, x1, y0, y1;  // pixel clip rectangle, inclusive, y upwards from the bottom row
  std::uint8_t colour;
  bool xor_mode;
  std::uint32_t generation;  // stamp of this primitive
  float fx0, fx1, fy0, fy1;  // floating-point clip rectangle in device units
};

// Only exclusive-or needs the stamp: writing a pixel twice in overwrite mode changes nothing.
inline void put(Target& t, int x, int y) {
  if (x < t.x0 || x > t.x1 || y < t.y0 || y > t.y1) return;
  Surface& s = *t.s;
  std::size_t i = static_cast<std::size_t>(s.height - 1 - y) * s.width + x;
  if (!t.xor_mode) {
    s.pixels[i] = t.colour;
    return;
  }
  if (s.stamp[i] == t.generation) return;
  s.stamp[i] = t.generation;
  s.pixels[i] ^= t.colour;
}

// A run of pixels on one row, clipped once: the inner loop of every solid fill.
inline void put_span(Target& t, int xa, int xb, int y) {
  if (y < t.y0 || y > t.y1) return;
  if (xa < t.x0) xa = t.x0;
  if (xb > t.x1) xb = t.x1;
  if (xa > xb) return;
  Surface& s = *t.s;
  std::size_t row = static_cast<std::size_t>(s.height - 1 - y) * s.width;
  std::uint8_t* px = s.pixels.data() + row;
  if (!t.xor_mode) {
    std::fill(px + xa, px + xb + 1, t.colour);
    return;
  }
  std::uint32_t* stamp = s.stamp.data() + row;
  const std::uint32_t g = t.generation;
  for (int x = xa; x <= xb; ++x)
    if (stamp[x] != g) stamp[x] = g, px[x] ^= t.colour;
}

// Position within a linetype's pattern; restarts at the first point of each call.
struct Dash {
  int count = 0;  // 0: solid
  float length[4] = {};
  int index = 0;
  float position = 0;
  bool on() const;
  void advance(float distance);
};

Target begin_target(Surface& s, const Rect& clip_ndc, int colour, bool xor_mode);
int line_width(const Surface& s);
float size_scale(const Surface& s);
void put_square(Target& t, int x, int y, int w);
void draw_segment(Target& t, float ax, float ay, float bx, float by, int width, Dash& dash);
void draw_polyline(Target& t, const std::vector<Point>& device, bool closed, int linetype, int width);
void fill_polygon(Target& t, const std::vector<Point>& device);

}  // namespace gks
