// The hit reactions: when each takes its damage and what it costs, the body blow's block and
// counter window, re-sent hits, and the nudges of the hit entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/brawler/opponents/OpponentsHarness.h"

namespace {

using opponentstest::ClipRef;
using opponentstest::Harness;

// AiPlayer4 on the third fight frame at strength level 3 (a 15-step bar), its lead-in done.
ClipRef strongOpponent(Harness& game) {
  game.levelTexts().setText("healthLevel", "3");
  ClipRef opponent = game.fight(10, "AiPlayer4");
  game.tick(5);
  game.takeTrace();
  return opponent;
}

struct Costs {
  int stamina;
  int life;
};

Costs costsSince(Harness& game, ClipRef opponent, int stamina, int life) {
  return {game.staminaBar().frame() - stamina, opponent.child("lifeBar").frame() - life};
}

bool traced(Harness& game, const std::string& line) {
  return std::find(game.trace.begin(), game.trace.end(), line) != game.trace.end();
}

struct ReactionCase {
  const char* label;
  int stepsTick;  // ticks after the hit
  Costs costs;
  const char* sound;  // nullptr: none
  int stanceTick;
  const char* stance;
};

class Reaction : public ::testing::TestWithParam<ReactionCase> {};

TEST_P(Reaction, TakesItsDamageOnItsStepsFrameAndReturnsToItsStance) {
  const ReactionCase& c = GetParam();
  Harness game;
  ClipRef opponent = strongOpponent(game);
  const int stamina = game.staminaBar().frame();
  const int life = opponent.child("lifeBar").frame();
  const std::string counted = game.holder().text("totalCounter").str();
  opponent.gotoAndPlay(c.label);
  if (c.sound != nullptr) {
    EXPECT_TRUE(traced(game, std::string("sound ") + c.sound + " 0.6")) << c.label;
  } else {
    EXPECT_TRUE(game.trace.empty()) << c.label;
  }
  game.tick(c.stepsTick - 1);
  const Costs before = costsSince(game, opponent, stamina, life);
  EXPECT_EQ(before.stamina, 0) << c.label;
  EXPECT_EQ(before.life, 0) << c.label;
  game.tick();
  const Costs after = costsSince(game, opponent, stamina, life);
  EXPECT_EQ(after.stamina, c.costs.stamina) << c.label;
  EXPECT_EQ(after.life, c.costs.life) << c.label;
  const bool counter = std::string_view(c.label).starts_with("aiCounter");
  EXPECT_EQ(game.holder().text("totalCounter").str(), counter ? "1" : counted);
  game.tick(c.stanceTick - c.stepsTick - 1);
  EXPECT_EQ(opponent.label(), c.label);
  game.tick();
  EXPECT_EQ(opponent.label(), c.stance) << c.label;
  EXPECT_EQ(costsSince(game, opponent, stamina, life).life, c.costs.life);
  EXPECT_TRUE(game.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryHit, Reaction,
    ::testing::Values(ReactionCase{"aiShotHITLeft", 4, {1, 5}, "SFXSweep", 10, "AIStanceLeft"},
                      ReactionCase{"aiShotHITRight", 4, {1, 5}, "SFXSweep", 10, "AIStanceRight"},
                      ReactionCase{"aiFaceHITLeft", 4, {1, 1}, "SFXFacePunch", 10, "AIStanceLeft"},
                      ReactionCase{
                          "aiFaceHITRight", 4, {1, 1}, "SFXFacePunch", 10, "AIStanceRight"},
                      ReactionCase{"aiFallLeft", 4, {1, 1}, "SFXSweep", 24, "AIStanceLeft"},
                      ReactionCase{"aiFallRight", 4, {1, 1}, "SFXSweep", 24, "AIStanceRight"},
                      ReactionCase{"aiFallLeft2", 8, {1, 1}, "SFXSweep", 30, "AIStanceLeft"},
                      ReactionCase{"aiFallRight2", 8, {1, 1}, "SFXSweep", 30, "AIStanceRight"},
                      ReactionCase{"aiBodyHITLeft", 4, {-1, 0}, "SFXBlock", 10, "AIStanceLeft"},
                      ReactionCase{"aiBodyHITRight", 4, {-1, 0}, "SFXBlock", 10, "AIStanceRight"},
                      ReactionCase{"aiCounterLeft", 4, {2, 0}, nullptr, 29, "AIStanceLeft"},
                      ReactionCase{"aiCounterRight", 4, {2, 0}, nullptr, 29, "AIStanceRight"}),
    [](const ::testing::TestParamInfo<ReactionCase>& info) {
      return std::string(info.param.label);
    });

// A reaction that another label cuts short before its steps frame costs nothing; one hit
// replaced by another gives only the second's steps.
TEST(Reaction, ALeftReactionCostsNothing) {
  struct Case {
    const char* next;
    Costs costs;
  };
  for (const Case& c :
       {Case{"pauseLeft", {0, 0}}, Case{"aiShotHITLeft", {1, 5}}, Case{"aiBodyHITLeft", {-1, 0}}}) {
    Harness game;
    ClipRef opponent = strongOpponent(game);
    const int stamina = game.staminaBar().frame();
    const int life = opponent.child("lifeBar").frame();
    opponent.gotoAndPlay("aiFaceHITLeft");
    game.tick(3);
    opponent.gotoAndPlay(c.next);
    game.tick(12);
    const Costs costs = costsSince(game, opponent, stamina, life);
    EXPECT_EQ(costs.stamina, c.costs.stamina) << c.next;
    EXPECT_EQ(costs.life, c.costs.life) << c.next;
  }
}

// The body blow: the counter stance makes the opponent unhurtable from the next tick, opens the
// hit master's counter window, and its stance entry ten ticks after the blow resets the zones.
TEST(Reaction, BodyBlowBlocksAndOpensTheCounterWindow) {
  Harness game;
  ClipRef opponent = strongOpponent(game);
  opponent.gotoAndPlay("aiBodyHITLeft");
  EXPECT_EQ(opponent.child("hitArea1").y(), -174);
  game.tick();
  EXPECT_EQ(opponent.child("hitArea1").y(), -800);
  EXPECT_EQ(opponent.child("hitArea2Counter").y(), -174);
  EXPECT_EQ(opponent.child("HitControl").frame(), 26);
  game.tick(4);
  EXPECT_EQ(opponent.child("hitBox").y(), -121) << "armed after the fifth counter test";
  game.tick(4);
  EXPECT_EQ(opponent.label(), "aiBodyHITLeft");
  game.tick();
  EXPECT_EQ(opponent.label(), "AIStanceLeft");
  EXPECT_EQ(opponent.child("hitArea1").y(), -174);
  EXPECT_EQ(opponent.child("hitArea2Counter").y(), -800);
  EXPECT_EQ(opponent.child("hitBox").y(), 622.2);
}

// The player's counter test re-sends its label on consecutive ticks: each send runs the
// section's entry again with one more nudge, while the countered reaction plays on once.
TEST(Reaction, ReSentCounterNudgesEachTime) {
  Harness game;
  ClipRef opponent = strongOpponent(game);
  game.quiet(opponent);
  opponent.setX(400);
  const int stamina = game.staminaBar().frame();
  for (int send = 0; send < 4; ++send) {
    if (send > 0) game.tick();
    opponent.gotoAndPlay("aiCounterLeft");
  }
  EXPECT_EQ(opponent.x(), 440);
  game.tick(6);
  EXPECT_EQ(game.staminaBar().frame() - stamina, 2);
  EXPECT_EQ(game.holder().text("totalCounter").str(), "1");
}

// AiPlayer1's right body-hit entry moves it 3 px left with no wall test; AiPlayer4's nudges it
// 10 px left unless its hurt zone would meet the wall.
TEST(Reaction, RightBodyHitEntries) {
  struct Case {
    const char* slot;
    int stageFrame;
    double x;
    std::vector<double> after;
  };
  for (const Case& c :
       {Case{"AiPlayer1", 9, 60, {57, 54, 51}}, Case{"AiPlayer4", 10, 400, {390, 380, 370}},
        Case{"AiPlayer4", 10, 65, {65, 65, 65}}}) {
    Harness game;
    ClipRef opponent = game.fight(c.stageFrame, c.slot);
    game.tick(5);
    opponent.setX(c.x);
    std::vector<double> after;
    for (int send = 0; send < 3; ++send) {
      if (send > 0) game.tick();
      opponent.gotoAndPlay("aiBodyHITRight");
      after.push_back(opponent.x());
    }
    EXPECT_EQ(after, c.after) << c.slot << " from " << c.x;
  }
}

// The fall starts the hop, which runs on when another hit ends the fall.
TEST(Reaction, FallHopsAndTheHopOutlastsTheFall) {
  Harness game;
  ClipRef opponent = strongOpponent(game);
  opponent.gotoAndPlay("aiFallLeft");
  EXPECT_EQ(opponent.y(), 165);
  game.tick(2);
  opponent.gotoAndPlay("aiFaceHITLeft");
  game.tick(5);
  EXPECT_EQ(opponent.y(), 173);
  EXPECT_EQ(opponent.child("AiDropFall").frame(), 5);
}

}  // namespace
