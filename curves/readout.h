// readout.h -- the one-line console readout of a curve's parameters, overwritten by the next one.
#pragma once

#include <initializer_list>

// The console line as last written: a shorter readout blanks what a longer one left.
struct ReadoutLine {
  int last_length;  // characters after the carriage return, trailing blanks excluded
};
extern ReadoutLine readout_line;

// A carriage return, the text and each value as a real of width 6 with one decimal, no line feed;
// a value too wide for 6 is written whole.
void write_readout(const char* text, std::initializer_list<float> values);

// The console row was painted over in its first `cells` cells (a fill of the drawing area covers
// all 80): a line no longer than that left nothing behind, and the next one needs no blanks.
void readout_row_covered(int cells);
