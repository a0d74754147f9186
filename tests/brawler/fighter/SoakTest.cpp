// A soak of the whole brawler (stage, panel, fighter, opponents): a seeded restless player taps,
// presses and releases with three fingers on shown targets and random points. After every tick
// no warning may have been reported, the facing holds one of its four texts, the frame rate is
// the base or one slow-down below it (never two), and the input shield stands only while the
// pause is open, a dash runs or the knock-out runs. When a run ends (a knock-out, the pause's
// main-menu button) the brawler is entered again. Meant to run under the sanitizers as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "brawler/Brawler.h"
#include "brawler/fighter/Fighter.h"
#include "engine/Runtime.h"
#include "platform/Recording.h"
#include "shell/Game.h"

namespace fightertest {
namespace {

constexpr int kSoakTicks = 20'000;
constexpr int kBrawlerRest = 50;
constexpr std::array<const char*, 4> kFacings{"0", "1", "walkshotRight", "walkshotLeft"};

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  std::size_t below(std::size_t count) { return next() % count; }
  double unit() { return static_cast<double>(next() % 1'000'000) / 1'000'000; }

 private:
  std::uint64_t state_;
};

// Between two ticks: one finger goes down or up on a shown target or a random point.
void restlessMove(engine::Runtime& runtime, Dice& dice, std::array<bool, 3>& down) {
  const std::size_t finger = dice.below(down.size());
  double x = dice.unit() * 800;
  double y = dice.unit() * 480;
  const std::vector<engine::ClipRef> targets = runtime.inputTargets();
  if (!targets.empty() && dice.below(2) == 0) {
    const engine::Bounds b = targets[dice.below(targets.size())].bounds();
    x = (b.left + b.right) / 2;
    y = (b.top + b.bottom) / 2;
  }
  const int pointer = static_cast<int>(finger) + 1;
  if (down[finger]) {
    runtime.pointerUp(pointer, x, y);
  } else {
    runtime.pointerDown(pointer, x, y);
  }
  down[finger] = !down[finger];
}

std::string shieldWithoutCause(engine::ClipRef root) {
  const engine::ClipRef shield = root.at("ButtonControl.hideButtons.hideFrame");
  if (!shield || !shield.visible()) return "";
  const int pause = root.at("ButtonControl.pausedBtn").frame();
  if (pause >= 6 && pause <= 45) return "";
  const engine::ClipRef fighter = root.at("gameOn.Player1.P1Character");
  const brawler::fighter::Pose pose = brawler::fighter::fighterPoseAt(fighter.frame()).pose;
  if (pose == brawler::fighter::Pose::Dash || pose == brawler::fighter::Pose::KnockOut) return "";
  return "the shield stands on fighter frame " + std::to_string(fighter.frame());
}

TEST(BrawlerSoak, RestlessInputKeepsTheFighterInAStateTheGameAllows) {
  std::vector<std::string> warnings;
  platform::RecordingServices services;
  engine::Registry registry;
  brawler::registerClasses(registry);
  shell::registerClasses(registry, shell::builtInSettings());
  engine::Runtime runtime(registry, services.services, shell::kRootClass);
  runtime.setWarningSink([&warnings](const std::string& w) { warnings.push_back(w); });
  runtime.start();
  Dice dice(11);
  std::array<bool, 3> down{};
  int entries = 0;
  for (int tick = 0; tick < kSoakTicks; ++tick) {
    if (runtime.root().frame() != kBrawlerRest && runtime.root().frame() < 46) {
      runtime.root().gotoAndPlay("QVK2Game");
      ++entries;
    }
    restlessMove(runtime, dice, down);
    runtime.tick();
    ASSERT_EQ(warnings, std::vector<std::string>{}) << "tick " << tick;
    const std::string facing = runtime.root().at("PlayerInfoHolder").text("RightLeft").str();
    if (runtime.root().frame() == kBrawlerRest) {
      ASSERT_NE(std::find(kFacings.begin(), kFacings.end(), facing), kFacings.end())
          << "tick " << tick << ": " << facing;
      ASSERT_EQ(shieldWithoutCause(runtime.root()), "") << "tick " << tick;
    }
    const int rate = runtime.frameRate();
    ASSERT_TRUE(rate == 30 || rate == 14) << "tick " << tick << ": " << rate;
  }
  EXPECT_GE(entries, 1);
  runtime.root().gotoAndPlay("MainMenu");
  EXPECT_EQ(runtime.frameRate(), 30);
}

}  // namespace
}  // namespace fightertest
