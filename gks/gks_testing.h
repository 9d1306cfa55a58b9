// gks_testing.h -- hooks for tests: run the kit headless on a script held in memory and read back
// the trace and the picture. Not used by the programs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Resets every state of the kit and arranges that the next GOPWK opens a headless workstation
// that reads the given script (same syntax as GKS_SCRIPT) at the given surface width. The trace is
// collected in memory. Script exhaustion answers Esc as usual; instead of ending the process after
// 100 such answers, gks_test_exhausted() becomes true and requests keep answering Esc.
void gks_test_start(std::string_view script, int width = 1280);
std::string gks_test_trace();  // every trace line since gks_test_start
void gks_test_clear_trace();   // forget the lines collected so far
bool gks_test_exhausted();     // the script ran out and 100 Esc answers were given
const std::uint8_t* gks_test_picture(int& width, int& height);  // palette indices, row 0 at the top
int gks_test_pixel(float ndc_x, float ndc_y);                   // palette index at a point of NDC
std::string gks_test_error_log();                               // error lines written since gks_test_start
std::string gks_test_lost_outputs();  // one line for each output file that could not be written
