// The motion controllers: their step programmes, wall stops and nudges.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "tests/brawler/fighter/FighterWorld.h"

namespace fightertest {
namespace {

struct Sample {
  int ticks;  // since the start
  double dx;
  double dy;
};

struct MotionCase {
  const char* name;
  const char* controller;
  double startX;
  std::vector<Sample> samples;
  int restsAfter;  // ticks after which it rests on its idle frame, on its starting height;
                   // 0: it loops
};

void PrintTo(const MotionCase& motion, std::ostream* os) {
  *os << motion.name;
}

const MotionCase kMotions[] = {
    // Four steps in every three ticks: frame 9's go-to runs frame 6 in the same tick.
    {"RunRight", "RunRightControl", 100, {{1, 5, 0}, {4, 25, 0}, {7, 45, 0}, {10, 65, 0}}, 0},
    {"RunLeft", "RunLeftControl", 300, {{1, -5, 0}, {4, -25, 0}, {7, -45, 0}}, 0},
    {"WalkRight", "WalkRightControl", 100, {{1, 3, 0}, {4, 13, 0}, {7, 23, 0}}, 0},
    {"StealthWalkLeft", "WalkLeftControl2", 300, {{1, -3, 0}, {4, -13, 0}, {7, -23, 0}}, 0},
    {"DashRight",
     "DashRightControl",
     100,
     {{14, 126, 0}, {15, 136, -2}, {20, 179, -12}, {23, 197, 0}},
     24},
    {"DashLeft", "DashLefttControl", 300, {{15, -136, -2}, {23, -197, 0}}, 24},
    {"ShortDash", "DashRightControl2", 100, {{14, 126, 0}}, 15},
    {"ShortDashLeft", "DashLefttControl2", 300, {{14, -126, 0}}, 15},
    {"FlyKickArc", "FlyKickAttackControlRight", 100, {{10, 20, -10}, {14, 28, 0}}, 15},
    {"FlyKickArcLeft", "FlyKickAttackControlLeft", 300, {{10, -20, -10}, {14, -28, 0}}, 15},
    {"JumpArc", "JUMPControl", 100, {{8, 0, -60}, {14, 0, -10}}, 15},
    {"JumpAttackArc", "JUMPKickControl", 100, {{5, 0, -80}, {11, 0, 0}}, 12},
};

class Motion : public testing::TestWithParam<MotionCase> {};

TEST_P(Motion, StepsAsItsProgrammeSays) {
  const MotionCase& motion = GetParam();
  FighterWorld world;
  world.player().setX(motion.startX);
  const double startY = world.player().y();
  const ClipRef controller = world.fighter().child(motion.controller);
  ASSERT_EQ(controller.frame(), 5);
  controller.play();
  int ticks = 0;
  for (const Sample& sample : motion.samples) {
    world.tick(sample.ticks - ticks);
    ticks = sample.ticks;
    EXPECT_EQ(world.player().x() - motion.startX, sample.dx) << "after " << ticks << " ticks";
    EXPECT_EQ(world.player().y() - startY, sample.dy) << "after " << ticks << " ticks";
  }
  if (motion.restsAfter != 0) {
    world.tick(motion.restsAfter - 1 - ticks);
    EXPECT_TRUE(controller.frame() != 5 || controller.playing());
    world.tick();
    EXPECT_EQ(controller.frame(), 5);
    EXPECT_FALSE(controller.playing());
    EXPECT_EQ(world.player().y(), startY);
  }
  EXPECT_EQ(world.warnings, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Controllers, Motion, testing::ValuesIn(kMotions),
                         [](const testing::TestParamInfo<MotionCase>& info) {
                           return std::string(info.param.name);
                         });

// The fighter's box reaches 40 px right of its x (the parked attack box); the right wall
// begins at 391.25.
TEST(WallStop, RunStopsOnTheFirstFrameThatBeginsInContact) {
  FighterWorld world;
  world.player().setX(340);
  const ClipRef run = world.fighter().child("RunRightControl");
  run.play();
  world.tick(3);
  EXPECT_EQ(world.player().x(), 355);
  world.tick();  // frame 9 meets the wall, and so does frame 6 after its go-to
  EXPECT_EQ(world.player().x(), 355);
  EXPECT_EQ(run.frame(), 1);
  world.tick(3);
  run.play();  // lost: it is still on its way back to rest
  world.tick();
  EXPECT_EQ(run.frame(), 5);
  EXPECT_FALSE(run.playing());
  run.play();  // the fighter still touches the wall
  world.tick();
  EXPECT_EQ(world.player().x(), 355);
  EXPECT_EQ(run.frame(), 1);
}

TEST(WallStop, DashStoppedInItsHopComesDownToItsHeight) {
  FighterWorld world;
  world.player().setX(210);
  const ClipRef dash = world.fighter().child("DashRightControl");
  dash.play();
  world.tick(16);
  EXPECT_EQ(world.player().x(), 356);
  EXPECT_EQ(world.player().y(), 1);
  world.tick();  // frame 22 begins in contact
  EXPECT_EQ(world.player().x(), 356);
  EXPECT_EQ(world.player().y(), 5);
  EXPECT_EQ(dash.frame(), 1);
}

TEST(WallStop, FlyKickArcPassesTheWall) {
  FighterWorld world;
  world.player().setX(360);
  world.fighter().child("FlyKickAttackControlRight").play();
  world.tick(14);
  EXPECT_EQ(world.player().x(), 388);
}

// The bullet box's line of fire reaches 420 px ahead; the run and the dash leave it out.
TEST(WallStop, BulletInFlightDoesNotStopARunOrADash) {
  for (const char* controller : {"RunRightControl", "DashRightControl"}) {
    FighterWorld world;
    world.fighter().child("bulletControl").gotoAndPlay("rightBullet");
    world.fighter().child(controller).play();
    world.tick();
    EXPECT_GT(world.player().x(), kPlayerStartX) << controller;
  }
}

struct NudgeCase {
  const char* controller;
  double x;
  double expectedX;
};

// The hurt zone reaches 25 px each side; the arena lies between 23.25 and 391.25.
TEST(Nudge, StepsFivePixelsUnlessTheHurtZoneThenTouchesTheWall) {
  const NudgeCase cases[] = {
      {"AttackMove5Right", 100, 105}, {"AttackMove5Right", 361, 366},
      {"AttackMove5Right", 362, 362}, {"AttackMove5Left", 100, 95},
      {"AttackMove5Left", 54, 49},    {"AttackMove5Left", 53, 53},
  };
  for (const NudgeCase& nudge : cases) {
    FighterWorld world;
    world.player().setX(nudge.x);
    const ClipRef step = world.fighter().child(nudge.controller);
    step.nextFrame();
    EXPECT_EQ(world.player().x(), nudge.expectedX) << nudge.controller << " from " << nudge.x;
    EXPECT_EQ(step.frame(), 5);
    EXPECT_FALSE(step.playing());
  }
}

}  // namespace
}  // namespace fightertest
