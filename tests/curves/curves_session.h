// curves_session.h -- helpers of the curves tests: a headless session that starts from the default
// shape, the texts and readouts of the trace, and the dots of dotted circles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "readout.h"
#include "records.h"
#include "trace_reading.h"
#include "xor_trace.h"

// Opens the graphics headless on the script as the program does, with the default shape loaded and
// the console line empty, and forgets what the opening traced.
inline void start_curves_session(std::string_view script, int width = 1280) {
  reset_curve_params();
  readout_line.last_length = 0;
  start_session(script, width);
}

// The quoted text of a GTX, GMSG or CON line, quotes inside undoubled.
inline std::string text_of(const std::string& line) {
  std::size_t a = line.find('"');
  std::size_t b = line.rfind('"');
  if (a == std::string::npos || b <= a) return "";
  std::string out;
  for (std::size_t i = a + 1; i < b; ++i) {
    out += line[i];
    if (line[i] == '"' && i + 1 < b && line[i + 1] == '"') ++i;
  }
  return out;
}

// The console readouts written, in order (a carriage return shown as "\r").
inline std::vector<std::string> readouts() {
  std::vector<std::string> out;
  for (const std::string& l : lines_of("CON")) out.push_back(text_of(l));
  return out;
}

// Texts written in the band, in order.
inline std::vector<std::string> band_texts() {
  std::vector<std::string> out;
  for (const std::string& l : lines_with("GTX t=2")) out.push_back(text_of(l));
  return out;
}

// The number of dots in the dot markers among the lines.
inline std::size_t dots_in(const std::vector<std::string>& lines) {
  std::size_t n = 0;
  for (const std::string& l : lines)
    if (starts_with(l, "GPM ") && field(l, "mk") == "1") n += line_points(l).size();
  return n;
}

// The lines before the given key request (1-based): the trace as it stood when that key was awaited.
inline std::vector<std::string> lines_before_key(int key) {
  std::vector<std::string> out;
  int seen = 0;
  for (const std::string& l : all_lines()) {
    if (starts_with(l, "GRQCH") && ++seen == key) break;
    out.push_back(l);
  }
  return out;
}

// No coordinate or value of the trace is infinite or not a number.
inline bool trace_is_finite() {
  std::string t = gks_test_trace();
  return t.find("nan") == std::string::npos && t.find("inf") == std::string::npos;
}
