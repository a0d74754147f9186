#pragma once
// The way into a versus run, and a restless player confined to it, for the soak and the
// benchmarks. Between two ticks the player taps a shown input target, or presses or releases one
// of three fingers at a target or a random point, but never touches a clip that it is told to
// avoid (by default the buttons that leave the run). Seeded and spelled out without the standard
// distributions, so a seed gives the same run with every standard library.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VersusHarness.h"
#include "engine/Runtime.h"

namespace versustest {

// From a launch that is not the first, through the character select (the fighter's button) to
// the run's pre-fight screen of fight 1. False if a screen did not offer its button.
inline bool enterRun(Harness& game, std::string_view fighterButton) {
  game.find("PlayerInfoHolder").setText("TotalGamePlays", engine::Text("1"));
  game.tick(12);
  if (!game.tap("Chapter1")) return false;
  game.tick(4);
  if (!game.tap(fighterButton)) return false;
  game.tick(3);
  if (!game.tap("myReady")) return false;
  game.tick(8);
  return game.stage().frame() == 5;
}

// Taps the pre-fight screen's Start button: the fight begins.
inline bool startFight(Harness& game) {
  return game.tap("VsGame.startFightBtn.selectBtn");
}

// The buttons that end the run: the pause menu's menu button and the menu buttons of the lost
// screens and of the ending. True for them and for anything inside them.
inline bool leavesTheRun(engine::ClipRef clip) {
  for (engine::ClipRef at = clip; at; at = at.parent()) {
    if (at.name() == "selectBtn" && at.parent().name() == "gamePause") return true;
    const std::string& className = at.clipClass()->name;
    if (className == "GameMenuMovieBtn_208" || className == "NextFightMovieBtn7_497") return true;
  }
  return false;
}

// Also keeps out of the pause, so that every tick of a fight is fought.
inline bool leavesTheFight(engine::ClipRef clip) {
  for (engine::ClipRef at = clip; at; at = at.parent()) {
    if (at.name() == "gamePause") return true;
  }
  return leavesTheRun(clip);
}

class RestlessPlayer {
 public:
  using Avoid = std::function<bool(engine::ClipRef)>;

  RestlessPlayer(engine::Runtime& runtime, std::uint64_t seed, Avoid avoid = leavesTheRun)
      : runtime_(runtime), random_(seed), avoid_(std::move(avoid)) {}

  // One move: one tick in four it rests.
  void move() {
    const std::uint64_t choice = below(4);
    if (choice == 0) return;
    const auto finger = static_cast<std::size_t>(below(kFingers));
    const std::optional<Point> at = choice == 1 ? target() : somewhere();
    if (!at) return;
    const int pointer = static_cast<int>(finger) + 1;
    if (down_[finger]) {
      down_[finger] = false;
      runtime_.pointerUp(pointer, at->x, at->y);
    } else if (choice == 1) {
      runtime_.pointerDown(pointer, at->x, at->y);
      runtime_.pointerUp(pointer, at->x, at->y);
    } else {
      down_[finger] = true;
      runtime_.pointerDown(pointer, at->x, at->y);
    }
  }

  void liftAll() {
    for (std::size_t finger = 0; finger < kFingers; ++finger) {
      if (!down_[finger]) continue;
      down_[finger] = false;
      const Point at = somewhere().value_or(Point{});
      runtime_.pointerUp(static_cast<int>(finger) + 1, at.x, at.y);
    }
  }

 private:
  struct Point {
    double x = 0, y = 0;
  };
  static constexpr std::size_t kFingers = 3;
  static constexpr int kTries = 8;
  static constexpr double kScreenWidth = 800;
  static constexpr double kScreenHeight = 480;

  bool safe(const Point& point) const {
    const engine::ClipRef hit = runtime_.hitTest(point.x, point.y);
    return !hit || !avoid_(hit);
  }

  // The centre of a shown target not to be avoided, unless something to avoid covers it.
  std::optional<Point> target() {
    std::vector<engine::ClipRef> targets = runtime_.inputTargets();
    std::erase_if(targets, [this](const engine::ClipRef& clip) { return avoid_(clip); });
    if (targets.empty()) return std::nullopt;
    const engine::Bounds bounds = targets[below(targets.size())].bounds();
    if (bounds.empty) return std::nullopt;
    const Point centre{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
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

  engine::Runtime& runtime_;
  std::mt19937_64 random_;
  Avoid avoid_;
  std::array<bool, kFingers> down_{};
};

}  // namespace versustest
