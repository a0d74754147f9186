// Drawing one frame of a brawler fight with SDL's software renderer, as the desktop's loop draws
// it: the game (session::makeGame) runs a tick between frames, and each frame is composed by the
// art and painted. The fighter fires bursts and chains kicks while the fight's opponent walks up,
// bites and shoots, so most frames hold both fighters and bullets in flight; the fighter's life is
// set back to full every so often so the run goes on. Goal: under 2 ms a frame.
//   brawlerFrame: the still layer (the leading commands a frame shares with the last) copied;
//   brawlerFrameRepainted: every command painted; brawlerFrameComposed: the art's part alone.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "FrameBench.h"
#include "session/FightGame.h"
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
    game_ =
        std::make_unique<testsupport::RecordedGame>(session::makeGame(shell::builtInSettings()));
    game_->tick(12);
    game_->root().gotoAndPlay("QVK2Game");
    game_->tick(30);
  }

  std::unique_ptr<testsupport::RecordedGame> game_;
  int ticks_ = 0;
};

void brawlerFrame(benchmark::State& state) {
  BrawlInMotion brawl;
  framebench::drawFrames(state, brawl, true);
}
void brawlerFrameRepainted(benchmark::State& state) {
  BrawlInMotion brawl;
  framebench::drawFrames(state, brawl, false);
}
BENCHMARK(brawlerFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(brawlerFrameRepainted)->Unit(benchmark::kMillisecond);

void brawlerFrameComposed(benchmark::State& state) {
  BrawlInMotion brawl;
  framebench::composeFrames(state, brawl);
}
BENCHMARK(brawlerFrameComposed)->Unit(benchmark::kMillisecond);

}  // namespace
