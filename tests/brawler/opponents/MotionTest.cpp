// The motion controllers: the pace of the runs and step-backs, their wall stops, the knock-back
// nudges and the hop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/brawler/opponents/OpponentsHarness.h"

namespace {

using opponentstest::ClipRef;
using opponentstest::Harness;

struct Mover {
  const char* stageSlot;
  int stageFrame;
};
constexpr Mover kAiPlayer4{"AiPlayer4", 7};
constexpr Mover kAiPlayer1{"AiPlayer1", 9};

// A quiet opponent with the player far to its left, so no run arrives.
ClipRef quietOpponent(Harness& game, const Mover& mover, double x) {
  game.player().setX(-2000);
  ClipRef opponent = game.fight(mover.stageFrame, mover.stageSlot);
  game.quiet(opponent);
  game.tick(5);  // every controller has wound down to its idle frame
  opponent.setX(x);
  return opponent;
}

std::vector<double> movesOver(Harness& game, ClipRef opponent, ClipRef controller, int ticks) {
  std::vector<double> moves;
  double x = opponent.x();
  controller.gotoAndPlay(6);
  for (int tick = 0; tick < ticks; ++tick) {
    if (tick > 0) game.tick();
    moves.push_back(opponent.x() - x);
    x = opponent.x();
  }
  return moves;
}

struct PaceCase {
  const char* controller;
  std::vector<double> moves;
};

TEST(Loops, TakeFourStepsInEveryThreeTicks) {
  for (const PaceCase& c : {PaceCase{"RunLeftControl", {-3, -3, -3, -6, -3, -3, -6}},
                            PaceCase{"LeftStepBack", {2, 2, 2, 4, 2, 2, 4}},
                            PaceCase{"RightStepBack", {-2, -2, -2, -4, -2, -2, -4}}}) {
    Harness game;
    ClipRef opponent = quietOpponent(game, kAiPlayer4, 400);
    EXPECT_EQ(movesOver(game, opponent, opponent.child(c.controller), 7), c.moves) << c.controller;
  }
  Harness game;
  ClipRef opponent = quietOpponent(game, kAiPlayer4, 400);
  game.player().setX(3000);
  EXPECT_EQ(movesOver(game, opponent, opponent.child("RunRightControl"), 7),
            (std::vector<double>{3, 3, 3, 6, 3, 3, 6}));
}

struct WallCase {
  const Mover* mover;
  const char* controller;
  double startX;  // a few steps short of the wall
};

class WallStop : public ::testing::TestWithParam<WallCase> {};

// At the wall a loop stops without moving the opponent and winds down to rest four ticks later;
// started again while touching, it stops again at once.
TEST_P(WallStop, StopsWithoutMovingAndWindsDown) {
  const WallCase& c = GetParam();
  Harness game;
  ClipRef opponent = quietOpponent(game, *c.mover, c.startX);
  if (std::string_view(c.controller) == "RunRightControl") game.player().setX(3000);
  ClipRef controller = opponent.child(c.controller);
  controller.gotoAndPlay(6);
  int contact = -1;
  double x = opponent.x();
  for (int tick = 1; tick < 30 && contact < 0; ++tick) {
    game.tick();
    if (controller.frame() < 5 || !controller.playing()) contact = tick;
    if (contact < 0) x = opponent.x();
  }
  ASSERT_GT(contact, 0) << c.controller << " never met its wall";
  EXPECT_EQ(opponent.x(), x) << "moved on the tick of contact";
  game.tick(3);
  EXPECT_EQ(controller.frame(), 4);
  game.tick();
  EXPECT_EQ(controller.frame(), 5);
  EXPECT_FALSE(controller.playing());
  EXPECT_EQ(opponent.x(), x);
  controller.gotoAndPlay(6);
  EXPECT_EQ(opponent.x(), x);
  EXPECT_EQ(controller.frame(), 1);
  EXPECT_TRUE(game.warnings.empty());
}

// The whole opponent reaches 88 px left of its x (its life bar) and 97 px right (its parked
// attack zone); the walls' inner edges stand at 24 and 780.
INSTANTIATE_TEST_SUITE_P(BothOpponents, WallStop,
                         ::testing::Values(WallCase{&kAiPlayer4, "RunLeftControl", 130},
                                           WallCase{&kAiPlayer4, "RunRightControl", 670},
                                           WallCase{&kAiPlayer4, "LeftStepBack", 670},
                                           WallCase{&kAiPlayer4, "RightStepBack", 130},
                                           WallCase{&kAiPlayer1, "RunLeftControl", 130},
                                           WallCase{&kAiPlayer1, "RunRightControl", 670},
                                           WallCase{&kAiPlayer1, "LeftStepBack", 670},
                                           WallCase{&kAiPlayer1, "RightStepBack", 130}),
                         [](const ::testing::TestParamInfo<WallCase>& info) {
                           return std::string(info.param.mover->stageSlot) + "_" +
                                  info.param.controller;
                         });

// A run that arrives on the tick it meets the wall sends its stance and rests at once.
TEST(WallStop, ArrivalAtTheWallRestsAtOnce) {
  Harness game;
  ClipRef opponent = quietOpponent(game, kAiPlayer4, 110);  // touching the left wall
  game.player().setX(40);
  opponent.gotoAndPlay("AIStanceLeft");
  EXPECT_EQ(opponent.child("runLeft").frame(), 6);
  EXPECT_EQ(opponent.child("RunLeftControl").frame(), 5);
  EXPECT_EQ(opponent.x(), 110);
}

// A bullet in flight is no part of the opponent that meets a wall: a run goes on while the
// opponent's own shot flies into the wall ahead of it.
TEST(WallStop, ABulletInFlightDoesNotStopTheRun) {
  Harness game;
  ClipRef opponent = quietOpponent(game, kAiPlayer4, 300);
  opponent.child("bulletControl").gotoAndPlay("leftBullet");
  game.tick(4);
  ASSERT_TRUE(opponent.child("bulletControl").overlaps(game.find("ButtonControl.LeftWall")));
  EXPECT_EQ(movesOver(game, opponent, opponent.child("RunLeftControl"), 4),
            (std::vector<double>{-3, -3, -3, -6}));
}

// Knock-back: a nudge from the idle frame pushes 10 px away from the player, unless the hurt
// zone would then meet the wall behind; a nudge while winding down only moves the controller.
TEST(KnockBack, PushesTenPixelsUnlessTheHurtZoneMeetsTheWall) {
  struct Case {
    const char* controller;
    double x;
    double expected;
  };
  for (const Case& c :
       {Case{"MoveLeft", 400, 410}, Case{"MoveRight", 400, 390}, Case{"MoveLeft", 740, 740},
        Case{"MoveRight", 65, 65}, Case{"MoveLeft", 735, 745}}) {
    Harness game;
    ClipRef opponent = quietOpponent(game, kAiPlayer4, c.x);
    opponent.child("hitArea1").setY(-174);
    ClipRef controller = opponent.child(c.controller);
    controller.nextFrame();
    EXPECT_EQ(opponent.x(), c.expected) << c.controller << " from " << c.x;
    EXPECT_EQ(controller.frame(), 5);
  }
}

TEST(KnockBack, ANudgeWhileWindingDownMovesNothing) {
  Harness game;
  game.player().setX(-2000);
  ClipRef opponent = game.fight(7, "AiPlayer4");
  game.quiet(opponent);
  ClipRef controller = opponent.child("MoveLeft");
  ASSERT_EQ(controller.frame(), 1);
  const double x = opponent.x();
  std::vector<int> frames;
  for (int nudge = 0; nudge < 5; ++nudge) {
    controller.nextFrame();
    frames.push_back(controller.frame());
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 5}));
  EXPECT_EQ(opponent.x(), x + 10);
  game.tick(3);
  EXPECT_EQ(controller.frame(), 5);
}

// The hop rises 8 px on each of its first four ticks and comes down on the next four.
TEST(Hop, RisesAndLandsOnTheGroundLine) {
  Harness game;
  ClipRef opponent = quietOpponent(game, kAiPlayer4, 400);
  ASSERT_EQ(opponent.y(), 173);
  ClipRef hop = opponent.child("AiDropFall");
  std::vector<double> heights;
  hop.gotoAndPlay(6);
  for (int tick = 0; tick < 8; ++tick) {
    if (tick > 0) game.tick();
    heights.push_back(opponent.y());
  }
  EXPECT_EQ(heights, (std::vector<double>{165, 157, 149, 141, 149, 157, 165, 173}));
  EXPECT_EQ(hop.frame(), 5);
  EXPECT_FALSE(hop.playing());
}

// A hop that cuts another short starts from the ground line again, so it lands there.
TEST(Hop, AHopStartedInTheAirLandsOnTheGround) {
  Harness game;
  ClipRef opponent = quietOpponent(game, kAiPlayer4, 400);
  ClipRef hop = opponent.child("AiDropFall");
  hop.gotoAndPlay(6);
  game.tick(3);
  ASSERT_EQ(opponent.y(), 141);
  hop.gotoAndPlay(6);
  EXPECT_EQ(opponent.y(), 165);
  game.tick(7);
  EXPECT_EQ(opponent.y(), 173);
  EXPECT_EQ(hop.frame(), 5);
}

}  // namespace
