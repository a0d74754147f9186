#pragma once
// A restless player: between ticks it taps shown input targets and presses and releases up to
// three fingers at random points, so several can be down at once. Seeded, so a run repeats.
#include <array>
#include <cstdint>
#include <random>

#include "app/GameSession.h"

namespace driver {

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : random_(seed) {}

  // Plays `game` for up to `ticks` ticks and returns how many ran: all of them, or fewer when the
  // game asks to exit. Lifts every finger still down at the end; when the game has ended they
  // went with it. The same monkey may go on playing a game started afresh.
  int play(app::GameSession& game, int ticks);

 private:
  struct Point {
    double x = 0, y = 0;
  };
  static constexpr int kFingers = 3;

  void act(app::GameSession& game);
  void lift(app::GameSession& game);
  Point somewhere(const engine::Runtime& runtime);
  bool targetCentre(const engine::Runtime& runtime, Point& point);
  double unit();
  std::size_t below(std::size_t count);

  std::mt19937_64 random_;
  std::array<bool, kFingers> down_{};
};

}  // namespace driver
