#pragma once
// A restless player: between ticks it taps shown input targets and presses and releases up to
// three fingers at random points, so several can be down at once, but never touches a clip it is
// told to avoid. Seeded, and spelled out without the standard distributions, so a seed gives the
// same run with every standard library.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <utility>

#include "session/GameSession.h"

namespace driver {

class Monkey {
 public:
  // True for a clip the player must not touch; an empty one avoids nothing.
  using Avoid = std::function<bool(engine::ClipRef)>;

  explicit Monkey(std::uint64_t seed, Avoid avoid = {}) : random_(seed), avoid_(std::move(avoid)) {}

  // Plays `game` for up to `ticks` ticks and returns how many ran: all of them, or fewer when the
  // game asks to exit. Lifts every finger still down at the end; when the game has ended they
  // went with it. The same monkey may go on playing a game started afresh.
  int play(session::GameSession& game, int ticks);

  // One move between two ticks: one tick in four it rests; otherwise one finger taps a target, or
  // goes down or up. A tap whose press ends the game lifts no finger.
  void move(engine::Runtime& runtime);
  // Lifts every finger still down, until the game asks to exit.
  void liftAll(engine::Runtime& runtime);
  // The fingers went with a game that ended: none is down on the next.
  void forgetFingers() { down_ = {}; }

 private:
  struct Point {
    double x = 0, y = 0;
  };
  static constexpr int kFingers = 3;
  static constexpr int kTries = 8;  // random points tried for one safe to touch

  bool avoided(const engine::ClipRef& clip) const { return avoid_ && avoid_(clip); }
  bool safe(const engine::Runtime& runtime, const Point& point) const;
  std::optional<Point> somewhere(const engine::Runtime& runtime);
  std::optional<Point> target(const engine::Runtime& runtime);
  double unit();
  std::size_t below(std::size_t count);

  std::mt19937_64 random_;
  Avoid avoid_;
  std::array<bool, kFingers> down_{};
};

}  // namespace driver
