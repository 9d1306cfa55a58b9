// run_helicoids.h -- the helicoids program: main menu and topics until " K O N E C" or Esc.
#pragma once

struct Program;
extern const Program helicoids_program;

void run_helicoids();
