// trace_lines.h -- helpers of the common tests: a headless session and the trace cut into lines.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "gks_testing.h"
#include "screen.h"

// Opens the graphics headless on the script, as a program does at start, and forgets the lines
// the opening wrote, so a test sees only what the routine under test sends.
inline void start_session(std::string_view script, int width = 640) {
  gks_test_start(script, width);
  open_graphics();
  gks_test_clear_trace();
}

// The trace lines that begin with the given operation name ("GPL", "GRQCH", ...).
inline std::vector<std::string> trace_lines(std::string_view op) {
  std::vector<std::string> lines;
  std::istringstream in(gks_test_trace());
  std::string line;
  std::string prefix = std::string(op) + " ";
  while (std::getline(in, line))
    if (line.rfind(prefix, 0) == 0 || line == op) lines.push_back(line);
  return lines;
}

// Every line of the trace, whatever operation.
inline std::vector<std::string> all_trace_lines() {
  std::vector<std::string> lines;
  std::istringstream in(gks_test_trace());
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The points of a trace line ("x,y" pairs after its "n=" field), joined by single blanks.
inline std::string trace_points(const std::string& line) {
  std::size_t n = line.find(" n=");
  if (n == std::string::npos) return "";
  std::istringstream in(line.substr(n + 1));
  std::string token, points;
  in >> token;  // the count
  while (in >> token) {
    if (token.find('=') != std::string::npos) break;  // a field added after the points
    if (!points.empty()) points += ' ';
    points += token;
  }
  return points;
}

// The value of one field ("c", "lt", "mk", ...) of a trace line, or "" when it has none.
inline std::string trace_field(const std::string& line, std::string_view name) {
  std::istringstream in(line);
  std::string token;
  std::string prefix = std::string(name) + "=";
  while (in >> token)
    if (token.rfind(prefix, 0) == 0) return token.substr(prefix.size());
  return "";
}

// A copy of the whole picture, to compare before and after.
inline std::vector<std::uint8_t> picture_copy() {
  int w = 0, h = 0;
  const std::uint8_t* p = gks_test_picture(w, h);
  return std::vector<std::uint8_t>(p, p + static_cast<std::size_t>(w) * h);
}
