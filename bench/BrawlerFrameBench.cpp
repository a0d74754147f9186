// Drawing one frame of a brawler fight with SDL's software renderer, as the desktop's loop draws
// it: the game (app::makeGame) runs a tick between frames, and each frame is composed by the art
// and painted. The fighter fires bursts and chains kicks while the fight's opponent walks up,
// bites and shoots, so most frames hold both fighters and bullets in flight; the fighter's life is
// set back to full every so often so the run goes on. Goal: under 2 ms a frame.
//   brawlerFrame: the still layer (the leading commands a frame shares with the last) copied;
//   brawlerFrameRepainted: every command painted; brawlerFrameComposed: the art's part alone.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "app/Launch.h"
#include "art/Scene.h"
#include "desktop/Frame.h"
#include "desktop/Painter.h"
#include "shell/Game.h"
#include "tests/support/RecordedGame.h"

namespace {

constexpr int kBrawlerFrame = 50;  // the root rests here on the brawler screen

class BrawlInMotion {
 public:
  BrawlInMotion() { restart(); }
  const engine::Runtime& runtime() const { return game_->runtime(); }

  void step() {
    ++ticks_;
    // Shots and their repeats, a kick chain between them.
    constexpr std::array<const char*, 4> kTaps{"ButtonControl.BtnArrows", "ButtonControl.BtnArrows",
                                               "ButtonControl.BtnCircle",
                                               "ButtonControl.BtnCircle"};
    if (ticks_ % 9 == 0) game_->tap(kTaps.at(static_cast<std::size_t>(ticks_ / 9) % kTaps.size()));
    if (ticks_ % 60 == 0) game_->find("ButtonControl.Player1Health").gotoAndStop(1);
    game_->tick();
    if (game_->root().frame() != kBrawlerFrame) restart();
  }

 private:
  void restart() {
    game_ = std::make_unique<testsupport::RecordedGame>(app::makeGame(shell::builtInSettings()));
    game_->tick(12);
    game_->root().gotoAndPlay("QVK2Game");
    game_->tick(30);
  }

  std::unique_ptr<testsupport::RecordedGame> game_;
  int ticks_ = 0;
};

std::size_t sharedLead(const art::Scene& before, const art::Scene& now) {
  const auto end = std::mismatch(now.commands.begin(), now.commands.end(), before.commands.begin(),
                                 before.commands.end())
                       .first;
  return static_cast<std::size_t>(end - now.commands.begin());
}

void drawBrawl(benchmark::State& state, bool reuseStillLayers) {
  TTF_Init();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, desktop::kLogicalWidth, desktop::kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    BrawlInMotion brawl;
    desktop::Painter painter(renderer, reuseStillLayers);
    std::string error;
    if (!painter.ready(error)) {
      state.SkipWithError(error.c_str());
    } else {
      art::Scene scene;
      art::Scene previous;
      double shared = 0;
      for (auto _ : state) {
        state.PauseTiming();
        brawl.step();
        state.ResumeTiming();
        desktop::composeFrame(brawl.runtime(), false, scene);
        painter.paint(scene);
        SDL_RenderPresent(renderer);
        benchmark::DoNotOptimize(surface->pixels);
        state.PauseTiming();
        shared += static_cast<double>(sharedLead(previous, scene));
        std::swap(previous, scene);
        state.ResumeTiming();
      }
      state.counters["commands"] = static_cast<double>(previous.commands.size());
      state.counters["stillCommands"] =
          benchmark::Counter(shared, benchmark::Counter::kAvgIterations);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
}

void brawlerFrame(benchmark::State& state) {
  drawBrawl(state, true);
}
void brawlerFrameRepainted(benchmark::State& state) {
  drawBrawl(state, false);
}
BENCHMARK(brawlerFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(brawlerFrameRepainted)->Unit(benchmark::kMillisecond);

void brawlerFrameComposed(benchmark::State& state) {
  BrawlInMotion brawl;
  art::Scene scene;
  for (auto _ : state) {
    state.PauseTiming();
    brawl.step();
    state.ResumeTiming();
    desktop::composeFrame(brawl.runtime(), false, scene);
    benchmark::DoNotOptimize(scene.commands.data());
  }
  state.counters["commands"] = static_cast<double>(scene.commands.size());
}
BENCHMARK(brawlerFrameComposed)->Unit(benchmark::kMillisecond);

}  // namespace
