// bench_picture -- what one step of the menus costs against the floor every step pays: the bare
// present (the palette picture turned into 32-bit pixels). Headless, at widths 1280 and 2560.
#include <benchmark/benchmark.h>

#include <vector>

#include "draw.h"
#include "planemotion_frame.h"
#include "gks.h"
#include "gks_internal.h"
#include "gks_testing.h"
#include "screen.h"

namespace {

// planemotion's main menu on the screen, the program's state as at its first key request.
void open_menu(int width) {
  gks_test_start("Esc", width);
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

}  // namespace

BENCHMARK(BM_BarePresent)->Arg(1280)->Arg(2560)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HighlightStep)->Arg(1280)->Arg(2560)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullMenuDraw)->Arg(1280)->Arg(2560)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawAfterResize)->Arg(1280)->Arg(2560)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
