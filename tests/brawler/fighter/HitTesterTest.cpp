// The player's hit tester against empty opponent slots and against opponent doubles.
//
// Geometry (root coordinates): the fighter stands at x 200 with its feet at y 204.35; an
// opponent's hurt zone reaches 25 px each side of its x. The attack box, 40 px wide, starts at
// the state's x (35.2 kicks, -56 kicks facing left, 8 punches); the bullet's line of fire runs
// from 40 to 420 px ahead of the fighter.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/brawler/fighter/FighterWorld.h"

namespace fightertest {
namespace {

using Lines = std::vector<std::string>;

ClipRef hitTester(FighterWorld& world) {
  return world.fighter().child("HitControl");
}

struct HitCase {
  const char* name;
  const char* label;
  const char* facing;  // `RightLeft`
  const char* walkShot;
  double attackBoxX;
  const char* bullet;  // the flight sent to `bulletControl` first, if any
  StageFrame slots;
  double opponentX;  // every opponent shown
  int ticks;         // after the label
  Lines expected;
  double expectedX;  // of `AiPlayer1` (or `AiPlayer4` when alone)
};

void PrintTo(const HitCase& hit, std::ostream* os) {
  *os << hit.name;
}

const HitCase kHits[] = {
    {"EmptySlotsSendNothing", "faceHIT", "0", "0", 35.2, nullptr, kNoOpponent, 290, 0, {}, 0},
    {"FaceFacingRightSendsTheLeftReaction",
     "faceHIT",
     "0",
     "0",
     35.2,
     nullptr,
     kSlot1Only,
     290,
     0,
     {"AiPlayer1 aiFaceHITLeft x290"},
     290},
    {"EmptyFacingCountsAsRight",
     "faceHIT",
     "",
     "0",
     35.2,
     nullptr,
     kSlot1Only,
     290,
     0,
     {"AiPlayer1 aiFaceHITLeft x290"},
     290},
    {"FaceFacingLeftSendsTheRightReaction",
     "faceHIT",
     "1",
     "0",
     -56,
     nullptr,
     kSlot1Only,
     160,
     0,
     {"AiPlayer1 aiFaceHITRight x160"},
     160},
    {"NoTouchSendsNothing", "faceHIT", "0", "0", 8, nullptr, kSlot1Only, 290, 0, {}, 290},
    {"BothOpponentsSlotOneFirst",
     "bodyHIT",
     "0",
     "0",
     8,
     nullptr,
     kBothSlots,
     250,
     0,
     {"AiPlayer1 aiBodyHITLeft x250", "AiPlayer4 aiBodyHITLeft x250"},
     250},
    {"SlotFourAlone",
     "sweepKICKHIT",
     "1",
     "0",
     -56,
     nullptr,
     kSlot4Only,
     160,
     0,
     {"AiPlayer4 aiFallRight2 x160"},
     160},
    {"PlainFall",
     "runFLYKICKHIT",
     "0",
     "0",
     35.2,
     nullptr,
     kSlot1Only,
     290,
     0,
     {"AiPlayer1 aiFallLeft x290"},
     290},
    {"SecondPlainFall",
     "flyKICKHIT",
     "1",
     "0",
     -56,
     nullptr,
     kSlot1Only,
     160,
     0,
     {"AiPlayer1 aiFallRight x160"},
     160},
    {"UppercutPushesFacingLeft",
     "upperCUTHIT",
     "1",
     "0",
     -56,
     nullptr,
     kSlot1Only,
     160,
     0,
     {"AiPlayer1 aiFallRight x160"},
     145},
    {"UppercutPushesFacingRight",
     "upperCUTHIT",
     "0",
     "0",
     35.2,
     nullptr,
     kSlot1Only,
     290,
     0,
     {"AiPlayer1 aiFallLeft x290"},
     305},
    {"WalkingShotWordSendsNoStrike",
     "upperCUTHIT",
     "walkshotRight",
     "1",
     35.2,
     nullptr,
     kSlot1Only,
     290,
     0,
     {},
     290},
    {"ShotWaitsTwoTicks", "shotHIT", "0", "0", 0, "rightBullet", kSlot1Only, 350, 1, {}, 350},
    {"ShotAfterTwoTicks",
     "shotHIT",
     "0",
     "0",
     0,
     "rightBullet",
     kSlot1Only,
     350,
     2,
     {"AiPlayer1 aiShotHITLeft x350"},
     350},
    {"ShotFacingLeft",
     "shotHIT",
     "1",
     "0",
     0,
     "leftBullet",
     kSlot1Only,
     60,
     2,
     {"AiPlayer1 aiShotHITRight x60"},
     60},
    // During the walking shot only its own step acts: by `walkShot`, with a 5 px push.
    {"WalkingShotRight",
     "shotHIT",
     "walkshotRight",
     "1",
     0,
     "rightBullet",
     kSlot1Only,
     350,
     2,
     {"AiPlayer1 aiShotHITLeft x350"},
     355},
    {"WalkingShotLeft",
     "shotHIT",
     "walkshotLeft",
     "2",
     0,
     "leftBullet",
     kSlot1Only,
     60,
     2,
     {"AiPlayer1 aiShotHITRight x60"},
     55},
    // After the walking shot, before the stance, both steps act on the same side: the second
    // send finds the opponent on the label's frame, so only its push counts.
    {"WalkingShotEndedSameSide",
     "shotHIT",
     "0",
     "1",
     0,
     "rightBullet",
     kSlot1Only,
     350,
     2,
     {"AiPlayer1 aiShotHITLeft x350"},
     355},
    // Turned after the walking shot: the step by `walkShot` would send the other side's reaction.
    {"WalkingShotTurnedLeftSkipsItsStep",
     "shotHIT",
     "1",
     "1",
     0,
     "leftBullet",
     kSlot1Only,
     60,
     2,
     {"AiPlayer1 aiShotHITRight x60"},
     60},
    {"WalkingShotTurnedRightSkipsItsStep",
     "shotHIT",
     "0",
     "2",
     0,
     "rightBullet",
     kSlot1Only,
     350,
     2,
     {"AiPlayer1 aiShotHITLeft x350"},
     350},
};

class HitTest : public testing::TestWithParam<HitCase> {};

TEST_P(HitTest, SendsTheReactionsItShould) {
  const HitCase& hit = GetParam();
  FighterWorld world;
  world.showSlots(hit.slots);
  for (const char* slot : {"AiPlayer1", "AiPlayer4"}) {
    if (ClipRef opponent = world.slot(slot)) opponent.setX(hit.opponentX);
  }
  world.hold("RightLeft", hit.facing);
  world.hold("walkShot", hit.walkShot);
  world.fighter().child("hitBox").setX(hit.attackBoxX);
  if (hit.bullet != nullptr) world.fighter().child("bulletControl").gotoAndPlay(hit.bullet);
  hitTester(world).gotoAndPlay(hit.label);
  world.tick(hit.ticks);
  EXPECT_EQ(world.takeTrace(), hit.expected);
  const ClipRef shown = world.slot("AiPlayer1") ? world.slot("AiPlayer1") : world.slot("AiPlayer4");
  if (shown) {
    EXPECT_EQ(shown.x(), hit.expectedX);
  }
  const bool tested = std::string(hit.label) != "shotHIT" || hit.ticks >= 2;
  if (tested) {
    EXPECT_EQ(world.fighter().child("hitBox").y(), 0) << "every test arms it";
  }
  EXPECT_EQ(world.warnings, Lines{});
}

INSTANTIATE_TEST_SUITE_P(HitTester, HitTest, testing::ValuesIn(kHits),
                         [](const testing::TestParamInfo<HitCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(HitTester, BodyBlockParksTheAttackBoxOnItsLastFrame) {
  FighterWorld world;
  world.fighter().child("hitBox").setX(8);
  hitTester(world).gotoAndPlay("bodyHIT");
  world.tick(3);
  EXPECT_EQ(world.fighter().child("hitBox").y(), 0);
  world.tick();
  EXPECT_EQ(world.fighter().child("hitBox").x(), 0);
  EXPECT_EQ(world.fighter().child("hitBox").y(), 354.4);
}

TEST(HitTester, BodyBlockLeftEarlyLeavesTheAttackBoxArmed) {
  FighterWorld world;
  world.fighter().child("hitBox").setX(8);
  hitTester(world).gotoAndPlay("bodyHIT");
  world.tick(3);
  hitTester(world).gotoAndPlay("faceHIT");
  world.tick(10);
  EXPECT_EQ(world.fighter().child("hitBox").x(), 8);
  EXPECT_EQ(world.fighter().child("hitBox").y(), 0);
}

// The counter zone against an opponent's attack box, on four ticks in a row; the attack box is
// not armed.
TEST(HitTester, CounterSendsOnEachOfItsFourTestTicks) {
  FighterWorld world;
  world.showSlots(kSlot1Only);
  const ClipRef opponent = world.slot("AiPlayer1");
  opponent.setX(230);
  opponent.child("hitBox").setY(0);
  world.fighter().child("hitArea2Counter").setY(-39);
  hitTester(world).gotoAndPlay("counterAttack");
  world.tick(5);
  EXPECT_EQ(world.takeTrace(), Lines(4, "AiPlayer1 aiCounterLeft x230"));
  EXPECT_EQ(world.fighter().child("hitBox").y(), 354.4);
}

TEST(HitTester, HidesTheControllersAndZonesAtItsStart) {
  FighterWorld world;
  for (const char* child : {"HitControl", "RunLeftControl", "DashLefttControl2", "AttackMove5Right",
                            "hitArea1", "hitArea2Counter", "hitBox", "bulletControl"}) {
    EXPECT_FALSE(world.fighter().child(child).visible()) << child;
  }
  EXPECT_TRUE(world.fighter().child("counterBlock").visible());
}

}  // namespace
}  // namespace fightertest
