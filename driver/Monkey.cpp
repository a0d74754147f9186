#include "driver/Monkey.h"

#include <cmath>

namespace driver {

namespace {
constexpr double kScreenWidth = 800;
constexpr double kScreenHeight = 480;
}  // namespace

void Monkey::play(int ticks) {
  for (int i = 0; i < ticks && !game_.exitRequested(); ++i) {
    act();
    if (game_.exitRequested()) break;
    game_.tick();
  }
  if (!game_.exitRequested()) lift();
}

// One tick in four it rests; otherwise one finger taps a target, or goes down or up.
void Monkey::act() {
  const std::size_t choice = below(4);
  if (choice == 0) return;
  const int finger = static_cast<int>(below(kFingers));
  bool& down = down_[static_cast<std::size_t>(finger)];
  Point at;
  if (choice != 1 || !targetCentre(at)) at = somewhere();
  const int pointer = finger + 1;
  if (down) {
    down = false;
    runtime_.pointerUp(pointer, at.x, at.y);
  } else if (choice == 1) {
    runtime_.pointerDown(pointer, at.x, at.y);
    if (!game_.exitRequested()) runtime_.pointerUp(pointer, at.x, at.y);
  } else {
    down = true;
    runtime_.pointerDown(pointer, at.x, at.y);
  }
}

void Monkey::lift() {
  for (int finger = 0; finger < kFingers && !game_.exitRequested(); ++finger) {
    bool& down = down_[static_cast<std::size_t>(finger)];
    if (!down) continue;
    down = false;
    const Point at = somewhere();
    runtime_.pointerUp(finger + 1, at.x, at.y);
  }
}

// Half the time on a target (where the game listens), else anywhere on the screen.
Monkey::Point Monkey::somewhere() {
  Point point;
  if (below(2) == 0 && targetCentre(point)) return point;
  point.x = unit() * kScreenWidth;
  point.y = unit() * kScreenHeight;
  return point;
}

bool Monkey::targetCentre(Point& point) {
  const std::vector<engine::ClipRef> targets = runtime_.inputTargets();
  if (targets.empty()) return false;
  const engine::Bounds bounds = targets[below(targets.size())].bounds();
  if (bounds.empty) return false;
  point.x = (bounds.left + bounds.right) / 2;
  point.y = (bounds.top + bounds.bottom) / 2;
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
