// The fighter clip's states: set-ups, the stance, the labels it takes and refuses, the knock-out,
// the pause and the input shield of the dashes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/brawler/fighter/FighterWorld.h"

namespace fightertest {
namespace {

using Lines = std::vector<std::string>;
using Checks = std::vector<std::pair<std::string, std::string>>;

// What a check names: a holder value by its name, or "panel:PATH" (a panel clip's frame),
// "child:NAME" (a fighter child's frame), "x:NAME" / "y:NAME" (a fighter child's position),
// "playing:NAME" (a fighter child), "shown:NAME" (a clip of `hideButtons`), "dx" (the wrapper
// from its start), "frame" (the fighter's).
std::string observe(FighterWorld& world, const std::string& what) {
  const auto colon = what.find(':');
  if (colon == std::string::npos) {
    if (what == "dx") return engine::shortestDecimal(world.player().x() - kPlayerStartX);
    if (what == "frame") return std::to_string(world.fighterFrame());
    return world.held(what);
  }
  const std::string kind = what.substr(0, colon);
  const std::string name = what.substr(colon + 1);
  if (kind == "panel") return std::to_string(world.panel(name).frame());
  if (kind == "child") return std::to_string(world.fighter().child(name).frame());
  if (kind == "x") return engine::shortestDecimal(world.fighter().child(name).x());
  if (kind == "y") return engine::shortestDecimal(world.fighter().child(name).y());
  if (kind == "playing") return world.fighter().child(name).playing() ? "yes" : "no";
  if (kind == "shown") return world.panel("hideButtons").child(name).visible() ? "yes" : "no";
  return "?";
}

struct SetUpCase {
  const char* label;  // sent from the right stance at rest
  Checks checks;
};

void PrintTo(const SetUpCase& setUp, std::ostream* os) {
  *os << setUp.label;
}

// From the right stance: words "0", buttons on 5, `hitArea1` at -39, `hitArea2Counter` at -339,
// `hitBox` parked at (0, 354.4).
const SetUpCase kSetUps[] = {
    {"RightPunch1",
     {{"punchAction", "punch1"},
      {"panel:xButton", "6"},
      {"panel:BtnArrows", "7"},
      {"panel:BtnCircle", "11"},
      {"panel:runRightbtn", "6"},
      {"panel:runLeftbtn", "6"},
      {"x:hitBox", "8"},
      {"y:hitBox", "354.4"},
      {"dx", "0"},
      {"RightLeft", "0"}}},
    {"LeftKick2",
     {{"RightLeft", "1"},
      {"panel:BtnArrows", "9"},
      {"panel:xButton", "12"},
      {"panel:BtnCircle", "7"},
      {"x:hitBox", "-56"},
      {"dx", "-5"},
      {"panel:runLeftbtn", "6"}}},
    {"RightKick1",
     {{"panel:BtnArrows", "7"},
      {"panel:xButton", "15"},
      {"panel:BtnCircle", "6"},
      {"x:hitBox", "35.2"},
      {"dx", "0"}}},
    {"RightRHBladePunch",
     {{"panel:xButton", "19"}, {"panel:runRightbtn", "5"}, {"x:hitBox", "35"}, {"dx", "5"}}},
    {"LefttRHBladePunch", {{"RightLeft", "1"}, {"x:hitBox", "-62"}, {"dx", "-5"}}},
    {"LeftRHPunch",
     {{"panel:xButton", "19"},
      {"panel:BtnArrows", "7"},
      {"panel:BtnCircle", "8"},
      {"x:hitBox", "-32"},
      {"dx", "-5"},
      {"panel:runRightbtn", "6"}}},
    {"RightSWPunch",
     {{"panel:xButton", "19"},
      {"panel:BtnArrows", "7"},
      {"panel:BtnCircle", "9"},
      {"x:hitBox", "8"}}},
    {"RightPunch4", {{"panel:BtnCircle", "23"}, {"x:hitBox", "8"}, {"dx", "5"}}},
    {"LeftPunch3Kick", {{"x:hitBox", "-56"}, {"dx", "-5"}, {"panel:runLeftbtn", "6"}}},
    {"RightKick5", {{"panel:xButton", "19"}, {"x:hitBox", "35.2"}, {"dx", "5"}}},
    {"RunLeft1",
     {{"RightLeft", "1"},
      {"x:hitBox", "-15"},
      {"y:hitBox", "0"},
      {"JumpOnOff", "0"},
      {"panel:BtnArrows", "10"}}},
    {"jumpRight", {{"JumpOnOff", "1"}, {"panel:BtnArrows", "15"}, {"dx", "0"}}},
    {"jumpLeftAttack1",
     {{"JumpOnOff", "1"}, {"x:hitBox", "-56"}, {"dx", "-5"}, {"RightLeft", "1"}}},
    {"FlyKickRight", {{"x:hitBox", "35.2"}, {"playing:FlyKickAttackControlRight", "yes"}}},
    {"RightArmour",
     {{"y:hitArea1", "-339"}, {"y:hitArea2Counter", "-39"}, {"child:HitControl", "46"}}},
    {"LeftCounter",
     {{"RightLeft", "1"},
      {"y:hitArea1", "-339"},
      {"y:hitArea2Counter", "-39"},
      {"child:HitControl", "46"}}},
    {"RightDash", {{"shown:hideFrame", "yes"}, {"y:hitArea1", "-339"}}},
    {"LeftDash2", {{"RightLeft", "1"}, {"shown:hideFrame", "yes"}, {"y:hitArea1", "-339"}}},
    {"RightShot1", {{"panel:BtnArrows", "6"}, {"panel:BtnCircle", "10"}, {"dx", "0"}}},
    {"LeftShot2", {{"gunShot", "shot1"}, {"RightLeft", "1"}}},
    {"RightShot5", {{"panel:BtnCircle", "8"}, {"dx", "5"}}},
    {"LeftShot6",
     {{"RightLeft", "walkshotLeft"},
      {"JumpOnOff", "walkshotLeft"},
      {"walkShot", "2"},
      {"playing:WalkLeftControl", "yes"},
      {"playing:WalkRightControl", "no"}}},
    {"RightShot7", {{"panel:BtnCircle", "8"}, {"panel:BtnArrows", "4"}}},
    // Reactions step back from the facing; the counter miss does not step.
    {"HitBodyRight", {{"dx", "-5"}, {"panel:runRightbtn", "5"}}},
    {"HitFaceLeft", {{"dx", "5"}, {"RightLeft", "1"}}},
    {"HitZombieRight", {{"dx", "-5"}}},
    {"HitCounterLeft", {{"dx", "0"}, {"RightLeft", "1"}}},
    {"pauseLeft", {{"RightLeft", "1"}, {"y:hitArea1", "-339"}, {"frame", "423"}}},
    {"pauseRight", {{"RightLeft", "0"}, {"frame", "418"}}},
    // The dormant states: only the left hides start the counter test.
    {"RightHide1", {{"child:HitControl", "5"}, {"y:hitArea2Counter", "-39"}}},
    {"LeftHide1", {{"child:HitControl", "46"}, {"y:hitArea2Counter", "-39"}}},
    {"RightHide2", {{"child:HitControl", "5"}, {"y:hitArea1", "-339"}}},
    {"LeftHide2", {{"child:HitControl", "46"}, {"RightLeft", "1"}}},
    {"StealthMoveLeft",
     {{"shown:Btn2", "yes"},
      {"panel:runLeftbtn.runPlay", "10"},
      {"x:hitBox", "-15"},
      {"y:hitBox", "0"},
      {"RightLeft", "1"}}},
    {"StealthMoveRight", {{"shown:Btn2", "no"}, {"panel:runRightbtn.runPlay", "10"}}},
    {"stlealthShotRight", {{"frame", "5"}, {"RightLeft", "0"}}},
    {"stlealthShotLeft",
     {{"BulletShots", "0"}, {"gunShot", "shot1"}, {"panel:xButton", "30"}, {"RightLeft", "1"}}},
    {"LeftStance3",
     {{"panel:xButton", "25"},
      {"shown:Btn3", "yes"},
      {"shown:Btn4", "no"},
      {"RightLeft", "0"},
      {"frame", "210"}}},
    {"RunLeft2", {{"RightLeft", "1"}, {"frame", "196"}}},
};

class SetUp : public testing::TestWithParam<SetUpCase> {};

TEST_P(SetUp, PutsTheFighterIntoTheStatesShape) {
  const SetUpCase& setUp = GetParam();
  FighterWorld world;
  world.send(setUp.label);
  for (const auto& [what, expected] : setUp.checks) {
    EXPECT_EQ(observe(world, what), expected) << what;
  }
  EXPECT_EQ(world.warnings, Lines{});
}

INSTANTIATE_TEST_SUITE_P(Fighter, SetUp, testing::ValuesIn(kSetUps),
                         [](const testing::TestParamInfo<SetUpCase>& info) {
                           return std::string(info.param.label);
                         });

TEST(Stance, ResetsWordsZonesAndButtonsThenRestsOnItsIdleFrame) {
  FighterWorld world;
  world.send("LeftKick2");
  for (const char* word : {"punchAction", "RightKicks", "gunShot", "RightLeftJump", "JumpOnOff",
                           "BulletShots", "walkShot", "flyKick"}) {
    world.hold(word, "x");
  }
  world.panel("hideButtons.Btn3").setVisible(true);
  world.panel("runLeftbtn.flyKickBtn1").gotoAndStop(7);
  world.send("LeftStance1");
  const Checks reset{{"RightLeft", "1"},       {"ComboRightLeft", "Left"},
                     {"punchAction", "0"},     {"RightKicks", "0"},
                     {"gunShot", "0"},         {"RightLeftJump", "0"},
                     {"JumpOnOff", "0"},       {"BulletShots", "0"},
                     {"walkShot", "0"},        {"flyKick", "0"},
                     {"panel:xButton", "5"},   {"panel:BtnArrows", "5"},
                     {"panel:BtnCircle", "5"}, {"panel:runLeftbtn", "5"},
                     {"x:hitBox", "0"},        {"y:hitBox", "354.4"},
                     {"y:hitArea1", "-39"},    {"y:hitArea2Counter", "-639"},
                     {"shown:Btn3", "no"},     {"panel:runLeftbtn.flyKickBtn1", "7"}};
  for (const auto& [what, expected] : reset) EXPECT_EQ(observe(world, what), expected) << what;
  world.tick(4);
  EXPECT_EQ(world.fighterFrame(), 194);
  world.tick();
  EXPECT_EQ(world.fighterFrame(), 195);
  EXPECT_FALSE(world.fighter().playing());
  EXPECT_EQ(observe(world, "panel:runLeftbtn.flyKickBtn1"), "5");
  EXPECT_EQ(world.fighter().y(), 199.35);
}

// The wrapper's first frame runs before the fighter's: a new run faces as the holder says.
TEST(Stance, NewRunFacesAsTheHeldFacingSays) {
  const std::pair<const char*, int> starts[] = {{"1", 195}, {"0", 5}, {"walkshotLeft", 5}};
  for (const auto& [held, idle] : starts) {
    FighterWorld world(held);
    world.tick();  // the left stance takes five ticks to its idle frame
    EXPECT_EQ(world.fighterFrame(), idle) << held;
    EXPECT_EQ(world.held("RightLeft"), idle == 5 ? "0" : "1");
    EXPECT_EQ(world.warnings, Lines{});
  }
}

// A label of the frame already shown runs no set-up and keeps the clip; the fighter plays on
// through the run, and the kick-1 run's last frame rests and steps forward.
TEST(Labels, LabelAlreadyShownPlaysOnThroughTheRun) {
  FighterWorld world;
  world.send("RightKick1");
  world.panel("BtnArrows").gotoAndStop(5);
  world.tick(2);
  world.send("RightKick1");
  EXPECT_EQ(world.panel("BtnArrows").frame(), 5);
  world.tick(4);
  EXPECT_EQ(world.fighterFrame(), 110);
  EXPECT_EQ(world.player().x(), kPlayerStartX + 5);
  EXPECT_EQ(world.fighter().child("move").frame(), 7);
}

// ---------------------------------------------------------------------------------------------
// Knock-out

void knockOut(FighterWorld& world) {
  world.panel("Player1Health").gotoAndStop(17);
  world.panel("Player1Health").nextFrame();
}

TEST(KnockOut, TakesNoLabelAndPlaysToTheMainMenu) {
  FighterWorld world;
  world.showSlots(kBothSlots);
  world.send("RightPunch1");
  knockOut(world);
  EXPECT_EQ(world.fighterLabel(), "RightKO");
  EXPECT_EQ(world.takeTrace(), Lines{"framerate 14"});
  EXPECT_TRUE(world.panel("hideButtons.hideFrame").visible());
  EXPECT_EQ(world.fighter().child("hitArea1").y(), -339);
  for (const char* slot : {"AiPlayer1", "AiPlayer4"}) {
    for (const char* controller : {"RunLeftControl", "RightStepBack"}) {
      EXPECT_EQ(world.slot(slot).child(controller).frame(), 5);
      EXPECT_FALSE(world.slot(slot).child(controller).playing());
    }
  }
  world.tick(3);
  for (const char* label : {"HitBodyRight", "HitCounterRight", "RunRight1", "RightArmour",
                            "RightKO", "LeftKO", "RightStance1"}) {
    world.send(label);
  }
  world.panel("Player1Health").nextFrame();  // 19, and back to 18: the label twice more
  world.panel("pausedBtn").gotoAndPlay(6);   // the pause leaves the fighter in its knock-out
  EXPECT_EQ(world.fighterFrame(), 428);
  EXPECT_EQ(world.fighter().child("move").frame(), 4);
  EXPECT_EQ(world.held("RightLeft"), "0");
  world.tick(25);
  EXPECT_EQ(world.takeTrace(), Lines{});
  world.tick();
  EXPECT_EQ(world.takeTrace(), Lines{"framerate 30"});
  world.tick(19);
  EXPECT_EQ(world.root().frame(), 50);
  world.tick();
  EXPECT_EQ(world.takeTrace(), Lines{"stopall"});
  EXPECT_EQ(world.root().frame(), 1);
  EXPECT_FALSE(world.at("gameOn"));
  world.tick(4);
  EXPECT_EQ(world.root().frame(), 5);
  EXPECT_EQ(world.warnings, Lines{});
}

TEST(KnockOut, LeavingTheScreenGivesTheSlowDownBackAtOnce) {
  FighterWorld world;
  world.hold("RightLeft", "1");
  knockOut(world);
  EXPECT_EQ(world.fighterLabel(), "LeftKO");
  world.tick(10);
  world.root().gotoAndPlay("MainMenu");
  EXPECT_EQ(world.takeTrace(), (Lines{"framerate 14", "framerate 30", "stopall"}));
}

// Nothing runs a knocked-out fighter: its set-up rests both hold timers, and a run or walk
// started under it (as a run button would, once the stage's next cycle has hidden the shield)
// rests again on its first step frame. The jump arc, which no set-up halts, still ends.
TEST(KnockOut, NoRunOrWalkMovesTheKnockedOutFighter) {
  FighterWorld world;
  world.panel("runRightbtn.runPlay").gotoAndPlay(6);  // a hold timer counting
  world.fighter().child("JUMPControl").play();
  knockOut(world);
  EXPECT_EQ(world.panel("runRightbtn.runPlay").frame(), 5);
  EXPECT_FALSE(world.panel("runRightbtn.runPlay").playing());
  world.tick(2);
  for (const char* controller : {"RunRightControl", "RunLeftControl", "WalkLeftControl"}) {
    world.fighter().child(controller).play();
  }
  world.tick(3);
  for (const char* controller : {"RunRightControl", "RunLeftControl", "WalkLeftControl"}) {
    EXPECT_EQ(world.fighter().child(controller).frame(), 5) << controller;
    EXPECT_FALSE(world.fighter().child(controller).playing()) << controller;
  }
  EXPECT_EQ(world.player().x(), kPlayerStartX);
  world.tick(10);
  EXPECT_EQ(world.player().y(), 5);
  EXPECT_EQ(world.fighterLabel(), "RightKO");
}

// ---------------------------------------------------------------------------------------------
// Pause

TEST(Pause, OnlyThePauseMovesThePausedFighter) {
  FighterWorld world;
  world.panel("pausedBtn").gotoAndPlay(6);
  EXPECT_EQ(world.fighterLabel(), "pauseLeft");
  EXPECT_EQ(world.held("RightLeft"), "1");
  for (const char* label : {"HitBodyLeft", "RightPunch1", "RunLeft1", "LeftArmour", "LeftKO"}) {
    world.send(label);
  }
  world.panel("pausedBtn").gotoAndPlay(20);  // the combo list
  world.send("HitFaceLeft");
  EXPECT_EQ(world.fighterFrame(), 423);
  world.panel("pausedBtn").gotoAndPlay(11);
  EXPECT_EQ(world.fighterLabel(), "RightStance1");
  EXPECT_EQ(world.held("RightLeft"), "0");
  world.send("RightPunch1");
  EXPECT_EQ(world.fighterLabel(), "RightPunch1");
}

// The walking shot is not paused, but its end poll cannot move the fighter behind the menu.
TEST(Pause, WalkingShotCannotEndBehindTheMenu) {
  FighterWorld world;
  world.send("RightShot6");
  world.panel("pausedBtn").gotoAndPlay(6);
  EXPECT_EQ(world.fighterLabel(), "RightShot6");
  world.hold("gunShot", "endshot");
  world.tick(12);
  EXPECT_EQ(world.fighterLabel(), "RightShot6");
  world.panel("pausedBtn").gotoAndPlay(11);
  world.tick(12);
  EXPECT_EQ(world.fighterLabel(), "RightShot7");
}

// ---------------------------------------------------------------------------------------------
// The input shield of the dashes

struct ShieldCase {
  const char* name;
  const char* dash;
  int ticks;
  const char* then;  // a label sent to the fighter; nullptr: the pause opens
  bool shown;        // the shield afterwards
};

void PrintTo(const ShieldCase& shield, std::ostream* os) {
  *os << shield.name;
}

const ShieldCase kShields[] = {
    {"DashEndsHidingIt", "RightDash", 26, "", false},
    {"ShortDashEndsHidingIt", "LeftDash2", 15, "", false},
    {"HitCutsTheDashShort", "RightDash", 5, "HitBodyRight", false},
    {"HitCutsTheShortDashShort", "RightDash2", 3, "HitFaceRight", false},
    {"NewDashShowsItAgain", "RightDash", 5, "LeftDash", true},
    {"KnockOutShowsItAgain", "LeftDash", 5, "LeftKO", true},
    {"PauseKeepsItForItsMenu", "RightDash", 5, nullptr, true},
};

class Shield : public testing::TestWithParam<ShieldCase> {};

TEST_P(Shield, DashLeavesTheShieldAsItShould) {
  const ShieldCase& shield = GetParam();
  FighterWorld world;
  world.send(shield.dash);
  EXPECT_TRUE(world.panel("hideButtons.hideFrame").visible());
  world.tick(shield.ticks);
  if (shield.then == nullptr) {
    world.panel("pausedBtn").gotoAndPlay(6);
  } else if (*shield.then != '\0') {
    world.send(shield.then);
  }
  EXPECT_EQ(world.panel("hideButtons.hideFrame").visible(), shield.shown);
}

INSTANTIATE_TEST_SUITE_P(Dashes, Shield, testing::ValuesIn(kShields),
                         [](const testing::TestParamInfo<ShieldCase>& info) {
                           return std::string(info.param.name);
                         });

// A label between the stance frame and its idle frame skips the idle frame's script: the press
// counter of that side is not cleared and the kick button stays where the new state put it.
TEST(Stance, LabelBeforeTheIdleFrameSkipsItsScript) {
  FighterWorld world;
  world.send("RightStance1");
  world.panel("runRightbtn.flyKickBtn1").gotoAndStop(7);
  world.tick(2);
  world.send("RightShot5");
  world.tick(10);
  EXPECT_EQ(world.panel("runRightbtn.flyKickBtn1").frame(), 7);
  EXPECT_EQ(world.panel("BtnCircle").frame(), 8);
  // Reached, the idle frame clears the counter and rests the kick button on its state 5.
  world.send("RightStance1");
  world.tick(4);
  EXPECT_EQ(world.panel("runRightbtn.flyKickBtn1").frame(), 5);
  EXPECT_EQ(world.panel("BtnCircle").frame(), 5);
}

}  // namespace
}  // namespace fightertest
