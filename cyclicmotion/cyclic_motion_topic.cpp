// cyclic_motion_topic.cpp -- the cyclic motion's defaults and its sub-menu loop.
#include "cyclic_motion.h"
#include "records.h"
#include "rolling_motion.h"
#include "topics.h"

namespace {

constexpr int title_cyclic = 11;  // "CYKLICKÝ POHYB", right of the other titles

}  // namespace

// Slot 5 is left to the set-up, which places the moving centre from p and h on entry.
void load_cyclic_defaults() {
  float* s = mechanism.slot;
  s[1] = 0.0f;
  s[2] = 0.0f;
  s[3] = 30.0f;
  s[4] = s[1];
  s[6] = 10.0f;
  s[7] = s[6] + 5.0f;
  s[8] = 0.0f;
  s[9] = 15.0f;
  generator.slot[1] = 0;
  generator.slot[2] = 0;
}

void run_cyclic_topic() {
  static constexpr RollingDriver driver{title_cyclic, 8, load_cyclic_defaults, define_cyclic_motion,
                                        animate_cyclic_motion};
  run_rolling_topic(driver);
}
