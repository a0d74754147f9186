// The brawler stage's fight cycle, the control panel's layouts, walls and shield, and the pause
// with its combo list, on the screen as the root builds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageWorld.h"

namespace brawler_test {
namespace {

constexpr int kLeadIn = 6;     // from the stage's first frame to its first fight
constexpr int kOpening = 4;    // a button's or the panel's opening
constexpr int kMenuOpens = 4;  // from the pause tap to the menu's rest

std::string text(ClipRef clip, const char* name) {
  return clip.text(name).str();
}

class BrawlerScreen : public ::testing::Test {
 protected:
  void SetUp() override { world.enter(); }
  void TearDown() override { EXPECT_EQ(world.warnings, std::vector<std::string>{}); }

  ClipRef groundLine() const { return world.find("gameOn.aiYposition"); }
  std::string score() const { return text(world.stage(), "Score"); }
  std::string level() const { return text(groundLine(), "healthLevel"); }
  ClipRef pause() const { return world.button("pausedBtn"); }
  ClipRef player() const { return world.find("gameOn.Player1"); }

  StageWorld world;
};

const std::vector<std::string> kButtons{"xButton",    "BtnCircle",   "BtnArrows",
                                        "stealthBtn", "jumpButton",  "dashBtn",
                                        "runLeftbtn", "runRightbtn", "pausedBtn"};

TEST_F(BrawlerScreen, EnteringBuildsStageAndPanelThatComeToRest) {
  EXPECT_EQ(world.stage().frame(), 1);
  EXPECT_EQ(text(groundLine(), "aiYposition"), "173");
  EXPECT_EQ(score(), "0");
  EXPECT_EQ(level(), "0");
  EXPECT_EQ(player().x(), 200);
  EXPECT_EQ(player().y(), 5);
  EXPECT_FALSE(world.shield().visible());
  EXPECT_TRUE(world.find("ButtonControl.hideButtons").visible());
  for (int mark = 2; mark <= 9; ++mark) {
    EXPECT_FALSE(world.find("ButtonControl.hideButtons.Btn" + std::to_string(mark)).visible());
  }
  // The stage's first frame runs first, so the panel's wall positions stand.
  EXPECT_EQ(world.button("LeftWall").x(), -776.75);
  EXPECT_EQ(world.button("RightWall").x(), 391.25);
  EXPECT_EQ(world.button("LeftWall").y(), -426.75);
  EXPECT_EQ(world.button("RightWall").y(), -426.75);

  world.tick(kOpening);
  EXPECT_EQ(world.panel().frame(), 5);
  EXPECT_FALSE(world.panel().playing());
  for (const std::string& name : kButtons) {
    SCOPED_TRACE(name);
    EXPECT_EQ(world.button(name).frame(), 5);
    EXPECT_FALSE(world.button(name).playing());
    EXPECT_TRUE(world.button(name).visible());
  }
  for (const char* timer : {"runPlay", "flyKickBtn1", "flyKickPlay"}) {
    EXPECT_EQ(world.button("runLeftbtn").child(timer).frame(), 5) << timer;
    EXPECT_EQ(world.button("runRightbtn").child(timer).frame(), 5) << timer;
  }
  EXPECT_EQ(world.stage().frame(), 5);
  EXPECT_TRUE(world.stage().playing());

  world.tick(kLeadIn - kOpening);
  EXPECT_EQ(world.stage().frame(), 7);
  EXPECT_FALSE(world.stage().playing());
  EXPECT_EQ(level(), "1");
  EXPECT_EQ(score(), "0");
}

// Each knock-out steps the stage one frame on; per cycle the score rises by 3 and the level by 2.
TEST_F(BrawlerScreen, KnockOutsRunTheCycleAndTheNextOne) {
  struct Step {
    int knockOuts;  // before the check; -1 runs the lead-in instead
    int frame;
    bool playing;
    const char* score;
    const char* level;
  };
  const std::vector<Step> steps{
      {-1, 7, false, "0", "1"}, {1, 9, false, "1", "2"},  {1, 10, false, "1", "2"},
      {1, 1, true, "3", "2"},   {-1, 7, false, "3", "3"}, {1, 9, false, "4", "4"},
      {1, 10, false, "4", "4"}, {1, 1, true, "6", "4"},   {-1, 7, false, "6", "5"},
  };
  for (const Step& step : steps) {
    if (step.knockOuts < 0) {
      world.tick(kLeadIn);
    } else {
      world.stage().nextFrame();
    }
    SCOPED_TRACE("check at stage frame " + std::to_string(step.frame));
    EXPECT_EQ(world.stage().frame(), step.frame);
    EXPECT_EQ(world.stage().playing(), step.playing);
    EXPECT_EQ(score(), step.score);
    EXPECT_EQ(level(), step.level);
  }
}

TEST_F(BrawlerScreen, CycleStartPlacesTheWallsGroundLineAndPlayerAgain) {
  world.tick(kLeadIn);
  world.stage().nextFrame();
  world.stage().nextFrame();
  player().setX(321);
  player().setY(40);
  groundLine().setText("aiYposition", "12");
  world.shield().setVisible(true);
  pause().setVisible(false);
  world.stage().nextFrame();  // the third knock-out
  EXPECT_EQ(world.stage().frame(), 1);
  EXPECT_EQ(player().x(), 321);
  EXPECT_EQ(player().y(), 5);
  EXPECT_EQ(text(groundLine(), "aiYposition"), "173");
  EXPECT_FALSE(world.shield().visible());
  EXPECT_TRUE(pause().visible());
  EXPECT_EQ(world.button("LeftWall").x(), -776);
  EXPECT_EQ(world.button("RightWall").x(), 391);
  EXPECT_EQ(world.panel().frame(), 5);
}

TEST_F(BrawlerScreen, ScoreAndLevelStartAgainOnTheNextEntry) {
  world.tick(kLeadIn);
  world.stage().nextFrame();
  ASSERT_EQ(score(), "1");
  world.root().gotoAndPlay("MainMenu");
  EXPECT_FALSE(world.stage());
  world.enter();
  EXPECT_EQ(score(), "0");
  world.tick(kLeadIn);
  EXPECT_EQ(level(), "1");
}

// A cycle that starts while the fighter is in the air leaves its height to the arc under way.
TEST_F(BrawlerScreen, CycleStartLeavesTheHeightOfAFighterInMidArc) {
  struct Case {
    const char* controller;
    int frame;
    double yAfter;
  };
  const std::vector<Case> cases{
      {"JUMPControl", 8, 40},
      {"JUMPKickControl", 6, 40},
      {"FlyKickAttackControlRight", 12, 40},
      {"FlyKickAttackControlLeft", 19, 40},
      {"DashRightControl", 22, 40},
      {"DashLefttControl", 7, 40},
      {"JUMPControl", 5, 5},        // resting: on the ground
      {"JUMPControl", 3, 5},        // still in its opening
      {"DashRightControl2", 9, 5},  // the short dash has no hop
      {"RunRightControl", 7, 5},
  };
  world.tick(kLeadIn);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.controller) + " on frame " + std::to_string(c.frame));
    world.stage().gotoAndStop(10);
    world.controller(c.controller).gotoAndStop(c.frame);
    player().setY(40);
    world.stage().nextFrame();  // 11 passes on to the cycle start
    EXPECT_EQ(world.stage().frame(), 1);
    EXPECT_EQ(player().y(), c.yAfter);
    world.controller(c.controller).gotoAndStop(5);
  }
}

TEST_F(BrawlerScreen, DormantSecondLayoutShowsOnlyPunchDirectionsBarsAndPause) {
  world.tick(kOpening);
  world.shield().setVisible(true);
  world.panel().gotoAndPlay(6);
  world.tick(kOpening);
  EXPECT_EQ(world.panel().frame(), 10);
  EXPECT_FALSE(world.panel().playing());
  EXPECT_FALSE(world.shield().visible());
  EXPECT_EQ(world.button("runLeftbtn").frame(), 9);
  EXPECT_EQ(world.button("runRightbtn").frame(), 9);
  for (const char* hidden : {"stealthBtn", "dashBtn", "jumpButton", "BtnArrows", "BtnCircle"}) {
    EXPECT_FALSE(world.button(hidden).visible()) << hidden;
  }
  for (const char* shown : {"xButton", "runLeftbtn", "runRightbtn", "pausedBtn"}) {
    EXPECT_TRUE(world.button(shown).visible()) << shown;
  }
}

TEST_F(BrawlerScreen, ShieldTakesTheButtonsTapsButNotThePause) {
  world.tick(kLeadIn);
  world.takeLog();
  world.shield().setVisible(true);
  for (const char* button : {"xButton", "BtnCircle", "BtnArrows", "stealthBtn", "jumpButton",
                             "dashBtn", "runLeftbtn", "runRightbtn"}) {
    const ClipRef target = world.button(button).childAt(world.button(button).childCount() - 1);
    world.tap(target);
  }
  EXPECT_EQ(world.takeLog(), Log{});
  EXPECT_EQ(world.held("punchAction"), "0");
  EXPECT_EQ(world.button("runRightbtn").child("flyKickBtn1").frame(), 5);
  world.tap(pause().child("PauseBtn"));
  EXPECT_EQ(pause().frame(), 6);

  world.tick(kMenuOpens);
  world.tap(pause().child("play2Btn"));
  world.takeLog();
  world.tap(world.button("xButton").child("selectBTN1"));
  EXPECT_EQ(world.takeLog(), Log{"RightPunch1"});
}

// The pause keeps the facing: the fighter's pause state writes the crossed value, and the resume
// sends the stance that writes it back.
TEST_F(BrawlerScreen, PauseAndResumeKeepTheFacing) {
  struct Row {
    const char* facingBefore;
    const char* pauseLabel;  // nullptr: the fighter is not paused
    const char* facingPaused;
    const char* resumeLabel;
    const char* facingAfter;
  };
  const std::vector<Row> rows{
      {"0", "pauseLeft", "1", "RightStance1", "0"},
      {"1", "pauseRight", "0", "LeftStance1", "1"},
      {"", "pauseLeft", "1", "RightStance1", "0"},
      // Paused in the walking shot, the fighter pauses like one facing the side it walks to.
      {"walkshotRight", "pauseLeft", "1", "RightStance1", "0"},
      {"walkshotLeft", "pauseRight", "0", "LeftStance1", "1"},
      {"sideways", nullptr, "sideways", nullptr, "sideways"},
  };
  world.tick(kLeadIn);
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("facing \"") + row.facingBefore + "\"");
    world.fighter().gotoAndStop(1);
    world.hold("RightLeft", row.facingBefore);
    world.takeLog();
    world.tap(pause().child("PauseBtn"));
    EXPECT_TRUE(world.shield().visible());
    EXPECT_EQ(world.takeLog(), row.pauseLabel ? Log{row.pauseLabel} : Log{});
    EXPECT_EQ(world.held("RightLeft"), row.facingPaused);
    EXPECT_EQ(player().visible(), row.pauseLabel == nullptr);
    EXPECT_TRUE(pause().playing());

    world.tick(kMenuOpens - 1);
    EXPECT_EQ(pause().frame(), 9);
    world.tick(1);
    EXPECT_EQ(pause().frame(), 10);
    EXPECT_FALSE(pause().playing());
    world.tap(pause().child("play2Btn"));
    EXPECT_EQ(world.takeLog(), row.resumeLabel ? Log{row.resumeLabel} : Log{});
    EXPECT_EQ(world.held("RightLeft"), row.facingAfter);
    EXPECT_TRUE(player().visible());
    EXPECT_EQ(pause().frame(), 5);
    EXPECT_FALSE(pause().playing());
    EXPECT_FALSE(world.shield().visible());
  }
}

// A press that started a direction button's hold timer just before the pause starts no run behind
// the menu: the pause sends both hold timers to rest.
TEST_F(BrawlerScreen, PauseStopsAHoldTimerThatIsCounting) {
  world.tick(kLeadIn);
  const ClipRef right = world.button("runRightbtn");
  const ClipRef left = world.button("runLeftbtn");
  world.press(right.child("RunRight"), 1);
  left.child("runPlay").gotoAndPlay(6);
  world.tick(1);
  world.takeLog();
  world.tap(pause().child("PauseBtn"), 2);
  EXPECT_EQ(world.takeLog(), Log{"pauseLeft"});
  for (const ClipRef& button : {left, right}) {
    EXPECT_EQ(button.child("runPlay").frame(), 5);
    EXPECT_FALSE(button.child("runPlay").playing());
  }
  world.tick(kMenuOpens + 3);
  EXPECT_EQ(world.takeLog(), Log{});
}

TEST_F(BrawlerScreen, ComboListHidesTheStageUntilItsBackButton) {
  world.tick(kLeadIn);
  world.tap(pause().child("PauseBtn"));
  world.tick(kMenuOpens);
  world.takeLog();
  world.tap(pause().child("CombosBtn"));
  EXPECT_EQ(pause().frame(), 16);
  EXPECT_FALSE(world.stage().visible());
  world.tick(4);
  EXPECT_EQ(pause().frame(), 20);
  EXPECT_FALSE(pause().playing());

  struct Tab {
    const char* tab;
    int restsOn;
  };
  for (const Tab& tab : {Tab{"btn2", 25}, Tab{"btn3", 30}, Tab{"btn4", 35}, Tab{"btn5", 40},
                         Tab{"btn6", 45}, Tab{"btn1", 20}}) {
    world.tap(pause().at(std::string("comboTabs.") + tab.tab));
    world.tick(4);
    EXPECT_EQ(pause().frame(), tab.restsOn) << tab.tab;
    EXPECT_FALSE(pause().playing());
    EXPECT_FALSE(world.stage().visible());
  }
  world.tap(pause().at("comboBack.CombosShowBtn"));
  EXPECT_TRUE(world.stage().visible());
  EXPECT_FALSE(player().visible());  // the fighters stay paused until the resume
  EXPECT_EQ(pause().frame(), 10);
  EXPECT_FALSE(pause().playing());
  EXPECT_EQ(world.takeLog(), Log{});

  // The menu is armed again: its main-menu button leaves with the fighters still paused.
  world.tap(pause().child("selectBtn"));
  EXPECT_EQ(world.root().frame(), 1);
  EXPECT_FALSE(world.stage());
  EXPECT_EQ(world.takeLog(), Log{});
}

// The opponents are paused and resumed after the player, by the facing the player's state wrote;
// an empty slot is skipped.
TEST(BrawlerPauseOpponents, PausedAndResumedInSlotOrderByTheRewrittenFacing) {
  struct Row {
    std::vector<std::string> slots;
    const char* facing;
    Log paused;
    Log resumed;
  };
  const std::vector<Row> rows{
      {{"AiPlayer4"},
       "0",
       {"pauseLeft", "AiPlayer4 pauseLeft"},
       {"RightStance1", "AiPlayer4 AIStanceLeft"}},
      {{"AiPlayer4"},
       "1",
       {"pauseRight", "AiPlayer4 pauseRight"},
       {"LeftStance1", "AiPlayer4 AIStanceRight"}},
      {{"AiPlayer4", "AiPlayer1"},
       "0",
       {"pauseLeft", "AiPlayer1 pauseLeft", "AiPlayer4 pauseLeft"},
       {"RightStance1", "AiPlayer1 AIStanceLeft", "AiPlayer4 AIStanceLeft"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string("facing ") + row.facing + " with " + row.slots.front());
    StageWorld world({row.slots});
    world.enter();
    world.tick(kOpening);
    const ClipRef pause = world.button("pausedBtn");
    world.hold("RightLeft", row.facing);
    world.takeLog();
    world.tap(pause.child("PauseBtn"));
    EXPECT_EQ(world.takeLog(), row.paused);
    for (const std::string& slot : row.slots) EXPECT_FALSE(world.stage().child(slot).visible());
    world.tick(kMenuOpens);
    world.tap(pause.child("play2Btn"));
    EXPECT_EQ(world.takeLog(), row.resumed);
    for (const std::string& slot : row.slots) EXPECT_TRUE(world.stage().child(slot).visible());
    EXPECT_EQ(world.warnings, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace brawler_test
