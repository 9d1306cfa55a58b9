// bench_picture -- what one step of the menus and of a motion costs against the floor every step
// pays: the bare present (the palette picture turned into 32-bit pixels); and the redraw after a
// resize. Headless, at widths 1280, 2560 and 3840, without the trace the tests collect.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "draw.h"
#include "four_bar.h"
#include "gks.h"
#include "gks_internal.h"
#include "gks_testing.h"
#include "motion_scheme.h"
#include "planemotion_frame.h"
#include "screen.h"

namespace {

// planemotion's main menu on the screen, the program's state as at its first key request.
void open_menu(int width) {
  gks_test_start("Esc", width);
  gks::trace_capture(false);
  open_graphics();
  init_colours();
  int ic = 1;
  choose_planemotion_topic(ic);
}

void BM_BarePresent(benchmark::State& state) {
  open_menu(static_cast<int>(state.range(0)));
  const gks::Surface& s = gks::picture().surface;
  std::vector<std::uint32_t> rgba(s.pixels.size());
  for (auto _ : state) {
    gks::picture_to_rgba(rgba.data());
    benchmark::DoNotOptimize(rgba.data());
  }
}

// One key of the main menu: the highlight erased on one box, drawn on the next, and presented.
void BM_HighlightStep(benchmark::State& state) {
  open_menu(static_cast<int>(state.range(0)));
  const gks::Surface& s = gks::picture().surface;
  std::vector<std::uint32_t> rgba(s.pixels.size());
  const float pitch = 164.0f / 9, height = pitch - 6;
  set_write_mode(6);
  int item = 1;
  for (auto _ : state) {
    fill_box(-114, 85 - item * pitch, 100, height, 1, 3);
    item = item % 9 + 1;
    fill_box(-114, 85 - item * pitch, 100, height, 1, 3);
    gks::picture_to_rgba(rgba.data());
    benchmark::DoNotOptimize(rgba.data());
  }
}

void BM_FullMenuDraw(benchmark::State& state) {
  int width = static_cast<int>(state.range(0));
  open_menu(width);
  for (auto _ : state) {
    state.PauseTiming();
    gks_test_start("Esc", width);
    gks::trace_capture(false);
    open_graphics();
    init_colours();
    state.ResumeTiming();
    int ic = 1;
    choose_planemotion_topic(ic);
  }
}

// The window was resized: the whole list drawn again at the new size.
void BM_RedrawAfterResize(benchmark::State& state) {
  int width = static_cast<int>(state.range(0));
  open_menu(width);
  for (auto _ : state) {
    gks::picture_redraw(width);
    benchmark::DoNotOptimize(gks::picture().surface.pixels.data());
  }
}

// ---- The four-bar's motion after 10,000 steps ---------------------------------------------------

constexpr int motion_steps = 10000;

struct FourBarRun {
  FourBarCycle cycle;   // the crank's range of the defaults
  int k;                // motion step of the linkage on the screen
  FourBarPosition pos;  // the linkage on the screen, in exclusive-or
  SchemeColours c;      // the motion's colours
};
FourBarRun run{};

void place_four_bar(FourBarRun& r) {
  float phi = 0.0f;
  int side = 0;
  four_bar_crank(r.cycle, r.k, phi, side);
  int iok = 0;
  four_bar_position(iok, r.pos, phi, side);
}

// The motion's own loop run for 10,000 steps, as by a student holding Right: the trajectory's
// segments are in the picture's list, the linkage is on the screen in exclusive-or. False when the
// linkage on the screen is not where the run puts it.
bool open_four_bar_motion(int width) {
  gks_test_start("Right*" + std::to_string(motion_steps) + " Enter", width);
  gks::trace_capture(false);
  open_graphics();
  init_colours();
  load_four_bar_defaults();
  animate_four_bar();
  compute_scheme_colours(run.c);
  int iok = 0;
  four_bar_cycle(iok, run.cycle);
  run.k = four_bar_start_step(run.cycle) + motion_steps;
  place_four_bar(run);
  // Drawn twice in exclusive-or, the linkage on the screen leaves the list as it was.
  std::size_t before = gks::picture().list.size();
  set_write_mode(6);
  draw_four_bar(run.pos, run.c.moving);
  bool found = gks::picture().list.size() < before;
  draw_four_bar(run.pos, run.c.moving);
  return iok == 1 && found;
}

// One step of the motion: the linkage erased, the crank moved on, the trajectory's segment drawn,
// the linkage drawn at its new position, and the picture presented.
void BM_MotionStep(benchmark::State& state) {
  if (!open_four_bar_motion(static_cast<int>(state.range(0)))) {
    state.SkipWithError("the linkage on the screen is not at the run's last step");
    return;
  }
  const gks::Surface& s = gks::picture().surface;
  std::vector<std::uint32_t> rgba(s.pixels.size());
  for (auto _ : state) {
    set_write_mode(6);
    draw_four_bar(run.pos, run.c.moving);
    ++run.k;
    place_four_bar(run);
    set_write_mode(3);
    pen_line_to(run.pos.gx, run.pos.gy, 1, run.c.trajectory);
    set_write_mode(6);
    draw_four_bar(run.pos, run.c.moving);
    gks::picture_to_rgba(rgba.data());
    benchmark::DoNotOptimize(rgba.data());
  }
  state.counters["list"] = static_cast<double>(gks::picture().list.size());
}

// The window was resized with the 10,000-step picture on the screen.
void BM_MotionRedrawAfterResize(benchmark::State& state) {
  int width = static_cast<int>(state.range(0));
  if (!open_four_bar_motion(width)) {
    state.SkipWithError("the linkage on the screen is not at the run's last step");
    return;
  }
  for (auto _ : state) {
    gks::picture_redraw(width);
    benchmark::DoNotOptimize(gks::picture().surface.pixels.data());
  }
  state.counters["list"] = static_cast<double>(gks::picture().list.size());
}

}  // namespace

BENCHMARK(BM_BarePresent)->Arg(1280)->Arg(2560)->Arg(3840)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HighlightStep)->Arg(1280)->Arg(2560)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullMenuDraw)->Arg(1280)->Arg(2560)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawAfterResize)->Arg(1280)->Arg(2560)->Arg(3840)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MotionStep)->Arg(1280)->Arg(2560)->Arg(3840)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MotionRedrawAfterResize)->Arg(1280)->Arg(2560)->Arg(3840)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
