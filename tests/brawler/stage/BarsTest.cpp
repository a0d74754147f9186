// The player's life bar with its knock-out frames, the stamina bar's heal offers and the heal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageWorld.h"

namespace brawler_test {
namespace {

constexpr int kOpening = 4;

class PlayerBars : public ::testing::Test {
 protected:
  void SetUp() override {
    world.enter();
    world.tick(kOpening);
    world.takeLog();
  }
  void TearDown() override { EXPECT_EQ(world.warnings, std::vector<std::string>{}); }

  ClipRef life() const { return world.button("Player1Health"); }
  ClipRef stamina() const { return life().child("staminaBar"); }
  ClipRef heal() const { return life().child("helathBtn"); }
  static void stepOn(ClipRef bar, int steps) {
    for (int i = 0; i < steps; ++i) bar.nextFrame();
  }
  static void stepBack(ClipRef bar, int steps) {
    for (int i = 0; i < steps; ++i) bar.prevFrame();
  }
  // The heal offered at the stamina's strength: weak from 22 steps, strong from 33.
  void offer(int staminaFrame) {
    stamina().gotoAndStop(1);
    stepOn(stamina(), staminaFrame - 1);
  }

  StageWorld world;
};

TEST_F(PlayerBars, RunStartsAtFullLifeEmptyStaminaAndAHiddenWeakHeal) {
  EXPECT_EQ(life().frame(), 1);
  EXPECT_FALSE(life().playing());
  EXPECT_EQ(stamina().frame(), 1);
  EXPECT_FALSE(heal().visible());
  EXPECT_EQ(heal().frame(), 5);
  EXPECT_FALSE(heal().playing());
}

// Six hits of three steps knock the player out: the sixth reaches frame 18 on its second step.
// Every entry of frames 18 and 19 sends the knock-out by the facing; the bar comes to rest on 18.
TEST_F(PlayerBars, KnockOutFramesSendTheKnockOutByTheFacing) {
  struct Row {
    const char* facing;
    int from;
    int steps;
    Log sent;
    int restsOn;
  };
  const std::vector<Row> rows{
      {"0", 1, 15, {}, 16},
      {"0", 16, 2, {"RightKO"}, 18},
      {"1", 16, 2, {"LeftKO"}, 18},
      {"walkshotRight", 16, 2, {}, 18},
      {"1", 18, 1, {"LeftKO"}, 18},  // through 19 and back
      {"0", 18, 3, {"RightKO"}, 18},
      {"0", 20, 0, {"RightKO"}, 18},  // 20 steps back to 19, which steps back to 18
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.facing) + " from " + std::to_string(row.from));
    life().gotoAndStop(1);
    world.hold("RightLeft", row.facing);
    world.fighter().gotoAndStop(1);
    world.takeLog();
    life().gotoAndStop(row.from);
    stepOn(life(), row.steps);
    EXPECT_EQ(world.takeLog(), row.sent);
    EXPECT_EQ(life().frame(), row.restsOn);
    EXPECT_FALSE(life().playing());
  }
}

// The offer changes only when the stamina bar enters 1, 22 or 33, from either side.
TEST_F(PlayerBars, StaminaOffersTheWeakAndTheStrongHeal) {
  struct Row {
    const char* what;
    int from;
    int stepsOn;  // negative: steps back
    bool shown;
    int healFrame;
    int restsOn;
  };
  const std::vector<Row> rows{
      {"21 steps on offer the weak heal", 1, 21, true, 5, 22},
      {"one short of it offers nothing", 1, 20, false, 5, 21},
      {"32 steps on offer the strong heal", 1, 32, true, 6, 33},
      {"sinking under 22 keeps the offer", 22, -1, true, 5, 21},
      {"entering 22 from above offers the weak heal again", 33, -11, true, 5, 22},
      {"entering 33 from above offers the strong heal again", 34, -1, true, 6, 33},
      {"sinking to 1 hides it", 22, -21, false, 5, 1},
      {"a step on at 34 stays on 34", 34, 1, true, 6, 34},
      {"two steps on at 34 stay on 34", 34, 2, true, 6, 34},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    offer(row.from);
    if (row.stepsOn >= 0) {
      stepOn(stamina(), row.stepsOn);
    } else {
      stepBack(stamina(), -row.stepsOn);
    }
    EXPECT_EQ(stamina().frame(), row.restsOn);
    EXPECT_EQ(heal().visible(), row.shown);
    EXPECT_EQ(heal().frame(), row.healFrame);
    EXPECT_FALSE(heal().playing());
  }
}

TEST_F(PlayerBars, HealSpendsTheStaminaSendsTheArmourAndGivesLifeBack) {
  struct Row {
    const char* facing;
    int stamina;
    int lifeBefore;
    Log sent;
    int lifeAfter;
    int staminaAfter;
  };
  const std::vector<Row> rows{
      {"0", 22, 7, {"RightArmour"}, 2, 1},  {"1", 22, 16, {"LeftArmour"}, 11, 1},
      {"0", 33, 7, {"RightArmour"}, 1, 1},  // six frames back, not ten
      {"1", 34, 13, {"LeftArmour"}, 3, 1},  {"0", 22, 1, {"RightArmour"}, 1, 1},  // at full life
      {"walkshotLeft", 33, 10, {}, 10, 33},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.facing) + " stamina " + std::to_string(row.stamina) + " life " +
                 std::to_string(row.lifeBefore));
    offer(row.stamina);
    life().gotoAndStop(row.lifeBefore);
    world.hold("RightLeft", row.facing);
    world.fighter().gotoAndStop(1);
    world.takeLog();
    const ClipRef target = heal().child(heal().frame() == 5 ? "selectBTN1" : "selectBTN2");
    world.tap(target);
    EXPECT_EQ(world.takeLog(), row.sent);
    EXPECT_EQ(life().frame(), row.lifeAfter);
    EXPECT_EQ(stamina().frame(), row.staminaAfter);
    EXPECT_EQ(heal().visible(), row.staminaAfter != 1);
  }
}

// While the knock-out runs the heal does nothing: the stamina stays, no armour is sent, the life
// bar stays on its knock-out frame.
TEST_F(PlayerBars, HealDoesNothingWhileTheKnockOutRuns) {
  for (const char* knockOut : {"RightKO", "LeftKO"}) {
    SCOPED_TRACE(knockOut);
    offer(33);
    life().gotoAndStop(18);
    world.fighter().gotoAndPlay(knockOut);
    world.fighter().gotoAndStop(world.fighter().frame() + 1);  // a later frame of its run
    world.takeLog();
    world.tap(heal().child("selectBTN2"));
    EXPECT_EQ(world.takeLog(), Log{});
    EXPECT_EQ(life().frame(), 18);
    EXPECT_EQ(stamina().frame(), 33);
  }
}

TEST_F(PlayerBars, HealButtonIsHiddenAgainOnTheNextRun) {
  offer(33);
  ASSERT_TRUE(heal().visible());
  world.root().gotoAndPlay("MainMenu");
  world.enter();
  EXPECT_FALSE(heal().visible());
  EXPECT_EQ(stamina().frame(), 1);
  EXPECT_EQ(life().frame(), 1);
}

}  // namespace
}  // namespace brawler_test
