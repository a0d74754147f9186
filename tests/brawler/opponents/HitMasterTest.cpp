// The hit master: its sends to the player by the facing value, the timing of its tests and of
// its attack zone, and nothing sent while the pause menu is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/brawler/opponents/OpponentsHarness.h"

namespace {

using opponentstest::ClipRef;
using opponentstest::Harness;
using Labels = std::vector<std::string>;

using opponentstest::kBiteReach;
using opponentstest::kCounterReach;
using opponentstest::kShotReach;
using opponentstest::kUnderTheShot;
constexpr double kOutOfReach = opponentstest::kBeyondReach;

ClipRef quietOpponent(Harness& game, double x) {
  ClipRef opponent = game.fight(7, "AiPlayer4");
  game.quiet(opponent);
  opponent.setX(x);
  game.takeFighterLabels();
  return opponent;
}

void bite(ClipRef opponent) {
  opponent.child("hitBox").setX(-120);
  opponent.child("HitControl").gotoAndPlay("aiPunch");
}

// Fires to the left and asks for the shot test a tick later, as the step-back action does.
void shoot(Harness& game, ClipRef opponent) {
  opponent.child("bulletControl").gotoAndPlay("leftBullet");
  game.tick();
  opponent.child("HitControl").gotoAndPlay("aiShot");
}

void openCounter(ClipRef opponent) {
  opponent.child("hitArea2Counter").setY(-174);
  opponent.child("HitControl").gotoAndPlay("aiCounter");
}

struct SendCase {
  const char* facing;
  double x;
  Labels expected;
};

TEST(HitMaster, BiteSendsTheFaceLabelOfThePlayersFacing) {
  for (const SendCase& c :
       {SendCase{"0", kBiteReach, {"HitFaceRight"}}, SendCase{"1", kBiteReach, {"HitFaceLeft"}},
        SendCase{"", kBiteReach, {"HitFaceRight"}}, SendCase{"walkshotRight", kBiteReach, {}},
        SendCase{"0", kOutOfReach, {}}}) {
    Harness game;
    ClipRef opponent = quietOpponent(game, c.x);
    game.setFacing(c.facing);
    bite(opponent);
    EXPECT_EQ(game.takeFighterLabels(), c.expected) << "facing \"" << c.facing << "\"";
    EXPECT_EQ(opponent.child("hitBox").y(), -121);
    game.tick(3);
    EXPECT_EQ(opponent.child("hitBox").y(), -121);
    game.tick();
    EXPECT_EQ(opponent.child("hitBox").y(), 622.2) << "parked four ticks after the bite";
    EXPECT_TRUE(game.takeFighterLabels().empty());
  }
}

TEST(HitMaster, ShotTestsTheBulletTwoTicksAfterItsLabel) {
  for (const SendCase& c :
       {SendCase{"0", kShotReach, {"HitBodyRight"}}, SendCase{"1", kShotReach, {"HitBodyLeft"}},
        SendCase{"walkshotLeft", kShotReach, {}}, SendCase{"0", kUnderTheShot, {}}}) {
    Harness game;
    ClipRef opponent = quietOpponent(game, c.x);
    game.setFacing(c.facing);
    shoot(game, opponent);
    game.tick();
    EXPECT_TRUE(game.takeFighterLabels().empty());
    game.tick();
    EXPECT_EQ(game.takeFighterLabels(), c.expected) << "facing \"" << c.facing << "\"";
    EXPECT_EQ(opponent.child("hitBox").y(), -121);
    game.tick(2);
    EXPECT_EQ(opponent.child("hitBox").y(), 622.2);
  }
}

// A hit on the opponent leaves the hit master running: the shot already fired still lands.
TEST(HitMaster, AShotFiredBeforeAHitStillLands) {
  Harness game;
  ClipRef opponent = quietOpponent(game, kShotReach);
  shoot(game, opponent);
  game.tick();
  opponent.gotoAndPlay("aiFaceHITLeft");
  game.tick();
  EXPECT_EQ(game.takeFighterLabels(), Labels{"HitBodyRight"});
}

// The counter window tests on five ticks, sending on each that the player's attack box is in
// the counter zone, and leaves the opponent's attack zone armed.
TEST(HitMaster, CounterSendsOnEachOfFiveTicks) {
  Harness game;
  ClipRef opponent = quietOpponent(game, kCounterReach);
  game.armPlayerAttack();
  game.setFacing("0");
  openCounter(opponent);
  for (int tick = 1; tick <= 5; ++tick) game.tick();
  EXPECT_EQ(game.takeFighterLabels(), Labels(5, "HitCounterRight"));
  game.tick(4);
  EXPECT_TRUE(game.takeFighterLabels().empty());
  EXPECT_EQ(opponent.child("hitBox").y(), -121);
}

// While the pause menu is open, the tests under way send nothing to the paused player, and the
// opponent takes no label but the pause's: no turn of its right decider, no hit.
TEST(PausedOpponents, TestsUnderWaySendNothing) {
  {
    Harness game;
    ClipRef opponent = quietOpponent(game, kShotReach);
    shoot(game, opponent);
    game.tick();
    game.openPause();
    game.tick();
    EXPECT_TRUE(game.takeFighterLabels().empty()) << "shot";
  }
  {
    Harness game;
    ClipRef opponent = quietOpponent(game, kCounterReach);
    game.armPlayerAttack();
    openCounter(opponent);
    EXPECT_EQ(game.takeFighterLabels(), Labels{"HitCounterRight"});
    game.openPause();
    game.tick(4);
    EXPECT_TRUE(game.takeFighterLabels().empty()) << "counter";
    game.resume();
    openCounter(opponent);
    EXPECT_EQ(game.takeFighterLabels(), Labels{"HitCounterRight"}) << "after the resume";
  }
}

TEST(PausedOpponents, TakeNoLabelButThePauses) {
  for (const bool paused : {false, true}) {
    Harness game;
    game.player().setX(opponentstest::kOpponentStartX - 100);
    ClipRef opponent = game.fight(7, "AiPlayer4");
    game.player().setX(opponent.x() + 40);
    opponent.gotoAndPlay("AIStanceRight");
    game.player().setX(opponent.x() - 200);
    opponent.child("DirectionRightControl").gotoAndPlay(6);
    if (paused) game.openPause();
    game.tick(2);
    EXPECT_EQ(opponent.label(), paused ? "pauseLeft" : "AIStanceLeft") << "the right decider";
    opponent.gotoAndPlay("aiCounterLeft");
    EXPECT_EQ(opponent.label(), paused ? "pauseLeft" : "aiCounterLeft") << "a counter hit";
    if (!paused) continue;
    game.tick(4);
    game.resume();
    EXPECT_EQ(opponent.label(), "AIStanceLeft") << "the resume";
  }
}

}  // namespace
