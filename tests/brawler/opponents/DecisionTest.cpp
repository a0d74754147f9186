// The decision layer: the deciders' strict bounds on both facings, the action draw and its
// repeats, the walk up to the player.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "tests/brawler/opponents/OpponentsHarness.h"

namespace {

using opponentstest::ClipRef;
using opponentstest::Harness;

enum class Facing { Left, Right };
enum class Outcome { Nothing, Walk, Turn };

constexpr double kLeftArrival = 100;
constexpr double kRightArrival = -40;

// AiPlayer4 standing in its stance of `facing`, having arrived at once on entering it.
ClipRef standingOpponent(Harness& game, Facing facing) {
  game.player().setX(opponentstest::kOpponentStartX - kLeftArrival);
  ClipRef opponent = game.fight(7, "AiPlayer4");
  if (facing == Facing::Right) {
    game.player().setX(opponent.x() - kRightArrival);
    opponent.gotoAndPlay("AIStanceRight");
  }
  return opponent;
}

// A turn changes the stance section; a walk starts the run, whose first step moves the
// opponent at once (a right run from d -31 arrives on that step).
Outcome outcomeOf(ClipRef opponent, Facing facing, double xBefore) {
  const bool right = opponent.frame() >= 46 && opponent.frame() <= 50;
  if ((facing == Facing::Left) == right) return Outcome::Turn;
  return opponent.x() != xBefore ? Outcome::Walk : Outcome::Nothing;
}

struct DeciderCase {
  Facing facing;
  double d;
  Outcome expected;
};

class DeciderBounds : public ::testing::TestWithParam<DeciderCase> {};

// "d100", "dMinus30": the distance of the case.
std::string distanceName(const ::testing::TestParamInfo<DeciderCase>& info) {
  const int d = static_cast<int>(info.param.d);
  return std::string(d < 0 ? "dMinus" : "d").append(std::to_string(d < 0 ? -d : d));
}

TEST_P(DeciderBounds, DecidesTwoTicksAfterItsStartByStrictBounds) {
  const DeciderCase& c = GetParam();
  Harness game;
  ClipRef opponent = standingOpponent(game, c.facing);
  opponent.setX(game.player().x() + c.d);
  const double x = opponent.x();
  opponent.child(c.facing == Facing::Left ? "DirectionLeftControl" : "DirectionRightControl")
      .gotoAndPlay(6);
  game.tick();
  EXPECT_EQ(outcomeOf(opponent, c.facing, x), Outcome::Nothing) << "decided a tick early";
  game.tick();
  EXPECT_EQ(outcomeOf(opponent, c.facing, x), c.expected) << "d = " << c.d;
  EXPECT_TRUE(game.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(LeftFacing, DeciderBounds,
                         ::testing::Values(DeciderCase{Facing::Left, 100, Outcome::Nothing},
                                           DeciderCase{Facing::Left, 101, Outcome::Walk},
                                           DeciderCase{Facing::Left, 999, Outcome::Walk},
                                           DeciderCase{Facing::Left, 1000, Outcome::Nothing},
                                           DeciderCase{Facing::Left, 0, Outcome::Nothing},
                                           DeciderCase{Facing::Left, -30, Outcome::Nothing},
                                           DeciderCase{Facing::Left, -31, Outcome::Turn},
                                           DeciderCase{Facing::Left, -999, Outcome::Turn},
                                           DeciderCase{Facing::Left, -1000, Outcome::Nothing}),
                         distanceName);

INSTANTIATE_TEST_SUITE_P(RightFacing, DeciderBounds,
                         ::testing::Values(DeciderCase{Facing::Right, -30, Outcome::Nothing},
                                           DeciderCase{Facing::Right, -31, Outcome::Walk},
                                           DeciderCase{Facing::Right, -999, Outcome::Walk},
                                           DeciderCase{Facing::Right, -1000, Outcome::Nothing},
                                           DeciderCase{Facing::Right, 0, Outcome::Nothing},
                                           DeciderCase{Facing::Right, 1, Outcome::Turn},
                                           DeciderCase{Facing::Right, 999, Outcome::Turn},
                                           DeciderCase{Facing::Right, 1000, Outcome::Nothing}),
                         distanceName);

// The first action after arrival is the bite on chooser frame 1; its last frame, 22 ticks
// later, starts the decider and draws the next frame.
constexpr int kBiteEnd = 22;
constexpr int kBiteTestFrame = 13;

ClipRef chooserOf(ClipRef opponent) {
  return opponent.child("runLeft").child("ActionChooser");
}

// What each of the left chooser's nine frames shows: bites on 1 to 3, stands on 4 to 6, step
// back and shoot on 7 to 9.
constexpr std::array<const char*, 9> kLeftChoices{
    "AI_BiteLeft_679",     "AI_BiteLeft_679",     "AI_BiteLeft_679",
    "AI_StanceLeft_677",   "AI_StanceLeft_677",   "AI_StanceLeft_677",
    "AI_StepBackLeft_680", "AI_StepBackLeft_680", "AI_StepBackLeft_680",
};

struct DrawCase {
  double r;
  int frame;
};

class ActionDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(ActionDraw, RestsOnTheWholePartOfTenR) {
  Harness game;
  ClipRef opponent = standingOpponent(game, Facing::Left);
  ClipRef chooser = chooserOf(opponent);
  ASSERT_EQ(chooser.frame(), 1);
  // A player in reach keeps the opponent acting in place.
  opponent.setX(game.player().x() + 50);
  game.queueRandom(GetParam().r);
  game.tick(kBiteEnd);
  EXPECT_EQ(chooser.frame(), GetParam().frame) << "r = " << GetParam().r;
  EXPECT_FALSE(chooser.playing());
  ASSERT_EQ(chooser.childCount(), 1U);
  EXPECT_EQ(chooser.childAt(0).clipClass()->name,
            kLeftChoices.at(static_cast<std::size_t>(chooser.frame()) - 1));
}

INSTANTIATE_TEST_SUITE_P(Draws, ActionDraw,
                         ::testing::Values(DrawCase{0.0, 1}, DrawCase{0.09, 1}, DrawCase{0.1, 1},
                                           DrawCase{0.19, 1}, DrawCase{0.2, 2}, DrawCase{0.45, 4},
                                           DrawCase{0.7, 7}, DrawCase{0.9, 9}, DrawCase{0.999, 9}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) {
                           return std::string("r").append(
                               std::to_string(std::lround(info.param.r * 1000)));
                         });

// Drawn again, the bite plays once more from its first frame: its bite test comes 13 frames
// after its wrap, a tick later than a freshly drawn bite's.
TEST(ActionDraw, ARepeatedDrawReplaysTheSameAction) {
  for (const auto& [r, biteTick] :
       {std::pair{0.0, kBiteEnd + kBiteTestFrame}, std::pair{0.2, kBiteEnd + kBiteTestFrame - 1}}) {
    Harness game;
    ClipRef opponent = standingOpponent(game, Facing::Left);
    opponent.setX(game.player().x() + 50);
    const ClipRef firstBite = chooserOf(opponent).childAt(0);
    game.queueRandom(r);
    game.tick(kBiteEnd);
    EXPECT_EQ(chooserOf(opponent).childAt(0) == firstBite, r == 0.0);
    ClipRef hitMaster = opponent.child("HitControl");
    game.tick(biteTick - kBiteEnd - 1);
    EXPECT_EQ(hitMaster.frame(), 10) << "r = " << r;
    game.tick();
    EXPECT_EQ(hitMaster.frame(), 6) << "r = " << r;
  }
}

// The walk: started on each stance entry, the run stops short of the player by its arrival rule.
struct ArrivalCase {
  double d;
  double end;
  double lastMove;
};

TEST(Walk, ArrivesShortOfThePlayer) {
  for (const ArrivalCase& c : {ArrivalCase{203, 92, 6}, ArrivalCase{200, 95, 3}}) {
    Harness game;
    game.player().setX(opponentstest::kOpponentStartX - c.d);
    ClipRef opponent = game.fight(7, "AiPlayer4");
    ClipRef movie = opponent.child("runLeft");
    double before = opponent.x();
    int ticks = 0;
    while (movie.frame() < 6 && ticks++ < 200) {
      before = opponent.x();
      game.tick();
    }
    EXPECT_EQ(opponent.x() - game.player().x(), c.end) << "from d = " << c.d;
    EXPECT_EQ(before - opponent.x(), c.lastMove) << "from d = " << c.d;
    EXPECT_EQ(opponent.child("RunLeftControl").frame(), 5);
  }
}

TEST(Walk, ARightRunFromItsArrivalBoundTakesOneStep) {
  Harness game;
  ClipRef opponent = standingOpponent(game, Facing::Left);
  game.player().setX(opponent.x() + 40);
  const double x = opponent.x();
  opponent.gotoAndPlay("AIStanceRight");
  EXPECT_EQ(opponent.x(), x + 3);
  EXPECT_EQ(opponent.child("runRight").frame(), 6);
  EXPECT_EQ(opponent.child("RunRightControl").frame(), 5);
}

}  // namespace
