// records.h -- planemotion's shared records: what a topic's driver, set-up and motion share.
// Each topic driver loads its own defaults and gives the slots its own meaning.
#pragma once

struct MechanismParams {
  float slot[10];  // slots 1 to 9 (slot 0 unused); meaning per topic, named in its header
};
struct SegmentParams {
  float slot[3];  // slots 1, 2: cardioid segment (half length, angle) or slider line (half length, height)
};
struct GeneratorKind {
  int slot[3];  // slot 1: 0 point or circle, 1 segment; slot 2: a count
};
// The slots of GeneratorKind as the motion topics use them.
enum GeneratorSlot : int {
  generator_kind = 1,   // 0 a point or circle, 1 a segment
  generator_count = 2,  // a count of positions or steps
};

extern MechanismParams mechanism;
extern SegmentParams segment;
extern GeneratorKind generator;
