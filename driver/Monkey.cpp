#include "driver/Monkey.h"

#include <cmath>

namespace driver {

namespace {
constexpr double kScreenWidth = 800;
constexpr double kScreenHeight = 480;
}  // namespace

int Monkey::play(app::GameSession& game, int ticks) {
  int ran = 0;
  while (ran < ticks && !game.exitRequested()) {
    act(game);
    if (game.exitRequested()) break;
    game.tick();
    ++ran;
  }
  if (game.exitRequested()) {
    down_ = {};
  } else {
    lift(game);
  }
  return ran;
}

// One tick in four it rests; otherwise one finger taps a target, or goes down or up.
void Monkey::act(app::GameSession& game) {
  engine::Runtime& runtime = game.runtime();
  const std::size_t choice = below(4);
  if (choice == 0) return;
  const int finger = static_cast<int>(below(kFingers));
  bool& down = down_[static_cast<std::size_t>(finger)];
  Point at;
  if (choice != 1 || !targetCentre(runtime, at)) at = somewhere(runtime);
  const int pointer = finger + 1;
  if (down) {
    down = false;
    runtime.pointerUp(pointer, at.x, at.y);
  } else if (choice == 1) {
    runtime.pointerDown(pointer, at.x, at.y);
    if (!game.exitRequested()) runtime.pointerUp(pointer, at.x, at.y);
  } else {
    down = true;
    runtime.pointerDown(pointer, at.x, at.y);
  }
}

void Monkey::lift(app::GameSession& game) {
  for (int finger = 0; finger < kFingers && !game.exitRequested(); ++finger) {
    bool& down = down_[static_cast<std::size_t>(finger)];
    if (!down) continue;
    down = false;
    const Point at = somewhere(game.runtime());
    game.runtime().pointerUp(finger + 1, at.x, at.y);
  }
}

// Half the time on a target (where the game listens), else anywhere on the screen.
Monkey::Point Monkey::somewhere(const engine::Runtime& runtime) {
  Point point;
  if (below(2) == 0 && targetCentre(runtime, point)) return point;
  point.x = unit() * kScreenWidth;
  point.y = unit() * kScreenHeight;
  return point;
}

bool Monkey::targetCentre(const engine::Runtime& runtime, Point& point) {
  const std::vector<engine::ClipRef> targets = runtime.inputTargets();
  if (targets.empty()) return false;
  const engine::Bounds bounds = targets[below(targets.size())].bounds();
  if (bounds.empty) return false;
  point.x = bounds.centreX();
  point.y = bounds.centreY();
  return true;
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
