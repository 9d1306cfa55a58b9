// pole_label.cpp -- step numbers of two characters, right-aligned, in the normal text alignment.
#include "pole_label.h"

#include <cstdio>

#include "gks.h"

void draw_pole_label(int i, float x, float y, int icol) {
  char label[8];
  std::snprintf(label, sizeof label, "%2d", i);
  GSTXCI(icol);
  GTX(x, y, label);
}
