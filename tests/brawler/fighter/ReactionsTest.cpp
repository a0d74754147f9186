// The player's damage, counter-miss and knock-out reactions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/brawler/fighter/FighterWorld.h"

namespace fightertest {
namespace {

using Lines = std::vector<std::string>;

struct ReactionCase {
  const char* label;
  Lines sounds;   // at once
  int lifeFrame;  // four ticks later
  const char* tally;
  int frames;  // the stance follows on the clip's last frame
  const char* stance;
};

void PrintTo(const ReactionCase& reaction, std::ostream* os) {
  *os << reaction.label;
}

const ReactionCase kReactions[] = {
    {"HitBodyRight", {"sound SFXFacePunch"}, 4, "totalHit", 15, "RightStance1"},
    {"HitFaceLeft", {"sound SFXFacePunch"}, 4, "totalHit", 19, "LeftStance1"},
    {"HitZombieRight", {"sound SFXSweep"}, 4, "totalHit", 33, "RightStance1"},
    {"HitCounterLeft", {}, 1, "totalMiss", 35, "LeftStance1"},
};

// The trace's sound lines, without their volumes.
Lines sounds(const Lines& trace) {
  Lines names;
  for (const std::string& line : trace) {
    if (line.starts_with("sound ")) names.push_back(line.substr(0, line.rfind(' ')));
  }
  return names;
}

class Reaction : public testing::TestWithParam<ReactionCase> {};

TEST_P(Reaction, TakesItsDamageOnFrameFiveAndEndsInTheStance) {
  const ReactionCase& reaction = GetParam();
  FighterWorld world;
  world.send(reaction.label);
  EXPECT_EQ(sounds(world.takeTrace()), reaction.sounds);
  world.tick(3);
  EXPECT_EQ(world.panel("Player1Health").frame(), 1);
  world.tick();
  EXPECT_EQ(world.panel("Player1Health").frame(), reaction.lifeFrame);
  EXPECT_EQ(world.held(reaction.tally), "1");
  world.tick(reaction.frames - 6);
  EXPECT_EQ(world.fighterLabel(), reaction.label);
  world.tick();
  EXPECT_EQ(world.fighterLabel(), reaction.stance);
}

INSTANTIATE_TEST_SUITE_P(Reactions, Reaction, testing::ValuesIn(kReactions),
                         [](const testing::TestParamInfo<ReactionCase>& info) {
                           return std::string(info.param.label);
                         });

TEST(Reactions, ReactionLeftBeforeFrameFiveCostsNothing) {
  FighterWorld world;
  world.send("HitFaceRight");
  world.tick(2);
  world.send("HitBodyRight");
  world.tick(4);
  EXPECT_EQ(world.panel("Player1Health").frame(), 4);
  EXPECT_EQ(world.held("totalHit"), "1");
}

// The sixth hit's second step reaches the knock-out frame; its third step is never made.
TEST(Reactions, SixthHitKnocksOutStraightFromTheReaction) {
  FighterWorld world;
  for (int hit = 1; hit <= 6; ++hit) {
    world.send("HitBodyRight");
    world.tick(4);
    if (hit < 6) {
      EXPECT_EQ(world.panel("Player1Health").frame(), 1 + 3 * hit);
      world.tick(11);
    }
  }
  EXPECT_EQ(world.panel("Player1Health").frame(), 18);
  EXPECT_EQ(world.fighterLabel(), "RightKO");
  EXPECT_EQ(world.held("totalHit"), "6");
  Lines rates;
  for (const std::string& line : world.takeTrace()) {
    if (line.starts_with("framerate")) rates.push_back(line);
  }
  EXPECT_EQ(rates, Lines{"framerate 14"});
}

// The opponents' counter test sends the counter miss on each tick of contact: the clip goes on
// without restarting, counts one miss and ends in the stance 35 frames after the first send.
TEST(Reactions, CounterMissSentOnEveryTickOfContactPlaysOnce) {
  FighterWorld world;
  for (int send = 0; send < 4; ++send) {
    world.send("HitCounterRight");
    EXPECT_EQ(world.fighter().child("move").frame(), 1 + send);
    world.tick();
  }
  world.tick(29);
  EXPECT_EQ(world.fighterLabel(), "HitCounterRight");
  EXPECT_EQ(world.held("totalMiss"), "1");
  EXPECT_EQ(world.player().x(), kPlayerStartX);
  world.tick();
  EXPECT_EQ(world.fighterLabel(), "RightStance1");
}

// A hit in the middle of a combo cancels it: the punch's hit test, tally and window never run.
TEST(Reactions, HitCancelsTheCombo) {
  FighterWorld world;
  const std::string punches = world.held("totalPunch");
  world.send("RightPunch1");
  world.hold("punchAction", "punch2");
  world.tick(5);
  world.send("HitFaceRight");
  world.tick(17);
  EXPECT_EQ(world.fighterLabel(), "HitFaceRight");
  EXPECT_EQ(world.fighter().child("HitControl").frame(), 5);
  EXPECT_EQ(world.held("totalPunch"), punches);
  world.tick();
  EXPECT_EQ(world.fighterLabel(), "RightStance1");
}

}  // namespace
}  // namespace fightertest
