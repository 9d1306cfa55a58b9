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

// Blanks the console line, before a fill covers the console row: the terminal is left a clean line
// and the fill takes the blank cells away from the picture, so the next readout needs no blanks.
void blank_readout_line();
