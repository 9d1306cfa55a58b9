// records.h -- cyclicmotion's shared records: what a topic's driver, set-up and steps share.
// Each topic driver loads its own defaults and gives the slots its own meaning.
#pragma once

struct MechanismParams {
  float slot[10];  // slots 1 to 9 (slot 0 unused); meaning per topic, named in its header
};
struct GeneratorKind {
  int slot[3];  // slot 1: 0 point or circle, 1 segment; slot 2: a count
};
// The slots of GeneratorKind as the motion topics use them.
enum GeneratorSlot : int {
  generator_kind = 1,   // 0 a point or circle, 1 a segment
  generator_count = 2,  // a count of positions or steps
};
// Instantaneous poles (contact points on the fixed centrode) at the construction steps.
struct PolePoints {
  float x[42];  // entries 1 to 41 (entry 0 unused)
  float y[42];
};
// The generating point (a segment's midpoint) at the construction steps.
struct GeneratorPoints {
  float x[42];  // entries 1 to 41 (entry 0 unused)
  float y[42];
};

extern MechanismParams mechanism;
extern GeneratorKind generator;
extern PolePoints pole_points;
extern GeneratorPoints generator_points;
