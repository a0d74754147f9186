// The life bar's strength levels, the knock-out with its slow motion, a knock-out that the
// pause cuts short, and the fight cycle the knock-outs step on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/brawler/opponents/OpponentsHarness.h"

namespace {

using opponentstest::ClipRef;
using opponentstest::Harness;
using Lines = std::vector<std::string>;

bool knockedOut(ClipRef opponent) {
  return opponent.label().starts_with("aiKO");
}

// Steps the opponent's life bar, as its reactions do, until it is knocked out.
int knockOut(ClipRef opponent) {
  int steps = 0;
  while (!knockedOut(opponent) && steps < 100) {
    opponent.child("lifeBar").nextFrame();
    ++steps;
  }
  return steps;
}

struct LevelCase {
  const char* level;
  int full;
  int knockOutFrame;
};

class StrengthLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(StrengthLevel, PicksItsSectionOnceAndKnocksOutOnItsLastStep) {
  const LevelCase& c = GetParam();
  Harness game;
  game.levelTexts().setText("healthLevel", c.level);
  ClipRef opponent = game.fight(10, "AiPlayer4");
  ClipRef bar = opponent.child("lifeBar");
  game.tick(5);
  EXPECT_EQ(bar.frame(), c.full) << "level \"" << c.level << "\"";
  EXPECT_FALSE(bar.playing());
  game.levelTexts().setText("healthLevel", "5");
  for (int step = c.full + 1; step < c.knockOutFrame; ++step) bar.nextFrame();
  EXPECT_FALSE(knockedOut(opponent)) << "level \"" << c.level << "\"";
  bar.nextFrame();
  EXPECT_EQ(opponent.label(), "aiKOLeft") << "level \"" << c.level << "\"";
  EXPECT_EQ(bar.frame(), c.knockOutFrame);
  // Further steps send the knock-out twice more and leave the bar where it is.
  const int frame = opponent.frame();
  bar.nextFrame();
  EXPECT_EQ(bar.frame(), c.knockOutFrame);
  EXPECT_EQ(opponent.frame(), frame);
  EXPECT_TRUE(game.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Levels, StrengthLevel,
                         ::testing::Values(LevelCase{"1", 1, 8}, LevelCase{"2", 16, 26},
                                           LevelCase{"10", 300, 350}, LevelCase{"11", 1, 8},
                                           LevelCase{"", 1, 8}, LevelCase{"abc", 1, 8},
                                           LevelCase{"0", 1, 8}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                           const std::string level = info.param.level;
                           return level.empty() ? std::string("Empty") : "Level" + level;
                         });

// The knock-out names the opponent's facing, away from the player's; during the walking shot
// it waits for the next step after the facing value is 0 or 1 again.
TEST(KnockOutLabel, FollowsThePlayersFacing) {
  struct Case {
    const char* facing;
    const char* label;
  };
  for (const Case& c : {Case{"0", "aiKOLeft"}, Case{"1", "aiKORight"}}) {
    Harness game;
    game.setFacing(c.facing);
    ClipRef opponent = game.fight(10, "AiPlayer4");
    knockOut(opponent);
    EXPECT_EQ(opponent.label(), c.label);
  }
  Harness game;
  ClipRef opponent = game.fight(10, "AiPlayer4");
  ClipRef bar = opponent.child("lifeBar");
  game.setFacing("walkshotRight");
  for (int step = 0; step < 9; ++step) bar.nextFrame();
  EXPECT_EQ(bar.frame(), 8);
  EXPECT_FALSE(knockedOut(opponent));
  game.setFacing("1");
  bar.nextFrame();
  EXPECT_EQ(opponent.label(), "aiKORight");
  EXPECT_EQ(bar.frame(), 8);
}

// A shot whose five life steps cross the knock-out frame: one knock-out, and the shot reaction
// makes no further step and never returns to its stance.
TEST(KnockOut, AShotCrossingTheKnockOutFrameKnocksOutOnce) {
  Harness game;
  game.tick(6);
  ClipRef opponent = game.stage().child("AiPlayer4");
  ClipRef bar = opponent.child("lifeBar");
  for (int step = 0; step < 4; ++step) bar.nextFrame();
  const int stamina = game.staminaBar().frame();
  game.takeTrace();
  opponent.gotoAndPlay("aiShotHITLeft");
  game.tick(4);
  EXPECT_EQ(bar.frame(), 8);
  EXPECT_EQ(opponent.label(), "aiKOLeft");
  EXPECT_EQ(game.staminaBar().frame(), stamina + 1);
  EXPECT_EQ(game.takeTrace(), (Lines{"sound SFXSweep 0.6", "framerate 14"}));
  game.tick(10);
  EXPECT_EQ(opponent.label(), "aiKOLeft");
}

// AiPlayer4's knock-out slows the game from its entry to the section's last frame, 19 ticks
// later; AiPlayer1's keeps the rate. Both step the stage on 24 ticks after the label.
TEST(KnockOut, SlowMotionOfAiPlayer4Only) {
  struct Case {
    const char* slot;
    int stageFrame;
    int nextStageFrame;
    Lines atEntry;
    Lines atLastFrame;
    int lastFrame;
  };
  for (const Case& c : {Case{"AiPlayer4", 7, 9, {"framerate 14"}, {"framerate 30"}, 35},
                        Case{"AiPlayer1", 9, 10, {}, {}, 40}}) {
    Harness game;
    ClipRef opponent = game.fight(c.stageFrame, c.slot);
    game.takeTrace();
    knockOut(opponent);
    EXPECT_EQ(game.takeTrace(), c.atEntry) << c.slot;
    EXPECT_FALSE(opponent.child("lifeBar").visible());
    EXPECT_EQ(opponent.child("hitArea1").y(), 1800);
    game.tick(18);
    EXPECT_TRUE(game.takeTrace().empty());
    game.tick();
    EXPECT_EQ(game.takeTrace(), c.atLastFrame) << c.slot;
    EXPECT_EQ(opponent.frame(), c.lastFrame);
    game.tick(4);
    EXPECT_EQ(game.stage().frame(), c.stageFrame);
    game.tick();
    EXPECT_EQ(game.stage().frame(), c.nextStageFrame) << c.slot;
    EXPECT_EQ(game.runtime().frameRate(), 30);
    EXPECT_TRUE(game.warnings.empty());
  }
}

// A pause during the knock-out takes the opponent out of its knock-out section: the slow-down
// ends with the section, the stage stays, and the opponent fights on with its bar hidden on its
// knock-out frame until its next damage step knocks it out again.
TEST(KnockOut, APauseCutsTheKnockOutShort) {
  Harness game;
  ClipRef opponent = game.fight(7, "AiPlayer4");
  game.takeTrace();
  knockOut(opponent);
  game.tick(5);
  game.openPause();
  EXPECT_EQ(opponent.label(), "pauseLeft");
  EXPECT_EQ(game.takeTrace(), (Lines{"framerate 14", "framerate 30"}));
  game.tick(4);
  game.resume();
  game.tick(40);
  EXPECT_EQ(game.stage().frame(), 7);
  EXPECT_EQ(opponent.child("lifeBar").frame(), 8);
  EXPECT_FALSE(opponent.child("lifeBar").visible());
  game.takeFighterLabels();
  EXPECT_TRUE(game.takeTrace().empty());
  opponent.gotoAndPlay("aiFaceHITLeft");
  game.tick(4);
  EXPECT_EQ(opponent.label(), "aiKOLeft");
  EXPECT_EQ(game.runtime().frameRate(), 14);
  game.tick(24);
  EXPECT_EQ(game.stage().frame(), 9);
  EXPECT_EQ(game.runtime().frameRate(), 30);
}

// Three knock-outs from a fresh screen: the score rises 1, 0 and 2, the level once on the
// first fight and once after the first knock-out, and the cycle starts again.
TEST(FightCycle, ThreeKnockOutsRaiseScoreByThreeAndLevelByTwo) {
  Harness game;
  for (int tick = 1; tick <= 5; ++tick) {
    game.tick();
    EXPECT_FALSE(game.stage().child("AiPlayer4").exists());
    EXPECT_FALSE(game.stage().child("AiPlayer1").exists());
  }
  game.tick();
  struct Fight {
    const char* slot;
    int steps;  // the level the opponent read: 1, then 2 twice
    const char* score;
    const char* level;
  };
  for (const Fight& fight : {Fight{"AiPlayer4", 7, "1", "2"}, Fight{"AiPlayer1", 10, "1", "2"},
                             Fight{"AiPlayer4", 10, "3", "2"}}) {
    ClipRef opponent = game.stage().child(fight.slot);
    ASSERT_TRUE(opponent.exists()) << fight.slot;
    game.tick(5);
    EXPECT_EQ(knockOut(opponent), fight.steps) << fight.slot;
    game.tick(24);
    EXPECT_EQ(game.stage().text("Score").str(), fight.score);
    EXPECT_EQ(game.levelTexts().text("healthLevel").str(), fight.level);
  }
  EXPECT_FALSE(game.stage().child("AiPlayer4").exists());
  game.tick(6);
  EXPECT_EQ(game.stage().frame(), 7);
  EXPECT_EQ(game.levelTexts().text("healthLevel").str(), "3");
  game.tick(5);
  EXPECT_EQ(knockOut(game.stage().child("AiPlayer4")), 15);
  EXPECT_TRUE(game.warnings.empty());
}

}  // namespace
