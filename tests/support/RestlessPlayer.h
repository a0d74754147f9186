#pragma once
// A restless player for soaks and benchmarks. Between two ticks it taps a shown input target,
// or presses or releases one of three fingers at a target or a random point, but never touches a
// clip that it is told to avoid. Seeded and spelled out without the standard distributions, so a
// seed gives the same run with every standard library.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "engine/Runtime.h"

namespace testsupport {

class RestlessPlayer {
 public:
  using Avoid = std::function<bool(engine::ClipRef)>;

  // An empty `avoid` avoids nothing.
  RestlessPlayer(engine::Runtime& runtime, std::uint64_t seed, Avoid avoid = {})
      : runtime_(&runtime), random_(seed), avoid_(std::move(avoid)) {}

  // One move: one tick in four it rests. A tap whose press ends the game lifts no finger.
  void move() {
    const std::uint64_t choice = below(4);
    if (choice == 0) return;
    const auto finger = static_cast<std::size_t>(below(kFingers));
    const std::optional<Point> at = choice == 1 ? target() : somewhere();
    if (!at) return;
    const int pointer = static_cast<int>(finger) + 1;
    if (down_[finger]) {
      down_[finger] = false;
      runtime_->pointerUp(pointer, at->x, at->y);
    } else if (choice == 1) {
      runtime_->pointerDown(pointer, at->x, at->y);
      if (!runtime_->unguardedServices().app.exitRequested()) {
        runtime_->pointerUp(pointer, at->x, at->y);
      }
    } else {
      down_[finger] = true;
      runtime_->pointerDown(pointer, at->x, at->y);
    }
  }

  void liftAll() {
    for (std::size_t finger = 0; finger < kFingers; ++finger) {
      if (!down_[finger]) continue;
      down_[finger] = false;
      const Point at = somewhere().value_or(Point{});
      runtime_->pointerUp(static_cast<int>(finger) + 1, at.x, at.y);
    }
  }

  // Goes on playing a game started afresh: the fingers went with the old one.
  void playOn(engine::Runtime& runtime) {
    runtime_ = &runtime;
    down_ = {};
  }

 private:
  struct Point {
    double x = 0, y = 0;
  };
  static constexpr std::size_t kFingers = 3;
  static constexpr int kTries = 8;
  static constexpr double kScreenWidth = 800;
  static constexpr double kScreenHeight = 480;

  bool avoided(const engine::ClipRef& clip) const { return avoid_ && avoid_(clip); }

  bool safe(const Point& point) const {
    const engine::ClipRef hit = runtime_->hitTest(point.x, point.y);
    return !hit || !avoided(hit);
  }

  // The centre of a shown target not to be avoided, unless something to avoid covers it.
  std::optional<Point> target() {
    std::vector<engine::ClipRef> targets = runtime_->inputTargets();
    std::erase_if(targets, [this](const engine::ClipRef& clip) { return avoided(clip); });
    if (targets.empty()) return std::nullopt;
    const engine::Bounds bounds = targets[below(targets.size())].bounds();
    if (bounds.empty) return std::nullopt;
    const Point centre{bounds.centreX(), bounds.centreY()};
    return safe(centre) ? std::optional(centre) : std::nullopt;
  }

  // Half the time a target, else a random point on the screen that is safe to touch.
  std::optional<Point> somewhere() {
    if (below(2) == 0) {
      if (const auto centre = target()) return centre;
    }
    for (int i = 0; i < kTries; ++i) {
      const Point point{unit() * kScreenWidth, unit() * kScreenHeight};
      if (safe(point)) return point;
    }
    return std::nullopt;
  }

  double unit() {
    constexpr int kMantissaBits = 53;
    return std::ldexp(static_cast<double>(random_() >> (64 - kMantissaBits)), -kMantissaBits);
  }
  std::uint64_t below(std::uint64_t count) { return random_() % count; }

  engine::Runtime* runtime_;
  std::mt19937_64 random_;
  Avoid avoid_;
  std::array<bool, kFingers> down_{};
};

}  // namespace testsupport
