// involute_topic.cpp -- the involute motion's defaults and its sub-menu loop.
#include "involute.h"
#include "records.h"
#include "rolling_motion.h"
#include "topics.h"

namespace {

constexpr int title_involute = 10;  // " EVOLVENTNÍ POHYB"

}  // namespace

void load_involute_defaults() {
  float* s = mechanism.slot;
  s[1] = 0.0f;
  s[2] = 0.0f;
  s[3] = 20.0f;
  s[4] = 80.0f;
  s[5] = 10.0f;
  s[6] = 0.0f;
  s[7] = 50.0f;
  s[8] = 0.0f;
  s[9] = 0.0f;
  generator.slot[1] = 0;
  generator.slot[2] = 0;
}

void run_involute_topic() {
  static constexpr RollingDriver driver{title_involute, 6, load_involute_defaults, define_involute_motion,
                                        animate_involute_motion};
  run_rolling_topic(driver);
}
