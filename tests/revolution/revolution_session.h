// revolution_session.h -- helpers of the revolution tests: a headless session as a topic finds it,
// the view origins of the segment topic, the exclusive-or balance of the trace and the points of
// a trace line.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "projection.h"
#include "trace_reading.h"

// The segment topic's view origins: plan and elevation at x0 -60, axonometry at (60, -30).
inline void set_segment_view_origins() { view_origins = {{-60, -45, -5, 60, -30}, 40, 80}; }

inline void start_revolution_session(std::string_view script) {
  start_session(script, 1280);
  set_segment_view_origins();
}

// The exclusive-or primitives drawn an odd number of times: what is left on screen. A dot
// marker's scale does not change its pixels, so it is left out of the comparison.
inline std::vector<std::string> xor_left_behind(const std::vector<std::string>& lines) {
  std::map<std::string, int> count;
  for (const std::string& l : lines) {
    if (l.find(" m=x ") == std::string::npos || starts_with(l, "GRQ")) continue;
    std::string key = l;
    if (key.find(" mk=1 ") != std::string::npos) {
      std::size_t sc = key.find(" sc=");
      if (sc != std::string::npos) key = key.substr(0, sc) + key.substr(key.find(' ', sc + 1));
    }
    ++count[key];
  }
  std::vector<std::string> odd;
  for (const auto& [line, n] : count)
    if (n % 2) odd.push_back(line);
  return odd;
}

// The text of a GTX or GMSG line, without its quotes.
inline std::string text_in(const std::string& line) {
  std::size_t a = line.find('"');
  std::size_t b = line.rfind('"');
  return a == std::string::npos || b <= a ? "" : line.substr(a + 1, b - a - 1);
}

// The centre x of the band menu's highlight at each key request: which item each menu offered.
inline std::vector<float> band_highlights() {
  std::vector<float> seen;
  std::vector<std::string> lines = all_lines();
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (!starts_with(lines[i], "GFA t=2 m=x") || !starts_with(lines[i + 1], "GRQCH")) continue;
    std::vector<Point> p = line_points(lines[i]);
    seen.push_back(static_cast<float>((p[0].x + p[1].x) / 2));
  }
  return seen;
}
