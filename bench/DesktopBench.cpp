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
#include "platform/Random.h"
#include "platform/Recording.h"
#include "shell/Game.h"

namespace {

class MainMenu {
 public:
  MainMenu() {
    shell::registerClasses(registry_, shell::builtInSettings());
    runtime_ = std::make_unique<engine::Runtime>(registry_, world_.services, shell::kRootClass);
    runtime_->start();
    for (int i = 0; i < 12; ++i) runtime_->tick();  // at rest, the start button armed
  }
  const engine::Runtime& runtime() const { return *runtime_; }

 private:
  platform::RecordingServices world_;
  engine::Registry registry_;
  std::unique_ptr<engine::Runtime> runtime_;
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
