// developments_session.h -- a headless session of developments for its tests: the program's own
// start-up on a script, the trace's step bars and picks read back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "run_developments.h"
#include "trace_reading.h"

// Opens the graphics as the program does and forgets what the opening wrote.
inline void start_developments_session(std::string_view script, int width = 640) {
  gks_test_start(script, width);
  open_developments_graphics();
  gks_test_clear_trace();
}

// The quoted text of a GTX line.
inline std::string text_of(const std::string& line) {
  std::size_t q = line.find('"');
  return q == std::string::npos ? "" : line.substr(q + 1, line.size() - q - 2);
}

// Characters of a UTF-8 text.
inline int characters(const std::string& text) {
  int n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// The texts written on the step bar (at y = -98), in order.
inline std::vector<std::string> bar_texts() {
  std::vector<std::string> out;
  for (const std::string& l : lines_of("GTX"))
    if (l.find(",-98 \"") != std::string::npos) out.push_back(text_of(l));
  return out;
}

inline int count_lines(std::string_view prefix) { return static_cast<int>(lines_with(prefix).size()); }

inline bool trace_has(std::string_view text) { return gks_test_trace().find(text) != std::string::npos; }
