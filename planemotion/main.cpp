// main.cpp -- the planemotion program: everything happens in run_planemotion.
#include "run_planemotion.h"

int main() {
  run_planemotion();
  return 0;
}
