// run_check.h -- one headless run of a program on a script, and the verdict on it.
#pragma once

#include <string>

struct RunJob {
  std::string program;  // path of the program
  std::string dir;      // its own working directory, holding script.txt
  int width = 640;      // surface width in pixels
  int pid = 0;          // while it runs
  double started = 0;   // seconds, monotonic
};

// Starts the program in job.dir with the script there; false when it cannot be started.
bool start_run(RunJob& job);
// The verdict once it has ended with the wait status given: empty when the run is sound. inputs
// counts the input answers in its trace (keys, samples, locator answers), what the program read.
std::string judge_run(const RunJob& job, int wait_status, long& inputs);
double seconds_now();
