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
  Monkey(app::GameSession& game, std::uint64_t seed)
      : game_(game), runtime_(game.runtime()), random_(seed) {}

  // Plays for `ticks` ticks or until the app asks to exit, then lifts every finger still down.
  void play(int ticks);

 private:
  struct Point {
    double x = 0, y = 0;
  };
  static constexpr int kFingers = 3;

  void act();
  void lift();
  Point somewhere();
  bool targetCentre(Point& point);
  double unit();
  std::size_t below(std::size_t count);

  app::GameSession& game_;
  engine::Runtime& runtime_;
  std::mt19937_64 random_;
  std::array<bool, kFingers> down_{};
};

}  // namespace driver
