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

// Keys read in the session (answers of GRQCH).
inline std::size_t keys_read() { return lines_of("GRQCH").size(); }
