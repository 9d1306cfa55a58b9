// random_script.h -- random input scripts for the headless kit, each one fixed by its seed.
#pragma once

#include <cstdint>
#include <string>

// Written by the program only if it still reads input after the closing Esc of its script.
constexpr const char* still_reading_picture = "still_reading.png";

struct ScriptFigures {
  long keys = 0;   // key presses, a repeat counting each press
  long picks = 0;  // pointer confirmations
};

// The whole script of one run: menu walks, known and unknown keys, long repeats, "*" with picks,
// picks anywhere, idle samples and a closing run of Esc. The same seed and number of main menu
// entries give the same script.
std::string random_script(std::uint32_t seed, int entries, ScriptFigures& figures);

// The same for a program driven by picks (developments): picks on its menu buttons, in its step
// bars and in the parts of the picture its steps read, picks anywhere, Space and Esc during its
// animations, idle samples, other keys, and a closing run of picks that leaves any step.
std::string random_pick_script(std::uint32_t seed, ScriptFigures& figures);
