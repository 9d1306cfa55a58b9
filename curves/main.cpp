// main.cpp -- the curves program: everything happens in run_curves.
#include "run_curves.h"

int main() {
  run_curves();
  return 0;
}
