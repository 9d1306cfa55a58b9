// random_script.cpp -- the random script generator: what a student might press, in any order.
// Its own small generator keeps a seed's script the same on every platform and library.
#include "random_script.h"

#include <cstdio>

namespace {

// splitmix64: tiny, fast and fully specified, so a seed replays anywhere.
struct Rng {
  std::uint64_t s;
  std::uint64_t next() {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
  double real(double lo, double hi) { return lo + (hi - lo) * unit(); }
};

template <int N>
const char* one_of(Rng& r, const char* const (&names)[N]) {
  return names[r.below(N)];
}

// The keys the programs read, Esc apart (it is dealt out more sparingly).
const char* const known_keys[] = {"Up", "Down", "Left", "Right", "2",     "4",   "6",
                                  "8",  "+",    "-",    "Tab",   "Space", "Ins", "Enter"};
const char* const other_keys[] = {"Home", "End", "PgUp", "PgDn", "Del", "F1", "F2", "F3", "F4", "F5", "F6",
                                  "F7",   "F8",  "F9",   "F10",  "0",   "1",  "3",  "5",  "7",  "9",  "a",
                                  "z",    "Q",   "<",    ">",    ".",   ",",  "/",  "=",  "x",  "y"};
const char* const arrow_keys[] = {"Up", "Down", "Left", "Right"};
const char* const digit_keys[] = {"2", "4", "6", "8"};
const char* const sign_keys[] = {"+", "-"};

struct Writer {
  Rng& rng;
  ScriptFigures& figures;
  int entries;  // of the program's main menu
  std::string text;
  double last_x = 0, last_y = 0;  // the last world pick, to pick it again (coincident points)

  void key(const char* name, int times = 1) {
    text += name;
    if (times > 1) text += "*" + std::to_string(times);
    text += ' ';
    figures.keys += times;
  }
  void world_pick(double x, double y) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "pick %.9g %.9g ", x, y);
    text += buf;
    last_x = x;
    last_y = y;
    ++figures.picks;
  }
  void ndc_pick(double x, double y) {
    char buf[80];
    std::snprintf(buf, sizeof buf, "pickndc %.9g %.9g ", x, y);
    text += buf;
    ++figures.picks;
  }
};

// A world point: anywhere on and a little beyond the drawing area, on a coarse grid, at the centre,
// or again the last one, so that constructions meet coincident and aligned points.
void any_pick(Writer& w) {
  Rng& r = w.rng;
  switch (r.below(8)) {
    case 0: w.world_pick(w.last_x, w.last_y); break;
    case 1: w.world_pick(0, 0); break;
    case 2: w.world_pick(10 * r.between(-13, 13), 10 * r.between(-9, 9)); break;
    case 3: w.world_pick(r.real(-1e-3, 1e-3) + w.last_x, r.real(-1e-3, 1e-3) + w.last_y); break;
    case 4: w.ndc_pick(r.real(0, 1), r.real(0, 0.6938776)); break;
    case 5: w.ndc_pick(r.below(2), 0.6938776 * r.below(2)); break;  // the surface's corners
    default: w.world_pick(r.real(-130, 130), r.real(-95, 95)); break;
  }
}

// "*" and what follows it: picks, the pointer walked by arrows and confirmed, or Esc.
void star(Writer& w) {
  Rng& r = w.rng;
  w.key("*");
  int n = r.between(1, 4);
  for (int i = 0; i < n; ++i) {
    int how = r.below(20);
    if (how < 14) {
      any_pick(w);
    } else if (how < 19) {
      w.key(one_of(r, arrow_keys), r.between(1, 90));
      w.key("Enter");
    } else {
      w.key("Esc");
    }
  }
}

void long_repeat(Writer& w) {
  Rng& r = w.rng;
  switch (r.below(3)) {
    case 0: w.key(one_of(r, arrow_keys), r.between(2, 300)); break;
    case 1: w.key(one_of(r, digit_keys), r.between(2, 40)); break;
    default: w.key(one_of(r, sign_keys), r.between(2, 30)); break;
  }
}

// Values driven to their limits one after the other, then the motion run over them: set-ups that
// no single repeat reaches (a short crank on long pivots, a tiny circle far out).
void limits_then_motion(Writer& w) {
  Rng& r = w.rng;
  int n = r.between(2, 5);
  for (int i = 0; i < n; ++i) long_repeat(w);
  if (r.below(2)) w.key("Tab");
  w.key("Enter");
  if (r.below(2)) w.key(r.below(2) ? "Ins" : "Space");
  w.key(r.below(2) ? "Right" : "Left", r.between(1, 300));
  if (r.below(2)) w.key(r.below(2) ? "Ins" : "Space");
  w.key(r.below(2) ? "Right" : "Left", r.between(1, 300));
}

// Down to a topic of the main menu and Enter, and maybe into a sub-menu entry; now and then Up or
// Down anywhere (the menu wraps), the key help or the last entry, which ends the program.
void menu_walk(Writer& w) {
  Rng& r = w.rng;
  if (r.below(10) > 0) {
    w.key("Down", r.between(1, w.entries - 2));
  } else {
    int k = r.between(0, w.entries + 2);
    if (k > 0) w.key(r.below(2) ? "Down" : "Up", k);
  }
  w.key("Enter");
  if (r.below(2)) {
    int j = r.between(0, 6);
    if (j > 0) w.key(r.below(2) ? "Right" : "Left", j);
    w.key("Enter");
  }
}

void one_step(Writer& w) {
  Rng& r = w.rng;
  int roll = r.below(100);
  if (roll < 54) return w.key(one_of(r, known_keys));
  if (roll < 61) return w.key(one_of(r, other_keys));
  if (roll < 69) return long_repeat(w);
  if (roll < 72) return limits_then_motion(w);
  if (roll < 82) return star(w);
  if (roll < 87) return any_pick(w);
  if (roll < 90) {
    w.text += "idle " + std::to_string(r.between(1, 50)) + " ";
    return;
  }
  if (roll < 92) {
    // Esc, and a topic entered again in case it was the topic's last.
    w.key("Esc");
    if (r.below(2)) menu_walk(w);
    return;
  }
  return menu_walk(w);
}

}  // namespace

std::string random_script(std::uint32_t seed, int entries, ScriptFigures& figures) {
  Rng rng{0x6B67ull * 0x100000000ull + seed};
  Writer w{rng, figures, entries < 3 ? 3 : entries, {}};
  w.text = "# seed " + std::to_string(seed) + "\n";
  int walks = rng.between(1, 4);
  for (int i = 0; i < walks; ++i) {
    menu_walk(w);
    int steps = rng.between(20, 200);
    for (int k = 0; k < steps; ++k) one_step(w);
    w.text += "\n";
  }
  // Enough Esc to come back from any depth and leave the main menu; a program still reading after
  // them takes the shot and leaves its picture behind.
  w.key("Esc", 30);
  w.text += "\nshot " + std::string(still_reading_picture) + "\n";
  return w.text;
}

namespace {

// A pick inside a box of the world.
void box_pick(Writer& w, double x0, double x1, double y0, double y1) {
  w.world_pick(w.rng.real(x0, x1), w.rng.real(y0, y1));
}

// The four buttons of the main menu (no outer bound in x), their edges, and the end bar.
void menu_pick(Writer& w) {
  Rng& r = w.rng;
  double y = r.below(2) ? r.real(30, 45) : r.real(5, 20);
  switch (r.below(6)) {
    case 0: w.world_pick(r.below(2) ? -5 : 5, y); break;
    case 1: w.world_pick(r.real(-4.9, 4.9), y); break;
    case 2: box_pick(w, -144, 144, -100, -80); break;
    default: w.world_pick(r.below(2) ? r.real(-130, -5) : r.real(5, 130), y); break;
  }
}

// A step bar: either half, its middle, or just above it.
void bar_pick(Writer& w) {
  Rng& r = w.rng;
  switch (r.below(8)) {
    case 0: w.world_pick(72, r.real(-100, -90)); break;
    case 1: box_pick(w, 0, 144, -90, -85); break;
    case 2: box_pick(w, 108, 144, -100, -90); break;
    case 3: box_pick(w, 72, 108, -100, -90); break;
    case 4: box_pick(w, 72, 144, -100, -90); break;
    default: box_pick(w, 0, 72, -100, -90); break;
  }
}

// Where the constructions read their inputs: the plan around the bases, the elevation above the
// ground line, the cone's section traces, the ellipse's plane and its points.
void figure_pick(Writer& w) {
  Rng& r = w.rng;
  switch (r.below(8)) {
    case 0: box_pick(w, -135, -45, -90, -5); break;  // plan of the cone and the cylinder
    case 1: box_pick(w, -135, -40, 0, 100); break;   // elevation
    case 2: box_pick(w, -120, -50, 0, 15); break;    // section traces through the pivot
    case 3: box_pick(w, -144, -40, 25, 100); break;  // the ellipse's plane
    case 4: box_pick(w, -140, -30, -70, 10); break;  // points on the ellipse
    case 5: w.world_pick(-90 + r.real(-3, 3), -45 + r.real(-3, 3)); break;  // at the base centre
    case 6: w.world_pick(-90 + r.real(-3, 3), r.real(-3, 3)); break;        // at the axis foot
    default: box_pick(w, -144, 144, -100, 100); break;
  }
}

// Space or Esc, sampled during an animation, maybe after a few empty samples; then a pick ends the
// pause.
void pause_keys(Writer& w) {
  Rng& r = w.rng;
  if (r.below(2)) w.text += "idle " + std::to_string(r.between(1, 40)) + " ";
  w.key(r.below(3) ? "Space" : "Esc");
}

void one_pick_step(Writer& w) {
  Rng& r = w.rng;
  int roll = r.below(100);
  if (roll < 30) return bar_pick(w);
  if (roll < 58) return figure_pick(w);
  if (roll < 66) return any_pick(w);
  if (roll < 72) return menu_pick(w);
  if (roll < 84) return pause_keys(w);
  if (roll < 88) {
    w.text += "idle " + std::to_string(r.between(1, 60)) + " ";
    return;
  }
  if (roll < 93) {
    w.key(one_of(r, arrow_keys), r.between(1, 40));  // the pointer walked and confirmed
    w.key("Enter");
    return;
  }
  return w.key(r.below(2) ? one_of(r, known_keys) : one_of(r, other_keys));
}

}  // namespace

std::string random_pick_script(std::uint32_t seed, ScriptFigures& figures) {
  Rng rng{0x7069636Bull * 0x100000000ull + seed};
  Writer w{rng, figures, 6, {}};
  w.text = "# seed " + std::to_string(seed) + "\n";
  int walks = rng.between(1, 4);
  for (int i = 0; i < walks; ++i) {
    menu_pick(w);
    int steps = rng.between(20, 200);
    for (int k = 0; k < steps; ++k) one_pick_step(w);
    w.text += "\n";
  }
  // Each pair goes on from any step: the first is a section trace, a plane or an axis that every
  // step accepts, the second the right half of a bar, which ends a construction and the program.
  for (int i = 0; i < 40; ++i) {
    w.world_pick(-55, 2);
    w.world_pick(100, -95);
  }
  w.text += "\nshot " + std::string(still_reading_picture) + "\n";
  return w.text;
}
