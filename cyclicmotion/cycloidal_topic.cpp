// cycloidal_topic.cpp -- the cycloidal motion's defaults and its sub-menu loop.
#include "cycloidal.h"
#include "records.h"
#include "rolling_motion.h"
#include "topics.h"

namespace {

constexpr int title_cycloidal = 9;  // " CYKLIOIDÁLNÍ POHYB"

}  // namespace

void load_cycloidal_defaults() {
  float* s = mechanism.slot;
  s[1] = -80.0f;
  s[2] = 0.0f;
  s[3] = 20.0f;
  s[4] = 0.0f;
  s[5] = -s[3];
  s[6] = 100.0f;
  s[7] = s[3] + 10.0f;
  s[8] = 0.0f;
  s[9] = 25.0f;
  generator.slot[1] = 0;
  generator.slot[2] = 0;
}

void run_cycloidal_topic() {
  static constexpr RollingDriver driver{title_cycloidal, 8, load_cycloidal_defaults, define_cycloidal_motion,
                                        animate_cycloidal_motion};
  run_rolling_topic(driver);
}
