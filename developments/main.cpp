// main.cpp -- the developments program: everything happens in run_developments.
#include "run_developments.h"

int main() { return run_developments(); }
