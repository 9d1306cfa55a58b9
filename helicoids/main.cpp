// main.cpp -- the helicoids program: everything happens in run_helicoids.
#include "run_helicoids.h"

int main() {
  run_helicoids();
  return 0;
}
