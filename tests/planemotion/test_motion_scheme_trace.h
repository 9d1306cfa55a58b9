// test_motion_scheme_trace.h -- helpers of the plane-motion topic tests: the bookkeeping of
// exclusive-or drawing and the trace as it stood at a key request. Reading the trace itself is in
// trace_reading.h.
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "trace_reading.h"
#include "xor_trace.h"

// A primitive's shape: the line without its mode and colour fields.
inline std::string shape_of(const std::string& l) {
  std::istringstream in(l);
  std::string token, out;
  while (in >> token)
    if (token.rfind("m=", 0) != 0 && token.rfind("c=", 0) != 0) out += token + " ";
  return out;
}

// Exclusive-or primitives drawn an odd number of times among the given lines: what of them is
// still on the screen. The same shape drawn over them in overwrite mode (a circle or segment
// left in the family) covers them.
inline std::vector<std::string> odd_xor(const std::vector<std::string>& lines) {
  std::map<std::string, int> count;
  std::map<std::string, std::vector<std::string>> by_shape;
  for (const std::string& l : lines) {
    if (is_xor_primitive(l)) {
      ++count[l];
      by_shape[shape_of(l)].push_back(l);
    } else if (l.find(" m=s ") != std::string::npos) {
      for (const std::string& x : by_shape[shape_of(l)]) count[x] = 0;
    }
  }
  std::vector<std::string> out;
  for (const auto& [l, n] : count)
    if (n % 2 == 1) out.push_back(l);
  return out;
}

// The lines before the given GRQCH (1-based): the trace as it stood when that key was awaited.
inline std::vector<std::string> lines_before_key(int key) {
  std::vector<std::string> out;
  int seen = 0;
  for (const std::string& l : all_lines()) {
    if (l.rfind("GRQCH", 0) == 0 && ++seen == key) break;
    out.push_back(l);
  }
  return out;
}

inline int count_if_field(const std::vector<std::string>& lines, std::string_view op, std::string_view name,
                          std::string_view value) {
  int n = 0;
  for (const std::string& l : lines)
    if (l.rfind(std::string(op) + " ", 0) == 0 && field(l, name) == value) ++n;
  return n;
}
