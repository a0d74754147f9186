#pragma once
// A restless player for soaks and benchmarks: the driver's monkey, one move at a time on a game's
// runtime. Between two ticks it taps a shown input target, or presses or releases one of three
// fingers at a target or a random point, but never touches a clip that it is told to avoid.
#include <cstdint>
#include <utility>

#include "driver/Monkey.h"
#include "engine/Runtime.h"

namespace testsupport {

class RestlessPlayer {
 public:
  using Avoid = driver::Monkey::Avoid;

  // An empty `avoid` avoids nothing.
  RestlessPlayer(engine::Runtime& runtime, std::uint64_t seed, Avoid avoid = {})
      : runtime_(&runtime), monkey_(seed, std::move(avoid)) {}

  // One move: one tick in four it rests. A tap whose press ends the game lifts no finger.
  void move() { monkey_.move(*runtime_); }
  void liftAll() { monkey_.liftAll(*runtime_); }

  // Goes on playing a game started afresh: the fingers went with the old one.
  void playOn(engine::Runtime& runtime) {
    runtime_ = &runtime;
    monkey_.forgetFingers();
  }

 private:
  engine::Runtime* runtime_;
  driver::Monkey monkey_;
};

}  // namespace testsupport
