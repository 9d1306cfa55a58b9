// xor_trace.h -- the exclusive-or bookkeeping of the tests: which primitives of a stretch of the
// trace were drawn in exclusive-or, and which of them were drawn an odd number of times (still on
// the screen).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "trace_reading.h"

// A polyline, marker, fill area, circle or text drawn in exclusive-or mode.
inline bool is_xor_primitive(const std::string& l) {
  bool primitive = starts_with(l, "GPL ") || starts_with(l, "GPM ") || starts_with(l, "GFA ") ||
                   starts_with(l, "GDP ") || starts_with(l, "GTX ");
  return primitive && l.find(" m=x ") != std::string::npos;
}

// A dot marker is one pixel square whatever the marker scale: the traced scale of dots does not
// make two drawings differ.
inline std::string without_dot_scale(const std::string& l) {
  if (l.find(" mk=1 ") == std::string::npos) return l;
  std::size_t sc = l.find(" sc=");
  if (sc == std::string::npos) return l;
  std::size_t end = l.find(' ', sc + 1);
  return l.substr(0, sc) + l.substr(end);
}

// The exclusive-or primitives drawn an odd number of times: what is left on screen.
inline std::vector<std::string> xor_left_behind(const std::vector<std::string>& lines) {
  std::map<std::string, int> count;
  for (const std::string& l : lines)
    if (is_xor_primitive(l)) ++count[without_dot_scale(l)];
  std::vector<std::string> odd;
  for (const auto& [line, n] : count)
    if (n % 2) odd.push_back(line);
  return odd;
}
