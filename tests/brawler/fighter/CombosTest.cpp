// The strike clips' combo windows: the words that presses wrote before a window, and the move
// the window chains to, on the side `ComboRightLeft` names.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/brawler/fighter/FighterWorld.h"

namespace fightertest {
namespace {

using Words = std::vector<std::pair<const char*, const char*>>;

struct ComboCase {
  const char* name;
  const char* move;  // sent from the stance
  Words words;       // written after the move's set-up, as presses would
  int ticks;         // to the window frame
  const char* next;  // the state the fighter is in after the window
  double dx;         // of the wrapper, turning shift and forward steps included
};

void PrintTo(const ComboCase& combo, std::ostream* os) {
  *os << combo.name;
}

// Every strike but kick 1 and punch 1 steps 5 px forward at its set-up.
const ComboCase kCombos[] = {
    {"PunchThenKick", "RightPunch1", {{"RightKicks", "Punch1Kick"}}, 13, "RightPunch1Kick", 5},
    {"KickThenPunch", "RightKick1", {{"punchAction", "punch7RoundH"}}, 16, "RightRHPunch", 5},
    {"GunBeatsPunchInPunch1",
     "RightPunch1",
     {{"punchAction", "punch2"}, {"gunShot", "shot3"}},
     13,
     "RightShot1",
     0},
    {"GunBeatsKickInPunch2",
     "RightPunch2",
     {{"RightKicks", "Punch2Kick"}, {"gunShot", "shot3"}},
     9,
     "RightShot1",
     5},
    {"KickBeatsPunchInPunch3",
     "RightPunch3",
     {{"punchAction", "punch4"}, {"RightKicks", "Punch3Kick"}},
     10,
     "RightPunch3Kick",
     10},
    {"KickBeatsGunAndPunchInRoundhouseKick",
     "RightKick1",
     {{"punchAction", "punch7RoundH"}, {"gunShot", "shot3"}, {"RightKicks", "Kick2"}},
     16,
     "RightKick2",
     5},
    {"GunBeatsPunchInRoundhouseKick",
     "RightKick1",
     {{"punchAction", "punch7RoundH"}, {"gunShot", "shot3"}},
     16,
     "RightShot1",
     0},
    {"SweepKickToKick3", "LeftKick2", {{"RightKicks", "Kick3"}}, 16, "LeftKick3", -10},
    {"SweepKickToSweepShot", "RightKick2", {{"gunShot", "shot5"}}, 16, "RightShot5", 10},
    {"SweepKickToSweepPunch",
     "RightKick2",
     {{"punchAction", "punch6Sweep"}},
     16,
     "RightSWPunch",
     10},
    // Turning kicks shift first (no wall test), then the new move's set-up steps forward.
    {"LeftRoundhouseTurnedRight",
     "LeftKick1",
     {{"ComboRightLeft", "Right"}, {"RightKicks", "Kick2"}},
     16,
     "RightKick2",
     -10},
    {"RightSweepTurnedLeft",
     "RightKick2",
     {{"ComboRightLeft", "Left"}, {"RightKicks", "Kick3"}},
     16,
     "LeftKick3",
     20},
    {"PunchTurnedWithoutShift",
     "RightPunch1",
     {{"ComboRightLeft", "Left"}, {"punchAction", "punch2"}},
     13,
     "LeftPunch2",
     -5},
    {"TurnedKickToShotWithoutShift",
     "LeftKick1",
     {{"ComboRightLeft", "Right"}, {"gunShot", "shot3"}},
     16,
     "RightShot1",
     0},
    {"Punch4PunchPressChainsNothing",
     "RightPunch4",
     {{"punchAction", "punch5"}},
     10,
     "RightPunch4",
     5},
    {"Punch4ToKick4", "RightPunch4", {{"RightKicks", "Punch4Kick"}}, 10, "RightKick4", 10},
    {"RoundhousePunchPunchBeatsKick",
     "RightRHPunch",
     {{"RightKicks", "Kick4"}, {"punchAction", "punch1"}},
     13,
     "RightRHBladePunch",
     10},
    {"LeftBladePunchLabel",
     "LeftRHPunch",
     {{"punchAction", "punch1"}},
     13,
     "LefttRHBladePunch",
     -10},
    {"RoundhousePunchToSweepKick", "RightRHPunch", {{"RightKicks", "Kick4"}}, 13, "RightKick2", 10},
    {"SweepPunchToSideKick", "RightSWPunch", {{"RightKicks", "Kick5"}}, 9, "RightKick5", 10},
    {"RightSideKickWindowOn25", "RightKick5", {{"gunShot", "shot3"}}, 24, "RightShot1", 5},
    {"LeftSideKickWindowOn24", "LeftKick5", {{"gunShot", "shot3"}}, 23, "LeftShot1", -5},
    {"NoSideChainsNothing",
     "RightPunch1",
     {{"ComboRightLeft", "Up"}, {"punchAction", "punch2"}},
     13,
     "RightPunch1",
     0},
};

class Combo : public testing::TestWithParam<ComboCase> {};

TEST_P(Combo, WindowChainsTheFirstTestThatHolds) {
  const ComboCase& combo = GetParam();
  FighterWorld world;
  // A left move starts from the left stance, which names the left side.
  if (std::string(combo.move).starts_with("Left")) {
    world.send("LeftStance1");
    world.tick(5);
  }
  world.send(combo.move);
  for (const auto& [field, word] : combo.words) world.hold(field, word);
  world.tick(combo.ticks - 1);
  EXPECT_EQ(world.fighterLabel(), combo.move) << "one tick before the window";
  world.tick();
  EXPECT_EQ(world.fighterLabel(), combo.next);
  EXPECT_EQ(world.player().x() - kPlayerStartX, combo.dx);
  EXPECT_EQ(world.warnings, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Strikes, Combo, testing::ValuesIn(kCombos),
                         [](const testing::TestParamInfo<ComboCase>& info) {
                           return std::string(info.param.name);
                         });

// One tap during each punch advances the chain by exactly one punch: each window that chains a
// punch moves the punch button one state on.
TEST(Strikes, PunchChainNeedsOneTapPerPunch) {
  FighterWorld world;
  world.tapPunch();
  EXPECT_EQ(world.fighterLabel(), "RightPunch1");
  world.tick(5);
  world.tapPunch();
  world.tick(8);
  EXPECT_EQ(world.fighterLabel(), "RightPunch2");
  EXPECT_EQ(world.panel("xButton").label(), "punch3");
  world.tapPunch();
  world.tick(9);
  EXPECT_EQ(world.fighterLabel(), "RightPunch3");
  EXPECT_EQ(world.panel("xButton").label(), "punch4");
  world.tapPunch();
  world.tick(10);
  EXPECT_EQ(world.fighterLabel(), "RightPunch4");
  EXPECT_EQ(world.panel("xButton").label(), "punch5");
  world.tapPunch();  // "punch5": no window reads it
  world.tick(10);
  EXPECT_EQ(world.fighterLabel(), "RightPunch4");
  world.tick();
  EXPECT_EQ(world.panel("xButton").label(), "punch1");
  world.tick(7);
  EXPECT_EQ(world.fighterLabel(), "RightStance1");
  EXPECT_EQ(world.held("totalPunch"), "4");
  EXPECT_EQ(world.held("punchAction"), "0");
}

// A punch that passes its window puts the punch button back on "punch1" a frame later; the tap
// then sends "RightPunch1" while the fighter rests on that label: it plays on to the run's last
// frame, which steps forward, and the clip goes on to its end.
TEST(Strikes, TapAfterTheWindowIsLost) {
  FighterWorld world;
  world.tapPunch();
  world.tick(13);
  EXPECT_EQ(world.panel("xButton").label(), "punch2");
  world.tick();
  EXPECT_EQ(world.panel("xButton").label(), "punch1");
  world.tapPunch();
  world.tick(4);
  EXPECT_EQ(world.fighterFrame(), 151);
  EXPECT_FALSE(world.fighter().playing());
  EXPECT_EQ(world.player().x(), kPlayerStartX + 5);
  world.tick(7);
  EXPECT_EQ(world.fighterLabel(), "RightStance1");
  EXPECT_EQ(world.held("totalPunch"), "1");
}

TEST(Strikes, KickPressAfterTheWindowIsLost) {
  FighterWorld world;
  world.send("RightKick1");
  world.tick(17);
  world.hold("RightKicks", "Kick2");
  world.tick(2);
  EXPECT_EQ(world.fighterLabel(), "RightStance1");
  EXPECT_EQ(world.held("RightKicks"), "0");
}

TEST(Strikes, HitLabelOnTheHitFrame) {
  FighterWorld world;
  world.send("RightKick3");
  world.tick(13);
  EXPECT_EQ(world.fighter().child("HitControl").frame(), 5);
  world.tick();
  EXPECT_EQ(world.fighter().child("HitControl").label(), "runFLYKICKHIT");
  EXPECT_EQ(world.held("totalKick"), "1");  // kick 3 counts on its frame 11
}

// "shot3", tapped during the sweep punch, stays for the side kick's window after it.
TEST(Strikes, GunWordOfTheSweepPunchWaitsForTheSideKick) {
  FighterWorld world;
  world.send("RightSWPunch");
  world.hold("gunShot", "shot3");
  world.hold("RightKicks", "Kick5");
  world.tick(9);
  EXPECT_EQ(world.fighterLabel(), "RightKick5");
  EXPECT_EQ(world.held("gunShot"), "shot3");
  world.tick(23);
  EXPECT_EQ(world.fighterLabel(), "RightKick5");
  world.tick();
  EXPECT_EQ(world.fighterLabel(), "RightShot1");
}

// The turning shift makes no wall test: a left roundhouse kick standing at the left wall is
// shifted 15 px further left, then the right sweep kick steps 5 px forward.
TEST(Strikes, TurningShiftGoesIntoTheWall) {
  FighterWorld world;
  world.player().setX(30);
  world.send("LeftKick1");
  world.hold("ComboRightLeft", "Right");
  world.hold("RightKicks", "Kick2");
  world.tick(16);
  EXPECT_EQ(world.fighterLabel(), "RightKick2");
  EXPECT_EQ(world.player().x(), 30 - 15 + 5);
}

}  // namespace
}  // namespace fightertest
