// A brawler run in numbers.
//   restlessBrawler: the script driver runs the real game (session::makeGame) from the launch into
//   the
//     brawler screen, where a seeded restless player taps the attack and move buttons and
//     presses and releases the run and gun buttons with three fingers between ticks, for 30,000
//     ticks; the player's life bar is set back to full every 60 ticks, so the run is never
//     knocked out. The opponents walk up, act, react and are knocked out in turn: the run must
//     end with a score. The set-up (classes, saved records in SQLite) is part of every run.
//     Goal: 300,000 ticks per second or more.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

#include "ScriptBench.h"

namespace {

constexpr int kRunTicks = 30'000;
constexpr int kLifeResetTicks = 60;

// A small seeded generator spelled out, so a seed gives the same run everywhere.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  int below(int count) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<int>(state_ % static_cast<std::uint64_t>(count));
  }

 private:
  std::uint64_t state_;
};

struct Point {
  int x;
  int y;
};
// The centres of the panel's buttons on the 800 x 480 screen.
constexpr std::array<Point, 8> kTapped{{
    {568, 432},
    {658, 432},
    {748, 432},  // gun, kick, punch
    {568, 342},
    {658, 342},
    {748, 342},  // counter, dash, jump
    {57, 432},
    {157, 432},  // run left, run right
}};
constexpr std::array<Point, 3> kHeld{{{57, 432}, {157, 432}, {568, 432}}};

// The script and, in `ticks`, how many ticks it runs.
std::string restlessScript(std::uint64_t seed, int& ticks) {
  Dice dice(seed);
  std::ostringstream script;
  script << "tick 12\ngoto / QVK2Game play\ntick 6\n";
  std::array<bool, kHeld.size()> down{};
  ticks = 18;
  int sinceReset = 0;
  while (ticks < kRunTicks + 18) {
    const int action = dice.below(4);
    if (action < 2) {
      const Point& p = kTapped[static_cast<std::size_t>(dice.below(kTapped.size()))];
      script << "tapat " << p.x << ' ' << p.y << '\n';
    } else {
      const auto finger = static_cast<std::size_t>(dice.below(kHeld.size()));
      const Point& p = kHeld[finger];
      script << (down[finger] ? "releaseat " : "pressat ") << p.x << ' ' << p.y << " finger "
             << finger + 1 << '\n';
      down[finger] = !down[finger];
    }
    const int step = 1 + dice.below(3);
    script << "tick " << step << '\n';
    ticks += step;
    sinceReset += step;
    if (sinceReset >= kLifeResetTicks) {
      script << "goto ButtonControl.Player1Health 1 stop\n";
      sinceReset = 0;
    }
  }
  script << "print text gameOn.Score\nprint frame /\n";
  return script.str();
}

void restlessBrawler(benchmark::State& state) {
  int scriptTicks = 0;
  const std::string script = restlessScript(7, scriptTicks);
  scriptbench::runScript(state, script, scriptTicks, "fightgame-brawler-bench",
                         [](const std::string& trace) -> std::string {
                           if (!trace.ends_with("frame / 50\n")) {
                             return "the brawler run did not stay on its screen";
                           }
                           if (trace.find("text gameOn.Score \"0\"") != std::string::npos) {
                             return "the brawler run knocked out no opponent";
                           }
                           return "";
                         });
}
BENCHMARK(restlessBrawler)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
