// A versus fight in numbers.
//   restlessFight: one whole fight of the Ruvave run, from the Start click to its result, played
//     by a restless player who stays out of the pause. Goal: 100,000 ticks per second or more.
//   scriptedFight: the script driver runs the real game (session::makeGame) from the launch through
//     a fight won 2-0 by uppercuts, its trace thrown away; the set-up (classes, saved records in
//     SQLite) is part of every run.
//   fightFrame, fightFrameRepainted: one frame of a fight in motion drawn by SDL's software
//     renderer, as desktop_bench does for the main menu (with and without the copy of the still
//     layer). Goal: under 2 ms. fightFrameComposed: the scene's commands alone, unpainted. Only
//     with the desktop front end.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "ScriptBench.h"
#include "tests/versus/RestlessPlayer.h"
#include "tests/versus/VersusHarness.h"

#ifdef FIGHTGAME_BENCH_DRAWS
#include "FrameBench.h"
#endif

namespace {

constexpr int kFirstFightFrame = 6;
constexpr int kMostFightTicks = 1'000'000;  // a fight that lasts longer is stuck
constexpr const char* kFighterButton = "BtnRuvave";

// A new game on fight 1 of the Ruvave run, just after the Start click.
std::unique_ptr<versustest::Harness> gameInFight() {
  auto game = std::make_unique<versustest::Harness>();
  if (!versustest::enterRun(*game, kFighterButton) || !versustest::startFight(*game)) return {};
  return game;
}

void restlessFight(benchmark::State& state) {
  std::int64_t ticks = 0;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<versustest::Harness> game = gameInFight();
    if (!game) {
      state.SkipWithError("the run offers no fight");
      break;
    }
    versustest::RestlessPlayer player(game->runtime(), ++seed, versustest::leavesTheFight);
    state.ResumeTiming();

    int fightTicks = 0;
    while (game->stage().frame() == kFirstFightFrame && fightTicks < kMostFightTicks) {
      player.move();
      game->tick();
      ++fightTicks;
    }

    state.PauseTiming();
    ticks += fightTicks;
    const bool ended = fightTicks < kMostFightTicks && game->warnings.empty();
    game.reset();
    state.ResumeTiming();
    if (!ended) {
      state.SkipWithError("the fight did not end cleanly");
      break;
    }
  }
  state.counters["ticks_per_second"] =
      benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
  state.counters["ticks_per_fight"] =
      benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(restlessFight)->Unit(benchmark::kMillisecond);

// The launch, the character select and a fight won 2-0: each round 24 uppercuts against an
// opponent whose draws are forced to a wait and to reactions. Ends by printing the stage's frame.
std::string wonFightScript(int& ticks) {
  std::ostringstream script;
  ticks = 0;
  const auto tick = [&](int count) {
    script << "tick " << count << '\n';
    ticks += count;
  };
  script << "set value TotalGamePlays 1\n";
  tick(12);
  script << "tap Chapter1\n";
  tick(4);
  script << "tap " << kFighterButton << '\n';
  tick(3);
  script << "tap myReady\n";
  tick(8);
  script << "tap VsGame.startFightBtn.selectBtn\n";
  tick(75);
  for (int round = 1; round <= 2; ++round) {
    if (round == 2) tick(176);
    script << "random 0.9\n";
    for (int strike = 0; strike < 24; ++strike) {
      script << "random 0.1\ntap gamrButtons.punchBtn\n";
      tick(22);
    }
  }
  tick(65);
  script << "print frame VsGame\n";
  return script.str();
}

void scriptedFight(benchmark::State& state) {
  int scriptTicks = 0;
  const std::string script = wonFightScript(scriptTicks);
  scriptbench::runScript(state, script, scriptTicks, "fightgame-versus-bench",
                         [](const std::string& trace) -> std::string {
                           if (trace.ends_with("frame VsGame 7\n")) return "";
                           return "the scripted fight was not won";
                         });
}
BENCHMARK(scriptedFight)->Unit(benchmark::kMillisecond);

#ifdef FIGHTGAME_BENCH_DRAWS

// A fight that goes on: a restless player fights in it, and when the fight ends a new one starts.
class FightInMotion {
 public:
  FightInMotion() { restart(); }
  bool ok() const { return game_ != nullptr; }
  const engine::Runtime& runtime() const { return game_->runtime(); }

  void step() {
    if (!game_) return;
    player_->move();
    game_->tick();
    if (game_->stage().frame() != kFirstFightFrame) restart();
  }

 private:
  static constexpr int kIntroTicks = 75;

  void restart() {
    player_.reset();
    game_ = gameInFight();
    if (!game_) return;
    player_ = std::make_unique<versustest::RestlessPlayer>(game_->runtime(), ++seed_,
                                                           versustest::leavesTheFight);
    game_->tick(kIntroTicks);
  }

  std::unique_ptr<versustest::Harness> game_;
  std::unique_ptr<versustest::RestlessPlayer> player_;
  std::uint64_t seed_ = 0;
};

void drawFight(benchmark::State& state, bool reuseStillLayers) {
  FightInMotion fight;
  if (!fight.ok()) {
    state.SkipWithError("the run offers no fight");
    return;
  }
  framebench::drawFrames(state, fight, reuseStillLayers);
}
void fightFrame(benchmark::State& state) {
  drawFight(state, true);
}
void fightFrameRepainted(benchmark::State& state) {
  drawFight(state, false);
}
BENCHMARK(fightFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(fightFrameRepainted)->Unit(benchmark::kMillisecond);

// The part of a frame that is the art's: the scene's commands, without painting them.
void fightFrameComposed(benchmark::State& state) {
  FightInMotion fight;
  if (!fight.ok()) {
    state.SkipWithError("the run offers no fight");
    return;
  }
  framebench::composeFrames(state, fight);
}
BENCHMARK(fightFrameComposed)->Unit(benchmark::kMillisecond);

#endif

}  // namespace

BENCHMARK_MAIN();
