// helicoids_session.h -- helpers of the helicoids tests: a headless session with a surface topic's
// records loaded, and the texts of the band.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "records.h"
#include "trace_shapes.h"

// Opens the graphics headless on the script with the surface topics' defaults loaded.
inline void start_surface_session(std::string_view script, int width = 640) {
  start_session(script, width);
  load_surface_defaults();
}

inline std::vector<std::string> band_texts() {
  std::vector<std::string> out;
  for (const std::string& l : lines_with("GTX t=2")) out.push_back(text_of(l));
  return out;
}

// The lines after the last fill of the whole drawing area: what a step's picture starts from.
inline std::vector<std::string> lines_after_last_clear() {
  std::vector<std::string> lines = all_lines(), out;
  for (const std::string& l : lines) {
    if (starts_with(l, "GFA t=1 m=s c=7 is=1 n=4 -120,-85"))
      out.clear();
    else
      out.push_back(l);
  }
  return out;
}

// What is on screen in exclusive-or mode each time a key is read: primitives of the kind given.
inline std::vector<std::size_t> shown_at_each_key(const char* prefix) {
  std::vector<std::string> lines = all_lines(), so_far;
  std::vector<std::size_t> shown;
  for (const std::string& l : lines) {
    if (starts_with(l, "GRQCH")) {
      std::size_t n = 0;
      for (const std::string& left : xor_left_behind(so_far)) n += starts_with(left, prefix);
      shown.push_back(n);
    }
    so_far.push_back(l);
  }
  return shown;
}

// Keys read in the session (answers of GRQCH).
inline std::size_t keys_read() { return lines_of("GRQCH").size(); }
