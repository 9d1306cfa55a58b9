// cyclic_session.h -- helpers of the cyclicmotion tests: a headless session with the colour table,
// the points and texts of a line. Reading the trace itself is in trace_reading.h, the
// exclusive-or balance in xor_trace.h.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "trace_reading.h"
#include "xor_trace.h"

// Opens the graphics headless on the script with the colour table filled, as the program starts,
// and forgets what the opening traced.
inline void start_cyclic_session(std::string_view script) { start_topic_session(script, 1280); }

struct TracePoint {
  float x, y;
};
// The points of a primitive's line ("x,y" tokens after its n= field), or the at= point of a text.
inline std::vector<TracePoint> points_of(const std::string& line) {
  std::vector<TracePoint> out;
  std::istringstream in(line);
  std::string token;
  bool after_n = false;
  while (in >> token) {
    if (token.rfind("at=", 0) == 0)
      token = token.substr(3), after_n = true;
    else if (token.rfind("n=", 0) == 0) {
      after_n = true;
      continue;
    }
    if (!after_n) continue;
    std::size_t comma = token.find(',');
    if (comma == std::string::npos || token.find('=') != std::string::npos) continue;
    out.push_back({std::stof(token.substr(0, comma)), std::stof(token.substr(comma + 1))});
  }
  return out;
}

// The quoted text of a GTX or GMSG line.
inline std::string text_of(const std::string& line) {
  std::size_t a = line.find('"');
  std::size_t b = line.rfind('"');
  if (a == std::string::npos || b <= a) return "";
  return line.substr(a + 1, b - a - 1);
}

// Lines between two GRQCH answers: chunk k holds what was drawn before the k-th key was read.
inline std::vector<std::vector<std::string>> chunks_by_key(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> chunks(1);
  for (const std::string& l : lines) {
    if (starts_with(l, "GRQCH")) {
      chunks.emplace_back();
      continue;
    }
    chunks.back().push_back(l);
  }
  return chunks;
}

inline bool trace_has_no_nan() {
  std::string t = gks_test_trace();
  return t.find("nan") == std::string::npos && t.find("inf") == std::string::npos;
}
