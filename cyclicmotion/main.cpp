// main.cpp -- the cyclicmotion program: everything happens in run_cyclicmotion.
#include "run_cyclicmotion.h"

int main() {
  run_cyclicmotion();
  return 0;
}
