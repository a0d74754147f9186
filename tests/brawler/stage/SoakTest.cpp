// A soak of the brawler screen: a seeded restless player taps, presses and releases with three
// fingers on shown targets and random points, while the fight and the fighter's side move the
// stage, the bars, the buttons and the holder's words at random, as knock-outs, hits and the
// fighter's set-ups would. After every tick the screen must stand in a state the game allows and
// no warning may have been reported. Meant to run under the sanitizers as well.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "StageWorld.h"
#include "brawler/stage/Layout.h"

namespace brawler_test {
namespace {

constexpr int kSoakTicks = 30'000;
constexpr double kScreenWidth = 800;
constexpr double kScreenHeight = 480;

// A small seeded generator spelled out, so a seed gives the same run everywhere.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  int below(int count) { return static_cast<int>(next() % static_cast<std::uint64_t>(count)); }
  template <typename Container>
  const auto& pick(const Container& items) {
    return items[next() % items.size()];
  }
  double unit() { return static_cast<double>(next() % 1'000'000) / 1'000'000; }

 private:
  std::uint64_t state_;
};

struct ButtonStates {
  const char* button;
  std::vector<int> states;  // where the fighter's side may send it
};

const std::vector<ButtonStates> kButtonStates{
    {"xButton", {5, 6, 7, 8, 9, 12, 15, 19}},
    {"BtnCircle", {5, 6, 7, 8, 9, 10, 11, 15, 19, 23, 27}},
    {"BtnArrows", {4, 5, 6, 7, 9, 10, 15}},
    {"jumpButton", {5}},
    {"runLeftbtn", {5, 6}},
    {"runRightbtn", {5, 6}},
};

const std::array<const char*, 5> kFacings{"0", "1", "walkshotRight", "walkshotLeft", ""};
const std::array<const char*, 4> kJumpOnOff{"0", "1", "walkshotRight", "walkshotLeft"};
const std::array<const char*, 5> kGunWords{"0", "shot1", "shot2", "endshot", "shot0"};

bool leavesTheScreen(ClipRef target) {
  return target.name() == "selectBtn";
}

class Soak {
 public:
  explicit Soak(std::uint64_t seed) : dice_(seed) {
    world_.enter();
    world_.tick(6);
  }

  void run(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) {
      const int moves = dice_.below(3);
      for (int move = 0; move < moves; ++move) act();
      world_.tick(1);
      check(tick);
      if (::testing::Test::HasFailure()) return;
    }
  }

 private:
  void act() {
    switch (dice_.below(20)) {
      case 0:
      case 1:
      case 2:
      case 3:
        touchTarget();
        break;
      case 4:
      case 5:
        world_.releaseAt(dice_.unit() * kScreenWidth, dice_.unit() * kScreenHeight,
                         1 + dice_.below(3));
        break;
      case 6:
        world_.setValue("RightLeft", dice_.pick(kFacings));
        break;
      case 7:
        world_.setValue("JumpOnOff", dice_.pick(kJumpOnOff));
        break;
      case 8:
        world_.setValue("gunShot", dice_.pick(kGunWords));
        break;
      case 9: {
        const ButtonStates& button = dice_.pick(kButtonStates);
        world_.button(button.button).gotoAndStop(dice_.pick(button.states));
        break;
      }
      case 10:
        if (dice_.below(20) == 0) world_.stage().nextFrame();  // an opponent's knock-out
        break;
      case 11:
        stepLife();
        break;
      case 12:
        stepStamina();
        break;
      case 13:
        world_.fighter().gotoAndStop(1);  // the fighter's next state
        break;
      case 14:
        world_.controller(dice_.pick(kControllers)).gotoAndPlay(6);
        break;
      case 15:
        world_.shield().setVisible(dice_.below(4) == 0);  // a dash shows it, its end hides it
        break;
      default:
        break;
    }
  }

  void touchTarget() {
    const std::vector<ClipRef> targets = world_.root().runtime()->inputTargets();
    if (targets.empty()) return;
    const ClipRef target = dice_.pick(targets);
    if (leavesTheScreen(target)) return;
    const int finger = 1 + dice_.below(3);
    switch (dice_.below(3)) {
      case 0:
        world_.tap(target, finger);
        break;
      case 1:
        world_.press(target, finger);
        break;
      default:
        world_.release(target, finger);
        break;
    }
  }

  void stepLife() {
    const ClipRef life = world_.button("Player1Health");
    if (dice_.below(8) == 0) {
      life.gotoAndStop(1);  // a run of hits starts from a heal
    } else {
      for (int step = 0; step < 3; ++step) life.nextFrame();
    }
  }

  void stepStamina() {
    const ClipRef stamina = world_.find("ButtonControl.Player1Health.staminaBar");
    const int steps = 1 + dice_.below(3);
    for (int step = 0; step < steps; ++step) {
      if (dice_.below(4) == 0) {
        stamina.prevFrame();
      } else {
        stamina.nextFrame();
      }
    }
  }

  void check(int tick) {
    SCOPED_TRACE("tick " + std::to_string(tick));
    ASSERT_EQ(world_.warnings, std::vector<std::string>{});
    const ClipRef stage = world_.stage();
    ASSERT_TRUE(stage);
    const int frame = stage.frame();
    if (stage.playing()) {
      EXPECT_TRUE(frame >= 1 && frame <= 6) << "stage playing on " << frame;
    } else {
      EXPECT_TRUE(frame == 7 || frame == 9 || frame == 10) << "stage resting on " << frame;
    }
    EXPECT_EQ(world_.panel().frame(), 5);
    EXPECT_LE(world_.button("Player1Health").frame(), 18);
    EXPECT_LE(world_.find("ButtonControl.Player1Health.staminaBar").frame(), 34);
    const int pause = world_.button("pausedBtn").frame();
    EXPECT_TRUE(pause <= 11 || pause >= 16) << "pause on " << pause;
    for (const char* button : {"runLeftbtn", "runRightbtn"}) {
      const ClipRef direction = world_.button(button);
      EXPECT_LE(direction.child("runPlay").frame(), 9);
      EXPECT_LE(direction.child("flyKickBtn1").frame(), 7);
    }
  }

  Dice dice_;
  StageWorld world_;
};

TEST(BrawlerScreenSoak, RestlessInputKeepsTheScreenInItsStates) {
  for (const std::uint64_t seed : {11u, 12u, 13u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Soak(seed).run(kSoakTicks);
  }
}

}  // namespace
}  // namespace brawler_test
