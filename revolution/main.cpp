// main.cpp -- the revolution program: everything happens in run_revolution.
#include "run_revolution.h"

int main() {
  run_revolution();
  return 0;
}
