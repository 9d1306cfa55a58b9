// trace_reading.h -- what every test program reads back from the headless layer: a scripted
// session, the trace cut into lines, a line's fields and points, the joints drawn, the picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "gks_testing.h"
#include "screen.h"

// ---- Sessions -------------------------------------------------------------------------------
// Opens the graphics headless on the script, as a program does at start, and forgets the lines
// the opening wrote, so a test sees only what the routine under test sends.
inline void start_session(std::string_view script, int width = 640) {
  gks_test_start(script, width);
  open_graphics();
  gks_test_clear_trace();
}

// The same with the colour table filled, as a program's topic finds it.
inline void start_topic_session(std::string_view script, int width = 640) {
  gks_test_start(script, width);
  open_graphics();
  init_colours();
  gks_test_clear_trace();
}

// ---- Lines of the trace ---------------------------------------------------------------------
inline std::vector<std::string> all_lines() {
  std::vector<std::string> lines;
  std::istringstream in(gks_test_trace());
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

inline bool starts_with(const std::string& line, std::string_view prefix) {
  return line.rfind(prefix, 0) == 0;
}

// Lines of one operation ("GPL", "GRQCH", "BELL" ...).
inline std::vector<std::string> lines_of(std::string_view op) {
  std::vector<std::string> out;
  std::string prefix = std::string(op) + " ";
  for (const std::string& l : all_lines())
    if (l == op || starts_with(l, prefix)) out.push_back(l);
  return out;
}

// Lines that begin with the prefix ("GPL t=1 m=x", "GTX", ...).
inline std::vector<std::string> lines_with(std::string_view prefix) {
  std::vector<std::string> out;
  for (const std::string& l : all_lines())
    if (starts_with(l, prefix)) out.push_back(l);
  return out;
}

// ---- One line -------------------------------------------------------------------------------
// The value of one field ("c", "lt", "mk", ...) of a trace line, or "" when it has none.
inline std::string field(const std::string& line, std::string_view name) {
  std::istringstream in(line);
  std::string token;
  std::string prefix = std::string(name) + "=";
  while (in >> token)
    if (token.rfind(prefix, 0) == 0) return token.substr(prefix.size());
  return "";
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

struct Point {
  double x, y;
};

// The points of a trace line after its "n=" field, as numbers.
inline std::vector<Point> line_points(const std::string& line) {
  std::vector<Point> out;
  std::size_t at = line.find(" n=");
  if (at == std::string::npos) return out;
  const char* p = line.c_str() + line.find(' ', at + 1);
  float x = 0, y = 0;
  int used = 0;
  while (std::sscanf(p, " %f,%f%n", &x, &y, &used) == 2) {
    out.push_back({x, y});
    p += used;
  }
  return out;
}

// The mean of a line's points: the centre of a joint (a 12-gon).
inline Point centre_of(const std::string& line) {
  std::vector<Point> points = line_points(line);
  Point c{0, 0};
  for (const Point& p : points) c = {c.x + p.x, c.y + p.y};
  if (!points.empty())
    c = {c.x / static_cast<double>(points.size()), c.y / static_cast<double>(points.size())};
  return c;
}

// Centres of the joints (filled 12-gons) of one colour among the lines, in drawing order.
inline std::vector<Point> joint_centres(const std::vector<std::string>& lines, int colour) {
  std::vector<Point> out;
  for (const std::string& l : lines)
    if (starts_with(l, "GFA ") && field(l, "n") == "12" && field(l, "c") == std::to_string(colour))
      out.push_back(centre_of(l));
  return out;
}

// ---- The picture ----------------------------------------------------------------------------
// A copy of the whole picture, to compare before and after.
inline std::vector<std::uint8_t> picture_copy() {
  int w = 0, h = 0;
  const std::uint8_t* p = gks_test_picture(w, h);
  return std::vector<std::uint8_t>(p, p + static_cast<std::size_t>(w) * h);
}
