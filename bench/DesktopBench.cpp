// Drawing one frame of the main menu with SDL's software renderer: the desktop's cost per frame
// on a machine without a graphics card. Goal: under 2 ms. `mainMenuFrame` is the menu at rest as
// the loop draws it (the still layer copied); `mainMenuFrameRepainted` paints every command, as
// a frame that differs from the last at its first command would.
#include <benchmark/benchmark.h>

#include "FrameBench.h"
#include "engine/Runtime.h"
#include "tests/support/RecordedGame.h"
#include "tests/support/ShellOnlyGame.h"

namespace {

// The menu stands still: no step between frames.
class MainMenu {
 public:
  MainMenu() : game_(testsupport::shellOnlyGame()) {
    game_.tick(12);  // at rest, the start button armed
  }
  void step() {}
  const engine::Runtime& runtime() const { return game_.runtime(); }

 private:
  testsupport::RecordedGame game_;
};

void mainMenuFrame(benchmark::State& state) {
  MainMenu menu;
  framebench::drawFrames(state, menu, true);
}
void mainMenuFrameRepainted(benchmark::State& state) {
  MainMenu menu;
  framebench::drawFrames(state, menu, false);
}
BENCHMARK(mainMenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(mainMenuFrameRepainted)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
