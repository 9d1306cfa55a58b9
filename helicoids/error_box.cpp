// error_box.cpp -- the error box: the drawing area cleared, the message in a white band, the bell,
// and one key (any key) before the caller redraws its picture.
#include "helicoids_frame.h"

#include "gks.h"
#include "screen.h"

namespace {

const char* const messages[] = {
    "  Není zadána rovina řezu   !!!                                    Enter: zpět",
    "  Minimální délka úsečky pro řez je 10 !!!                         Enter: zpět",
    "  Minimální redukovaná výška závitu pro čelní řez : vo=5           Enter: zpět",
};

}  // namespace

void show_error_box(int n) {
  fill_drawing_area(7);
  GSELNT(2);
  fill_message_band(15);
  GSTXCI(0);
  if (n >= 1 && n <= 3) GTX(0, 2, messages[n - 1]);
  console_write("\r\a");
  int stat = 0, k = 0;
  GRQCH(workstation, 1, stat, k);
  GSELNT(1);
}
