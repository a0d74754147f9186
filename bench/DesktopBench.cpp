// Drawing one frame of the main menu with SDL's software renderer: the desktop's cost per frame
// on a machine without a graphics card. Goal: under 2 ms. `mainMenuFrame` is the menu at rest as
// the loop draws it (the still layer copied); `mainMenuFrameRepainted` paints every command, as
// a frame that differs from the last at its first command would.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "art/GameLooks.h"
#include "desktop/Frame.h"
#include "desktop/Painter.h"
#include "engine/Runtime.h"
#include "shell/Game.h"
#include "tests/support/RecordedGame.h"

namespace {

class MainMenu {
 public:
  MainMenu()
      : game_(testsupport::gameOf(
            [](engine::Registry& registry) {
              shell::registerClasses(registry, shell::builtInSettings());
            },
            shell::kRootClass)) {
    game_.tick(12);  // at rest, the start button armed
  }
  const engine::Runtime& runtime() const { return game_.runtime(); }

 private:
  testsupport::RecordedGame game_;
};

void drawMainMenu(benchmark::State& state, bool reuseStillLayers) {
  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, desktop::kLogicalWidth, desktop::kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    const MainMenu menu;
    desktop::Painter painter(renderer, reuseStillLayers);
    std::string error;
    if (!painter.ready(error)) {
      state.SkipWithError(error.c_str());
    } else {
      art::Scene scene;
      for (auto _ : state) {
        desktop::composeFrame(menu.runtime(), false, scene);
        painter.paint(scene);
        SDL_RenderPresent(renderer);
        benchmark::DoNotOptimize(surface->pixels);
      }
      state.counters["commands"] = static_cast<double>(scene.commands.size());
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
}
void mainMenuFrame(benchmark::State& state) {
  drawMainMenu(state, true);
}
void mainMenuFrameRepainted(benchmark::State& state) {
  drawMainMenu(state, false);
}
BENCHMARK(mainMenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(mainMenuFrameRepainted)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
