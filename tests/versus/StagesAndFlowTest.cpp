// The stages and their flow on their own: the ladder road, each fight's set-up, the result
// relay, the ending pages, the pause, the lifecycle guard, the round announcer and banner, and
// the tutorial stage. The other parts' clips are replaced by stand-ins that hold just the
// frames and labels these clips send to, so each test sees this part's behaviour alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SceneNames.h"
#include "VersusHarness.h"
#include "engine/Runtime.h"
#include "shell/Game.h"
#include "tests/support/RecordedGame.h"
#include "versus/Versus.h"
#include "versus/engine/Controllers.h"
#include "versus/engine/Ladder.h"
#include "versus/engine/Panel.h"
#include "versus/engine/Pause.h"
#include "versus/engine/Stages.h"
#include "versus/moves/MoveSets.h"

namespace {

using engine::ClassBuilder;
using engine::ClipRef;
using versus::Fighter;
using versus::stages::fightFrame;
using versus::stages::lostFrame;
using versus::stages::preFightFrame;
using versus::stages::wonFrame;

void rest(ClipRef self) {
  self.stop();
}

// A controller with a pre-round block and its two layout blocks, "Stance1" and "gamePause".
engine::ClipClass controllerStandIn(std::string_view name, bool withCycle) {
  ClassBuilder controller{std::string(name)};
  controller.frames(15).label("Stance1", 6).label("gamePause", 11);
  for (const int frame : {5, 10, 15}) controller.script(frame, rest);
  if (withCycle) controller.child("AIRandomAttack", "StandInCycle", 1, 15);
  return controller.build();
}

engine::ClipClass panelStandIn(Fighter fighter) {
  return ClassBuilder(std::string(versus::panel::panelClass(fighter)))
      .frames(2)
      .label(std::string(versus::panel::panelLabel(fighter)), 2)
      .script(1, rest)
      .script(2, rest)
      .child("BTNSpeical1", "StandInSpecialButton", 1, 2)
      .child("hideButtons", "StandInCover", 1, 2, versus::panel::kCoverSpot.x,
             versus::panel::kCoverSpot.y)
      .child("healthBarFull", "StandInHud", 1, 2)
      .build();
}

constexpr std::array<Fighter, 5> kFighters{Fighter::Brax, Fighter::Zuzizi, Fighter::Dovevov,
                                           Fighter::Vod, Fighter::Dodara};

void addStandIns(engine::Registry& registry) {
  for (const Fighter fighter : kFighters) {
    registry.add(controllerStandIn(versus::controllers::playerControllerClass(fighter), false));
    registry.add(controllerStandIn(versus::controllers::opponentControllerClass(fighter), true));
    registry.add(panelStandIn(fighter));
  }
  registry.add(controllerStandIn(versus::controllers::kTutorialOpponentControllerClass, true));
  registry.add(
      ClassBuilder("StandInCycle").frames(45).label("gamePause", 41).script(10, rest).build());
  registry.add(
      ClassBuilder("StandInSpecialButton").frames(16).script(5, rest).script(10, rest).build());
  registry.add(ClassBuilder("StandInCover")
                   .box(0, 0, versus::panel::kCoverSpot.width, versus::panel::kCoverSpot.height)
                   .cover()
                   .build());
  registry.add(ClassBuilder("StandInBar").frames(27).script(1, rest).build());
  registry.add(ClassBuilder("StandInHud")
                   .child("Player1Health", "StandInBar", 1, 1)
                   .child("AIHealth", "StandInBar", 1, 1)
                   .child("gamePause", versus::pause::kPauseClass, 1, 1,
                          versus::panel::kPauseSpot.x, versus::panel::kPauseSpot.y)
                   .build());
  registry.add(ClassBuilder(versus::moves::kBackgroundClass)
                   .frames(10)
                   .label("noSpecial", 6)
                   .script(5, rest)
                   .script(10, rest)
                   .build());
}

// Every other child of the scene (zones, markers) rests on its frame 5.
void addRestingStandInsFor(engine::Registry& registry, std::string_view stageClass) {
  for (const engine::Placement& placement : registry.find(stageClass)->placements) {
    if (registry.find(placement.className) == nullptr) {
      registry.add(ClassBuilder(placement.className).frames(10).script(5, rest).build());
    }
  }
}

// The shell and this part, on recording services.
class FlowWorld : public testsupport::RecordedGame {
 public:
  explicit FlowWorld(std::string cpuFamily = "x86")
      : RecordedGame(testsupport::gameOf(registerFlow, shell::kRootClass),
                     {.cpuFamily = std::move(cpuFamily), .traceSaves = false}) {}

  const engine::Registry& registry() const { return runtime().registry(); }
  ClipRef stage() const { return root().child("VsGame"); }
  void lifecycle(engine::Lifecycle event) { runtime().lifecycle(event); }

  // Shows a run's stage and lets its opening play to the first pre-fight screen.
  void enterRun(const char* rootLabel) {
    root().gotoAndPlay(rootLabel);
    tick(versus::stages::kOpeningFrames);
    trace.clear();
  }
  // From a pre-fight screen: waits for the Start button's live frame and clicks it.
  void startFight() {
    tick(4);
    tap("VsGame.startFightBtn.selectBtn");
  }
  // From a fight: the round intro's end, when the pause clip is shown and live.
  void playIntro() { tick(75); }
  void relay(const char* result) { stage().child("EndofGame").gotoAndStop(result); }

 private:
  static void registerFlow(engine::Registry& registry) {
    addStandIns(registry);
    versus::registerStagesAndFlow(registry);
    shell::registerClasses(registry, shell::builtInSettings());
    for (const auto& row : versus::stages::kStages) addRestingStandInsFor(registry, row.className);
    addRestingStandInsFor(registry, versus::stages::kTutorialStageClass);
  }
};

const std::vector<std::string> kNoTrace;

// --- the stages ---

// The 55 names the other parts address, as the scene's own list.
const std::set<std::string> kSceneNames(versustest::kFightScene.begin(),
                                        versustest::kFightScene.end());

std::multiset<std::string> childrenOn(const engine::ClipClass& stage, int frame) {
  std::multiset<std::string> names;
  for (const engine::Placement& placement : stage.placements) {
    if (placement.firstFrame <= frame && frame <= placement.lastFrame) {
      names.insert(placement.instance);
    }
  }
  return names;
}

TEST(VersusStages, EveryFightFrameHoldsTheWholeSceneAndNothingElse) {
  FlowWorld world;
  ASSERT_EQ(kSceneNames.size(), 55U);
  const std::multiset<std::string> scene(kSceneNames.begin(), kSceneNames.end());
  for (const auto& row : versus::stages::kStages) {
    const engine::ClipClass& stage = *world.registry().find(row.className);
    EXPECT_EQ(stage.frameCount, row.fighter == Fighter::Dodara ? 27 : 26) << row.className;
    for (int fight = 1; fight <= versus::stages::kFights; ++fight) {
      EXPECT_EQ(childrenOn(stage, fightFrame(fight)), scene) << row.className << " " << fight;
    }
  }
  const engine::ClipClass& tutorial = *world.registry().find(versus::stages::kTutorialStageClass);
  EXPECT_EQ(childrenOn(tutorial, versus::stages::kTutorialFightFrame), scene);
  EXPECT_EQ(world.registry().validate(), std::vector<std::string>{});
}

// The class placed under `instance` on `frame`; empty if nothing is.
std::string classOn(const engine::ClipClass& stage, int frame, std::string_view instance) {
  for (const engine::Placement& placement : stage.placements) {
    if (placement.instance == instance && placement.firstFrame <= frame &&
        frame <= placement.lastFrame) {
      return placement.className;
    }
  }
  return {};
}

TEST(VersusStages, EachLadderMeetsTheFourOthersAndThenTheMirror) {
  for (const auto& row : versus::stages::kStages) {
    const std::set<Fighter> firstFour(row.ladder.begin(), row.ladder.end() - 1);
    EXPECT_EQ(firstFour.size(), 4U) << row.className;
    EXPECT_FALSE(firstFour.contains(row.fighter)) << row.className;
    EXPECT_EQ(row.ladder.back(), row.fighter) << row.className;
  }
  EXPECT_EQ(versus::stages::kStages.front().ladder,
            (std::array<Fighter, 5>{Fighter::Zuzizi, Fighter::Dovevov, Fighter::Vod,
                                    Fighter::Dodara, Fighter::Brax}));
}

// What a fight against each opponent holds: its controller and its variants of the opponent's
// power and special probes.
struct OpponentCast {
  Fighter opponent;
  const char* controller;
  const char* powerProbe;
  const char* firstSpecialProbe;
  const char* secondSpecialProbe;
};

// clang-format off
constexpr std::array<OpponentCast, 5> kOpponentCasts{{
    {Fighter::Brax,    "_2VezazaController",         "Dodara3InteractionAIPower_368",
     "AIInteractionSpecial1_434", "Dodara5InteractionAISprcial2_366"},
    {Fighter::Zuzizi,  "_2VectorController",         "Dodara3InteractionAIPower_368",
     "AIInteractionSpecial2_65",  "Vector5InteractionAISprcial2_67"},
    {Fighter::Dovevov, "_2PantherController",        "Panther3InteractionAIPower_224",
     "AIInteractionSpecial4_220", "Dodara5InteractionAISprcial2_366"},
    {Fighter::Vod,     "_2OwlController",            "Dodara3InteractionAIPower_368",
     "AIInteractionSpecial5_292", "Dodara5InteractionAISprcial2_366"},
    {Fighter::Dodara,  "_2DodaraBraxController_384", "Dodara3InteractionAIPower_368",
     "AIInteractionSpecial3_364", "Dodara5InteractionAISprcial2_366"},
}};
// clang-format on

TEST(VersusStages, EachFightFrameHoldsItsOpponentsControllerAndProbes) {
  versustest::Harness game;
  for (const auto& row : versus::stages::kStages) {
    const engine::ClipClass& stage = *game.runtime().registry().find(row.className);
    for (int fight = 1; fight <= versus::stages::kFights; ++fight) {
      const Fighter opponent = row.ladder.at(static_cast<std::size_t>(fight - 1));
      const auto* cast = std::ranges::find(kOpponentCasts, opponent, &OpponentCast::opponent);
      ASSERT_NE(cast, kOpponentCasts.end());
      const int frame = fightFrame(fight);
      SCOPED_TRACE(std::string(row.className) + " fight " + std::to_string(fight));
      EXPECT_EQ(classOn(stage, frame, "aiController"), cast->controller);
      EXPECT_EQ(classOn(stage, frame, "AIPinteraction"), cast->powerProbe);
      EXPECT_EQ(classOn(stage, frame, "AISpecialinteraction1"), cast->firstSpecialProbe);
      EXPECT_EQ(classOn(stage, frame, "AISpecialinteraction2"), cast->secondSpecialProbe);
    }
  }
}

// The scene is built at the zones' creation x, and the opponent's controller stands on the
// right. The guard sits hidden in the one clip without behaviour.
TEST(VersusStages, SceneStartsInItsLayout) {
  FlowWorld world;
  world.enterRun("playRuvave");
  world.startFight();
  const ClipRef stage = world.stage();
  EXPECT_EQ(stage.child("HighHitAttack").x(), -220);
  EXPECT_EQ(stage.child("rounhHousehit").x(), 165);
  EXPECT_EQ(stage.child("RHinteraction").x(), -175);
  EXPECT_EQ(stage.child("AIHinteraction").x(), 213);
  EXPECT_EQ(stage.child("BlockHighHitAttack").x(), -295);
  EXPECT_EQ(stage.child("BlockrounhHousehit").x(), 320);
  EXPECT_EQ(stage.child("CounterHitAttack").x(), -260);
  EXPECT_EQ(stage.child("CounterAIHitAttack").x(), 650);
  EXPECT_LT(stage.child("Player1Controller").x(), stage.child("aiController").x());
  const ClipRef guard = stage.at("BlockSFXAIHit.endgame1");
  ASSERT_TRUE(guard);
  EXPECT_FALSE(guard.visible());
  EXPECT_EQ(guard.child("PauseGameMovie").clipClass()->name, versus::pause::kRepauseClass);
}

// One whole road per stage: wins and losses, retries, every screen's button, the ending.
TEST(VersusStages, TheLadderRoadOfEveryStage) {
  for (const auto& row : versus::stages::kStages) {
    SCOPED_TRACE(row.className);
    FlowWorld world;
    const char* rootLabel = "";
    for (const auto& section : {std::pair{Fighter::Brax, "playBrax"},
                                {Fighter::Zuzizi, "playVector"},
                                {Fighter::Dovevov, "playPanther"},
                                {Fighter::Vod, "playOwl"},
                                {Fighter::Dodara, "playRuvave"}}) {
      if (section.first == row.fighter) rootLabel = section.second;
    }
    world.enterRun(rootLabel);
    ASSERT_EQ(world.stage().clipClass()->name, row.className);
    EXPECT_EQ(world.stage().frame(), preFightFrame(1));
    for (int fight = 1; fight <= versus::stages::kFights; ++fight) {
      // Lose, retry, then win.
      world.startFight();
      EXPECT_EQ(world.stage().frame(), fightFrame(fight));
      world.relay("AIFightWins");
      EXPECT_EQ(world.stage().frame(), lostFrame(fight));
      EXPECT_TRUE(world.tap("VsGame.continueBtn.selectBtn"));
      EXPECT_EQ(world.stage().frame(), preFightFrame(fight));
      world.startFight();
      world.relay("P1FightWins");
      EXPECT_EQ(world.stage().frame(), wonFrame(fight));
      EXPECT_TRUE(world.tap("VsGame.continueBtn.selectBtn"));
    }
    EXPECT_EQ(world.stage().frame(), versus::stages::kFirstEndingPage);
    world.tick(199);  // the text page's frame 200
    EXPECT_EQ(world.stage().frame(), versus::stages::kFirstEndingPage + 1);
    if (row.frameCount == 27) {
      EXPECT_TRUE(world.tap("VsGame.stepOnBtn.selectBtn"));
    }
    EXPECT_EQ(world.stage().frame(), row.frameCount);
    world.stage().nextFrame();
    EXPECT_EQ(world.stage().frame(), row.frameCount);
    world.trace.clear();
    EXPECT_TRUE(world.tap("VsGame.endingMenuBtn.selectBtn"));
    // The button's own stop-all comes before the root's, so the music ends on the ending.
    EXPECT_EQ(world.takeTrace(), (std::vector<std::string>{"stopall", "stopall"}));
    EXPECT_EQ(world.root().label(), "MainMenu");
    EXPECT_EQ(world.warnings, std::vector<std::string>{});
  }
}

TEST(VersusStages, LostScreenMenuLeavesWithoutStoppingSound) {
  FlowWorld world;
  world.enterRun("playBrax");
  world.startFight();
  world.relay("AIFightWins");
  world.trace.clear();
  EXPECT_TRUE(world.tap("VsGame.menuBtn.selectBtn"));
  EXPECT_EQ(world.root().label(), "MainMenu");
  EXPECT_FALSE(world.stage());
  // The main menu's first frame is what silences the run; the button itself stops nothing.
  EXPECT_EQ(world.takeTrace(), std::vector<std::string>{"stopall"});
}

// The set-up of each fight: the first fight's Start click is cut and it begins with the first
// special charge; later fights keep their click and begin with none; the panel always shows
// the stage fighter's set.
TEST(VersusStages, FightSetUp) {
  FlowWorld world;
  world.enterRun("playPanther");
  world.tick(3);
  EXPECT_TRUE(world.tap("VsGame.startFightBtn.selectBtn"));  // not live before its frame 5
  EXPECT_EQ(world.stage().frame(), preFightFrame(1));
  EXPECT_EQ(world.takeTrace(), kNoTrace);
  world.tick(1);
  world.tap("VsGame.startFightBtn.selectBtn");
  EXPECT_EQ(world.takeTrace(), (std::vector<std::string>{"sound SFXButton 0.6", "stopall"}));
  EXPECT_EQ(world.find("VsGame.gamrButtons.BTNSpeical1").frame(), 6);
  EXPECT_EQ(world.find("VsGame.gamrButtons").label(), "SPAttack4Panther");
  EXPECT_EQ(world.find("VsGame.EndofGame").label(), "NoRounds");
  EXPECT_FALSE(world.tap("VsGame.startFightBtn.selectBtn"));  // gone with the pre-fight screen

  world.relay("P1FightWins");
  world.tap("VsGame.continueBtn.selectBtn");
  world.startFight();
  EXPECT_EQ(world.takeTrace(), std::vector<std::string>{"sound SFXButton 0.6"});
  EXPECT_EQ(world.stage().frame(), fightFrame(2));
  EXPECT_EQ(world.find("VsGame.gamrButtons.BTNSpeical1").frame(), 1);
  EXPECT_EQ(world.find("VsGame.gamrButtons").label(), "SPAttack4Panther");
}

// A retry builds the scene afresh, like the first attempt; a retry of fight 1 silences again
// and arms the first special button again.
TEST(VersusStages, RetryStartsAfresh) {
  FlowWorld world;
  world.enterRun("playOwl");
  world.startFight();
  const engine::ClipHandle firstRelay(world.find("VsGame.EndofGame"));
  world.find("VsGame.gamrButtons.healthBarFull.AIHealth").gotoAndStop(20);
  world.tick(30);
  world.relay("AIFightWins");
  EXPECT_FALSE(firstRelay.get());
  world.tap("VsGame.continueBtn.selectBtn");
  EXPECT_EQ(world.stage().frame(), preFightFrame(1));
  world.trace.clear();
  world.startFight();
  EXPECT_EQ(world.takeTrace(), (std::vector<std::string>{"sound SFXButton 0.6", "stopall"}));
  EXPECT_EQ(world.find("VsGame.gamrButtons.healthBarFull.AIHealth").frame(), 1);
  EXPECT_EQ(world.find("VsGame.playRound").frame(), 1);
  EXPECT_EQ(world.find("VsGame.gamrButtons.BTNSpeical1").frame(), 6);
}

// --- the result relay ---

TEST(VersusRelay, ResultsOfTheLastFight) {
  struct Case {
    const char* result;
    int screen;
  };
  for (const Case& c : {Case{"P1FightWins", wonFrame(5)}, Case{"AIFightWins", lostFrame(5)}}) {
    FlowWorld world;
    world.enterRun("playRuvave");
    world.stage().gotoAndStop(preFightFrame(5));
    world.startFight();
    world.relay(c.result);
    EXPECT_EQ(world.stage().frame(), c.screen) << c.result;
  }
}

// The relay idles on "NoRounds" however the fight frame was entered.
TEST(VersusRelay, IdlesUntilAResult) {
  FlowWorld world;
  world.enterRun("playVector");
  world.startFight();
  world.tick(4);
  const ClipRef relay = world.find("VsGame.EndofGame");
  EXPECT_EQ(relay.frame(), 5);
  EXPECT_FALSE(relay.playing());
  EXPECT_EQ(world.stage().frame(), fightFrame(1));
}

TEST(VersusEnding, MusicStartsOnTheFirstPage) {
  FlowWorld world;
  world.enterRun("playBrax");
  world.stage().gotoAndStop(wonFrame(5));
  world.trace.clear();
  world.tap("VsGame.continueBtn.selectBtn");
  EXPECT_EQ(world.stage().frame(), versus::stages::kFirstEndingPage);
  EXPECT_EQ(world.takeTrace(), std::vector<std::string>{"sound MSXEndingMusic 0.4"});
  world.tick(198);
  EXPECT_EQ(world.stage().frame(), versus::stages::kFirstEndingPage);
  world.tick(1);  // the text page's frame 200
  EXPECT_EQ(world.stage().frame(), versus::stages::kFirstEndingPage + 1);
  EXPECT_EQ(world.takeTrace(), kNoTrace);  // the next page keeps the music going
}

// --- the pause ---

constexpr const char* kPause = "VsGame.gamrButtons.healthBarFull.gamePause";

std::string pausePath(const char* button) {
  return std::string(kPause) + "." + button;
}

class VersusPause : public ::testing::Test {
 protected:
  void SetUp() override {
    world.enterRun("playRuvave");
    world.startFight();
    world.playIntro();
    world.trace.clear();
  }
  void TearDown() override { EXPECT_EQ(world.warnings, std::vector<std::string>{}); }
  ClipRef at(const char* path) { return world.find(std::string("VsGame.") + path); }
  FlowWorld world;
};

TEST_F(VersusPause, PauseSendsEveryoneToThePauseAndResumeRestartsTheFight) {
  for (const char* resume : {"PlayBtn", "play2Btn"}) {
    SCOPED_TRACE(resume);
    at("Player1Controller").setVisible(false);
    EXPECT_TRUE(world.tap(pausePath("PauseBtn")));
    EXPECT_EQ(at("aiController.AIRandomAttack").label(), "gamePause");
    EXPECT_FALSE(at("aiController.AIRandomAttack").playing());
    EXPECT_EQ(at("aiController").label(), "gamePause");
    EXPECT_EQ(at("Player1Controller").label(), "gamePause");
    EXPECT_TRUE(at("Player1Controller").visible());
    EXPECT_TRUE(at("gamrButtons.hideButtons").visible());
    EXPECT_EQ(at("BGStage").label(), "noSpecial");
    EXPECT_EQ(world.takeTrace(), kNoTrace);  // the pause button stops no sound

    world.tick(3);
    EXPECT_FALSE(world.tap(pausePath(resume)));  // the menu is not live yet
    world.tick(1);
    EXPECT_TRUE(world.tap(pausePath(resume)));
    EXPECT_EQ(at("aiController.AIRandomAttack").frame(), 1);
    EXPECT_TRUE(at("aiController.AIRandomAttack").playing());
    EXPECT_EQ(at("Player1Controller").label(), "Stance1");
    EXPECT_EQ(at("aiController").label(), "gamePause");  // the cycle takes it back
    EXPECT_FALSE(at("gamrButtons.hideButtons").visible());
    EXPECT_FALSE(world.tap(pausePath(resume)));  // gone once it resumes

    world.tick(9);  // runs out through frame 1 and comes to rest, ready again
    EXPECT_EQ(world.find(kPause).frame(), versus::pause::kPauseReady);
    EXPECT_FALSE(world.find(kPause).playing());
  }
}

TEST_F(VersusPause, PauseButtonIsLiveOnlyAtRest) {
  EXPECT_TRUE(world.tap(pausePath("PauseBtn")));
  world.tick(versus::pause::kPauseFrames);  // paused: frame 10, the pause button gone
  EXPECT_FALSE(world.tap(pausePath("PauseBtn")));
  world.tap(pausePath("PlayBtn"));
  world.tick(6);  // frames 1 to 4 show the button, not yet armed
  EXPECT_TRUE(world.tap(pausePath("PauseBtn")));
  EXPECT_EQ(world.find(kPause).frame(), 2);
  world.tick(3);
  EXPECT_TRUE(world.tap(pausePath("PauseBtn")));
  EXPECT_EQ(world.find(kPause).frame(), versus::pause::kPausing);
}

TEST_F(VersusPause, MenuButtonLeavesTheRun) {
  world.tap(pausePath("PauseBtn"));
  world.tick(4);
  EXPECT_TRUE(world.tap(pausePath("selectBtn")));
  EXPECT_EQ(world.root().label(), "MainMenu");
  EXPECT_FALSE(world.stage());
}

// --- the lifecycle guard ---

std::vector<int> ticksWithStopAll(FlowWorld& world, int ticks) {
  std::vector<int> at;
  for (int t = 1; t <= ticks; ++t) {
    world.tick();
    const std::vector<std::string> lines = world.takeTrace();
    if (std::find(lines.begin(), lines.end(), "stopall") != lines.end()) at.push_back(t);
  }
  return at;
}

TEST(VersusGuard, EachEventPausesAndFiveRepausesFollow) {
  for (const engine::Lifecycle event :
       {engine::Lifecycle::Activate, engine::Lifecycle::Deactivate, engine::Lifecycle::Back}) {
    FlowWorld world("ARM");
    world.enterRun("playRuvave");
    world.startFight();
    world.playIntro();
    world.trace.clear();
    world.lifecycle(event);
    EXPECT_EQ(world.takeTrace(), (std::vector<std::string>{"stopall", "keepawake on"}));
    EXPECT_EQ(world.find(kPause).frame(), versus::pause::kPausing);
    EXPECT_EQ(world.find("VsGame.aiController").label(), "gamePause");
    world.tick(4);
    world.tap(pausePath("play2Btn"));  // a resume in between changes nothing
    EXPECT_EQ(ticksWithStopAll(world, 80), (std::vector<int>{30, 40, 50, 60, 70}));
    EXPECT_EQ(world.find(kPause).frame(), versus::pause::kPaused);
  }
}

TEST(VersusGuard, ANewEventStartsTheCountAgain) {
  FlowWorld world("ARM");
  world.enterRun("playRuvave");
  world.startFight();
  world.lifecycle(engine::Lifecycle::Deactivate);
  world.tick(20);
  world.trace.clear();
  world.lifecycle(engine::Lifecycle::Activate);
  world.takeTrace();
  EXPECT_EQ(ticksWithStopAll(world, 80), (std::vector<int>{34, 44, 54, 64, 74}));
}

TEST(VersusGuard, NothingOffTheFightOrOffArm) {
  FlowWorld arm("ARM");
  arm.enterRun("playRuvave");
  arm.lifecycle(engine::Lifecycle::Deactivate);  // pre-fight screen: no scene, no guard
  arm.startFight();
  arm.relay("P1FightWins");  // the guard goes with its scene
  arm.trace.clear();
  arm.lifecycle(engine::Lifecycle::Back);
  EXPECT_EQ(arm.takeTrace(), kNoTrace);

  FlowWorld other("x86");
  other.enterRun("playRuvave");
  other.startFight();
  other.trace.clear();
  other.lifecycle(engine::Lifecycle::Deactivate);
  other.lifecycle(engine::Lifecycle::Back);
  EXPECT_EQ(other.takeTrace(), kNoTrace);
  EXPECT_EQ(other.find(kPause).frame(), 1);
}

// --- the announcer and the banner ---

TEST(VersusAnnouncer, RoundOneIntroLocksTheFightFor75Ticks) {
  FlowWorld world;
  world.enterRun("playRuvave");
  world.startFight();
  const ClipRef cover = world.find("VsGame.gamrButtons.hideButtons");
  EXPECT_TRUE(cover.visible());
  EXPECT_FALSE(world.find(kPause).visible());
  world.tick(74);
  EXPECT_TRUE(cover.visible());
  EXPECT_EQ(world.find("VsGame.Player1Controller").frame(), 5);
  world.tick(1);
  EXPECT_FALSE(cover.visible());
  EXPECT_TRUE(world.find(kPause).visible());
  EXPECT_EQ(world.find("VsGame.Player1Controller").label(), "Stance1");
  EXPECT_EQ(world.find("VsGame.aiController").label(), "Stance1");
  EXPECT_EQ(world.find("VsGame.aiController.AIRandomAttack").frame(), 1);
  EXPECT_EQ(world.find("VsGame.playRound").frame(), 76);
  EXPECT_FALSE(world.find("VsGame.playRound").playing());
}

// The round-end clip plays the announcer on: the next intro resets the bars, both controllers
// and the banner, locks the fight for 96 frames and hands it back.
TEST(VersusAnnouncer, LaterIntrosResetTheRound) {
  FlowWorld world;
  world.enterRun("playRuvave");
  world.startFight();
  world.playIntro();
  const ClipRef announcer = world.find("VsGame.playRound");
  for (const int introEnd : {172, 268}) {
    world.find("VsGame.gamrButtons.healthBarFull.Player1Health").gotoAndStop(25);
    world.find("VsGame.gamrButtons.healthBarFull.AIHealth").gotoAndStop(12);
    world.find("VsGame.YouWinLose").gotoAndPlay(6);
    world.find("VsGame.Player1Controller").gotoAndStop(3);
    announcer.play();
    world.tick(1);
    EXPECT_EQ(world.find("VsGame.gamrButtons.healthBarFull.Player1Health").frame(), 1);
    EXPECT_EQ(world.find("VsGame.gamrButtons.healthBarFull.AIHealth").frame(), 1);
    EXPECT_EQ(world.find("VsGame.YouWinLose").frame(), 1);
    EXPECT_EQ(world.find("VsGame.Player1Controller").frame(), 1);
    EXPECT_TRUE(world.find("VsGame.gamrButtons.hideButtons").visible());
    EXPECT_FALSE(world.find(kPause).visible());
    world.tick(introEnd - announcer.frame());
    EXPECT_EQ(announcer.frame(), introEnd);
    EXPECT_FALSE(world.find("VsGame.gamrButtons.hideButtons").visible());
    EXPECT_EQ(world.find("VsGame.Player1Controller").label(), "Stance1");
  }
}

TEST(VersusBanner, SectionsHideWhileRunningAndShowAtRest) {
  struct Case {
    int sentTo;
    int restsOn;
  };
  FlowWorld world;
  world.enterRun("playRuvave");
  world.startFight();
  const ClipRef banner = world.find("VsGame.YouWinLose");
  EXPECT_FALSE(banner.visible());
  world.tick(4);
  EXPECT_EQ(banner.frame(), 5);
  EXPECT_TRUE(banner.visible());
  for (const Case& c : {Case{6, 10}, Case{11, 15}, Case{6, 10}, Case{1, 5}}) {
    banner.gotoAndPlay(c.sentTo);
    EXPECT_FALSE(banner.visible()) << c.sentTo;
    world.tick(3);
    EXPECT_FALSE(banner.visible()) << c.sentTo;
    world.tick(1);
    EXPECT_EQ(banner.frame(), c.restsOn);
    EXPECT_FALSE(banner.playing());
    EXPECT_TRUE(banner.visible()) << c.sentTo;
  }
}

// --- the tutorial stage ---

TEST(VersusTutorial, EitherResultRestartsTheGame) {
  struct Case {
    const char* result;
    int ticksToRestart;
  };
  for (const Case& c : {Case{"P1FightWins", 3}, Case{"AIFightWins", 2}}) {
    FlowWorld world;
    world.root().gotoAndPlay("playTraining");
    world.tick(2);
    world.trace.clear();
    world.tick(1);
    EXPECT_EQ(world.stage().frame(), versus::stages::kTutorialFightFrame);
    EXPECT_FALSE(world.stage().playing());
    EXPECT_EQ(world.takeTrace(), std::vector<std::string>{"stopall"});
    EXPECT_EQ(world.find("VsGame.EndofGame").label(), "NoRounds");
    EXPECT_EQ(world.find("VsGame.aiController").clipClass()->name,
              versus::controllers::kTutorialOpponentControllerClass);
    world.tick(10);
    world.relay(c.result);
    world.tick(c.ticksToRestart - 1);
    EXPECT_EQ(world.root().label(), "playTraining") << c.result;
    world.tick(1);
    EXPECT_EQ(world.root().frame(), 1) << c.result;
    EXPECT_FALSE(world.stage()) << c.result;
  }
}

// --- the ladder on the whole game ---

// With every part's real clips: a pause and resume in fight 1, then five won fights through the
// relay to the ending pages, their music and the menu; no clip is sent a label it lacks.
TEST(VersusWholeGame, LadderToTheEnding) {
  versustest::Harness game;
  game.runtime().root().gotoAndPlay("playRuvave");
  game.tick(versus::stages::kOpeningFrames);
  for (int fight = 1; fight <= versus::stages::kFights; ++fight) {
    game.tick(4);
    ASSERT_TRUE(game.tap("VsGame.startFightBtn.selectBtn"));
    ASSERT_EQ(game.stage().frame(), fightFrame(fight));
    if (fight == 1) {
      game.tick(75);
      ASSERT_TRUE(game.tap(kPause + std::string(".PauseBtn")));
      game.tick(4);
      ASSERT_TRUE(game.tap(kPause + std::string(".PlayBtn")));
      EXPECT_EQ(game.find("VsGame.Player1Controller").label(), "Stance1");
    }
    game.tick(20);
    game.stage().child("EndofGame").gotoAndStop("P1FightWins");
    ASSERT_EQ(game.stage().frame(), wonFrame(fight));
    game.takeTrace();
    ASSERT_TRUE(game.tap("VsGame.continueBtn.selectBtn"));
  }
  EXPECT_EQ(game.stage().frame(), versus::stages::kFirstEndingPage);
  EXPECT_EQ(game.takeTrace(), std::vector<std::string>{"sound MSXEndingMusic 0.4"});
  game.tick(199);
  EXPECT_EQ(game.stage().frame(), versus::stages::kFirstEndingPage + 1);
  EXPECT_TRUE(game.tap("VsGame.stepOnBtn.selectBtn"));
  EXPECT_EQ(game.stage().frame(), 27);
  game.takeTrace();
  EXPECT_TRUE(game.tap("VsGame.endingMenuBtn.selectBtn"));
  EXPECT_EQ(game.takeTrace(), (std::vector<std::string>{"stopall", "stopall"}));
  EXPECT_EQ(game.warnings, std::vector<std::string>{});
}

}  // namespace
