#include "driver/Monkey.h"

#include <cmath>
#include <utility>
#include <vector>

namespace driver {

namespace {
constexpr double kScreenWidth = 800;
constexpr double kScreenHeight = 480;

bool exitRequested(const engine::Runtime& runtime) {
  return runtime.unguardedServices().app.exitRequested();
}
}  // namespace

int Monkey::play(session::GameSession& game, int ticks) {
  int ran = 0;
  while (ran < ticks && !game.exitRequested()) {
    move(game.runtime());
    if (game.exitRequested()) break;
    game.tick();
    ++ran;
  }
  if (game.exitRequested()) {
    forgetFingers();
  } else {
    liftAll(game.runtime());
  }
  return ran;
}

void Monkey::move(engine::Runtime& runtime) {
  const std::size_t choice = below(4);
  if (choice == 0) return;
  const int finger = static_cast<int>(below(kFingers));
  bool& down = down_[static_cast<std::size_t>(finger)];
  std::optional<Point> at = choice == 1 ? target(runtime) : std::nullopt;
  if (!at) at = somewhere(runtime);
  if (!at) return;  // nowhere safe to touch
  const int pointer = finger + 1;
  if (down) {
    down = false;
    runtime.pointerUp(pointer, at->x, at->y);
  } else if (choice == 1) {
    runtime.pointerDown(pointer, at->x, at->y);
    if (!exitRequested(runtime)) runtime.pointerUp(pointer, at->x, at->y);
  } else {
    down = true;
    runtime.pointerDown(pointer, at->x, at->y);
  }
}

void Monkey::liftAll(engine::Runtime& runtime) {
  for (int finger = 0; finger < kFingers && !exitRequested(runtime); ++finger) {
    bool& down = down_[static_cast<std::size_t>(finger)];
    if (!down) continue;
    down = false;
    const Point at = somewhere(runtime).value_or(Point{});
    runtime.pointerUp(finger + 1, at.x, at.y);
  }
}

bool Monkey::safe(const engine::Runtime& runtime, const Point& point) const {
  if (!avoid_) return true;
  const engine::ClipRef hit = runtime.hitTest(point.x, point.y);
  return !hit || !avoided(hit);
}

// Half the time on a target (where the game listens), else a point anywhere on the screen that is
// safe to touch.
std::optional<Monkey::Point> Monkey::somewhere(const engine::Runtime& runtime) {
  if (below(2) == 0) {
    if (const auto centre = target(runtime)) return centre;
  }
  for (int i = 0; i < kTries; ++i) {
    const double x = unit() * kScreenWidth;
    const double y = unit() * kScreenHeight;
    if (safe(runtime, Point{x, y})) return Point{x, y};
  }
  return std::nullopt;
}

// The centre of a shown target not to be avoided, unless something to avoid covers it.
std::optional<Monkey::Point> Monkey::target(const engine::Runtime& runtime) {
  std::vector<engine::ClipRef> targets = runtime.inputTargets();
  if (avoid_) std::erase_if(targets, [this](const engine::ClipRef& clip) { return avoided(clip); });
  if (targets.empty()) return std::nullopt;
  const engine::Bounds bounds = targets[below(targets.size())].bounds();
  if (bounds.empty) return std::nullopt;
  const Point centre{bounds.centreX(), bounds.centreY()};
  if (!safe(runtime, centre)) return std::nullopt;
  return centre;
}

// Spelled out rather than through the standard distributions, whose output differs between
// standard libraries: the same seed must give the same run everywhere.
double Monkey::unit() {
  constexpr int kMantissaBits = 53;
  return std::ldexp(static_cast<double>(random_() >> (64 - kMantissaBits)), -kMantissaBits);
}

std::size_t Monkey::below(std::size_t count) {
  return static_cast<std::size_t>(random_() % count);
}

}  // namespace driver
