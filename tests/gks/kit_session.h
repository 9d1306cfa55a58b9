// kit_session.h -- helpers of the kit's tests: a headless session opened as the programs open it,
// the trace cut into lines and copies of the picture.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "gks.h"
#include "gks_internal.h"
#include "gks_testing.h"

namespace kit {

constexpr int wk = 100;
constexpr int error_unit = 22;
constexpr float screen_r = 0.6938776f;        // height of the workstation window
constexpr float band_top = 0.04f * screen_r;  // top of the message band in NDC

// The error file of this test process: ctest runs the tests of one directory side by side, and a
// shared "gkserr.dat" would be truncated under a test that is reading it back.
inline std::string error_file_path() { return "gkserr-" + std::to_string(getpid()) + ".dat"; }

// Opens the kit headless on the script with the two transformations and the input priority the
// programs set, and forgets the lines the opening wrote.
inline void open_kit(std::string_view script, int width = 640) {
  gks_test_start(script, width);
  open_error_file(error_unit, error_file_path());
  GOPKS(error_unit, -1);
  GOPWK(wk, 1, 1);
  GACWK(wk);
  GSWN(1, -120, 120, -85, 85);
  GSVP(1, 0, 1, band_top, screen_r);
  GSWN(2, 0, 80, 0, 6);
  GSVP(2, 0, 1, 0, band_top);
  GSWKWN(wk, 0, 1, 0, screen_r);
  GSELNT(1);
  GSVPIP(1, 0, 0);
  GSVPIP(2, 0, 0);
  gks_test_clear_trace();
}

inline void close_kit() {
  GCLRWK(wk, 1);
  GDAWK(wk);
  GCLWK(wk);
  GCLKS();
  close_error_file(error_unit);
  std::remove(error_file_path().c_str());
}

class Kit : public ::testing::Test {
 protected:
  void SetUp() override { open_kit(""); }
  void TearDown() override { close_kit(); }
};

inline std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> trace_lines() { return split_lines(gks_test_trace()); }

// The trace lines of one operation ("GPL", "ERROR", ...).
inline std::vector<std::string> trace_lines(std::string_view op) {
  std::vector<std::string> out;
  for (const std::string& l : trace_lines())
    if (l == op || l.rfind(std::string(op) + " ", 0) == 0) out.push_back(l);
  return out;
}

inline std::vector<std::uint8_t> picture_copy() {
  int w = 0, h = 0;
  const std::uint8_t* p = gks_test_picture(w, h);
  return std::vector<std::uint8_t>(p, p + static_cast<std::size_t>(w) * h);
}

// "" when the pictures are equal, else how many pixels differ and where the first one is.
inline std::string picture_diff(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a == b) return "";
  if (a.size() != b.size()) return "sizes differ";
  int w = 0, h = 0;
  gks_test_picture(w, h);
  std::size_t first = a.size(), count = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) {
      if (first == a.size()) first = i;
      ++count;
    }
  return std::to_string(count) + " pixels differ, first at x " + std::to_string(first % w) + " y " +
         std::to_string(h - 1 - static_cast<int>(first / w)) + ": " + std::to_string(a[first]) + " vs " +
         std::to_string(b[first]);
}

inline int picture_width() {
  int w = 0, h = 0;
  gks_test_picture(w, h);
  return w;
}

inline int picture_height() {
  int w = 0, h = 0;
  gks_test_picture(w, h);
  return h;
}

// Palette index of pixel (x, y), y counted upwards from the bottom row.
inline int pixel_at(int x, int y) {
  int w = 0, h = 0;
  const std::uint8_t* p = gks_test_picture(w, h);
  return p[static_cast<std::size_t>(h - 1 - y) * w + x];
}

inline int count_pixels(int colour) {
  int n = 0;
  for (std::uint8_t v : picture_copy()) n += v == colour;
  return n;
}

// World point of transformation 1 as a device pixel.
inline void device_pixel(float x, float y, int& px, int& py) {
  gks::Point ndc = gks::world_to_ndc(1, {x, y});
  const gks::Surface& s = gks::picture().surface;
  px = static_cast<int>(std::lround(gks::device_x(s, ndc.x)));
  py = static_cast<int>(std::lround(gks::device_y(s, ndc.y)));
}

inline void polyline(std::vector<float> xy) {
  std::vector<float> x, y;
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
    x.push_back(xy[i]);
    y.push_back(xy[i + 1]);
  }
  GPL(static_cast<int>(x.size()), x.data(), y.data());
}

inline void fill_area(std::vector<float> xy) {
  std::vector<float> x, y;
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2) {
    x.push_back(xy[i]);
    y.push_back(xy[i + 1]);
  }
  GFA(static_cast<int>(x.size()), x.data(), y.data());
}

inline void box(float x0, float y0, float x1, float y1, int colour) {
  GSFAIS(1);
  GSFACI(colour);
  fill_area({x0, y0, x1, y0, x1, y1, x0, y1});
}

// Stripes of every colour and a slanted band over them, so that exclusive-or meets every index.
inline void background() {
  int saved = set_write_mode(3);
  for (int i = 0; i < 16; ++i) box(-120 + 15 * i, -85, -105 + 15 * i, 85, i);
  GSFACI(9);
  fill_area({-120, -40, 120, 20, 120, 60, -120, -10});
  set_write_mode(saved);
}

}  // namespace kit
