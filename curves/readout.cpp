// readout.cpp -- the console readout of curves: "\ra,b =  40.0  30.0" and the like.
#include "readout.h"

#include <cstdio>

#include "gks.h"

ReadoutLine readout_line{};

namespace {

// Blanks after the n characters of a line that begins with its carriage return, as far as the
// line before it reached; gives the new count.
int blank_to_last_length(char* line, int n, int room) {
  while (n < room - 1 && n - 1 < readout_line.last_length) line[n++] = ' ';
  return n;
}

}  // namespace

void write_readout(const char* text, std::initializer_list<float> values) {
  // Wide enough for the text and three values of any float size.
  char line[256];
  constexpr int room = static_cast<int>(sizeof line);
  int n = std::snprintf(line, sizeof line, "\r%s", text);
  for (float v : values)
    if (n < room) n += std::snprintf(line + n, sizeof line - static_cast<unsigned>(n), "%6.1f", v);
  if (n >= room) n = room - 1;
  int length = n - 1;
  // Blanks over the rest of a longer line before, so no stale characters stay.
  n = blank_to_last_length(line, n, room);
  line[n] = '\0';
  readout_line.last_length = length;
  console_write(line);
}

void blank_readout_line() {
  if (readout_line.last_length <= 0) return;
  char line[256];
  constexpr int room = static_cast<int>(sizeof line);
  line[0] = '\r';
  int n = blank_to_last_length(line, 1, room);
  line[n] = '\0';
  readout_line.last_length = 0;
  console_write(line);
}
