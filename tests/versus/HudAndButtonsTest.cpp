// The fight panel on a small stand-in stage: health bars and round markers, special meters and
// special buttons, command buttons and the input cover. The controllers, the decision cycle, the
// result relay and the pause clip are stand-ins that log every label they are sent.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "VersusHarness.h"
#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "platform/Random.h"
#include "platform/Recording.h"
#include "versus/Versus.h"
#include "versus/engine/Fight.h"
#include "versus/engine/Panel.h"

namespace {

using engine::ClassBuilder;
using engine::ClipRef;
using versus::Fighter;
using Log = std::vector<std::string>;

constexpr int kKnockOutSteps = 24;
constexpr int kSecondWinTicks = 59;  // from the deciding knock-out to the relay

struct ChildOnLabel {
  std::string label;
  std::string instance;
  std::string className;
};

// A stand-in that idles on frame 1 and has one frame per label; arriving there logs
// "<instance> <label>" and rests, so a later send of the same label logs nothing.
engine::ClipClass receiverClass(const std::string& name, const std::vector<std::string>& labels,
                                Log& log, const std::vector<ChildOnLabel>& children = {}) {
  ClassBuilder receiver(name);
  receiver.frames(static_cast<int>(labels.size()) + 1).script(1, [](ClipRef self) { self.stop(); });
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const int frame = static_cast<int>(i) + 2;
    receiver.label(labels[i], frame).script(frame, [&log, label = labels[i]](ClipRef self) {
      log.push_back(self.name() + " " + label);
      self.stop();
    });
    for (const ChildOnLabel& child : children) {
      if (child.label == labels[i]) receiver.child(child.instance, child.className, frame, frame);
    }
  }
  return receiver.build();
}

engine::ClipClass standInButton(const std::string& name, double width, double height) {
  return ClassBuilder(name).box(0, 0, width, height).button().build();
}

// One versus stage with a single fight frame (2), entered from its opening frame like a Start
// click would; the fight frame's script does the panel's part of the set-up in the stage's order.
class HudWorld {
 public:
  explicit HudWorld(Fighter fighter = Fighter::Dodara, bool firstFight = false) {
    versus::registerHudAndButtons(registry_);
    registerStandIns(fighter, firstFight);
    runtime_ = std::make_unique<engine::Runtime>(registry_, services_, "StandInRoot");
    runtime_->setWarningSink([this](const std::string& w) { warnings.push_back(w); });
    runtime_->start();
    stage().nextFrame();
  }

  const engine::Registry& registry() const { return registry_; }
  ClipRef stage() const { return runtime_->root().child("VsGame"); }
  ClipRef panel(std::string_view path) const {
    return stage().at(std::string("gamrButtons.") + std::string(path));
  }
  ClipRef hud(std::string_view path) const {
    return panel(std::string("healthBarFull.") + std::string(path));
  }
  ClipRef cover() const { return panel("hideButtons"); }
  ClipRef controller() const { return stage().child("Player1Controller"); }
  ClipRef cycle() const { return stage().at("aiController.AIRandomAttack"); }

  void tick(int count = 1) {
    for (int i = 0; i < count; ++i) runtime_->tick();
  }
  static void steps(ClipRef bar, int count) {
    for (int i = 0; i < count; ++i) bar.nextFrame();
  }
  // Touches at the centre of a clip's bounds, routed like real ones.
  void press(ClipRef clip) {
    const auto [x, y] = centre(clip);
    runtime_->pointerDown(1, x, y);
  }
  void release(ClipRef clip) {
    const auto [x, y] = centre(clip);
    runtime_->pointerUp(1, x, y);
  }
  void releaseAt(double x, double y) { runtime_->pointerUp(1, x, y); }
  void tap(ClipRef clip) {
    press(clip);
    release(clip);
  }
  Log takeLog() { return std::exchange(log, {}); }

  Log log;
  std::vector<std::string> warnings;

 private:
  static std::pair<double, double> centre(ClipRef clip) {
    const engine::Bounds b = clip.bounds();
    return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
  }

  void registerStandIns(Fighter fighter, bool firstFight) {
    registry_.add(
        receiverClass("StandInPlayerController",
                      {"Punchs", "PowerHit", "KichroundH", "kickSwipe", "CounterAtk", "Jump",
                       "LowBlock", "BackBlock", "SPAttack1", "SPAttack2", "SPAttack3", "SPAttack4",
                       "SPAttack5", "roundWinner", "roundLoser"},
                      log,
                      {{"LowBlock", "player1Ctr", "StandInBlock"},
                       {"BackBlock", "player1Ctr", "StandInBlock"},
                       {"roundWinner", "RoundControl", "StandInRoundEnd"},
                       {"roundLoser", "RoundControl", "StandInRoundEnd"}}));
    registry_.add(receiverClass("StandInBlock", {"playCharacter"}, log));
    registry_.add(ClassBuilder("StandInRoundEnd").frames(100).build());
    registry_.add(receiverClass("StandInCycle", {"AILoss", "AIWin", "AISpecials"}, log));
    registry_.add(ClassBuilder("StandInOpponentController")
                      .child("AIRandomAttack", "StandInCycle", 1, 1)
                      .build());
    registry_.add(receiverClass("StandInRelay", {"NoRounds", "P1FightWins", "AIFightWins"}, log));
    registry_.add(standInButton("StandInPauseButton", 80, 40));
    registry_.add(ClassBuilder(versus::panel::kPauseClass)
                      .child("PauseBtn", "StandInPauseButton", 1, 1)
                      .child("PlayBtn", "StandInPauseButton", 1, 1, 0, 150)
                      // Inside the cover's strip, clear of the panel's buttons: only the stacking
                      // keeps it reachable while the cover is shown.
                      .child("play2Btn", "StandInPauseButton", 1, 1, -300, 345)
                      .script(1,
                              [this](ClipRef self) {
                                self.stop();
                                for (const char* button : {"PauseBtn", "PlayBtn", "play2Btn"}) {
                                  self.child(button).on(
                                      engine::PointerEvent::Tap, "pauseTap",
                                      [this, button](ClipRef) {
                                        log.push_back(std::string("gamePause ") + button);
                                      });
                                }
                              })
                      .build());
    const std::string label(versus::panel::panelLabel(fighter));
    registry_.add(ClassBuilder("StandInStage")
                      .frames(2)
                      .child("Player1Controller", "StandInPlayerController", 2, 2)
                      .child("aiController", "StandInOpponentController", 2, 2)
                      .child("EndofGame", "StandInRelay", 2, 2)
                      .child(versus::panel::kPanelInstance,
                             std::string(versus::panel::panelClass(fighter)), 2, 2,
                             versus::panel::kPanelX, versus::panel::kPanelY)
                      .script(1, [](ClipRef self) { self.stop(); })
                      .script(2,
                              [firstFight, label](ClipRef self) {
                                self.stop();
                                const ClipRef panel = self.child("gamrButtons");
                                if (firstFight) panel.child("BTNSpeical1").gotoAndPlay(6);
                                panel.gotoAndPlay(label);
                              })
                      .build());
    registry_.add(ClassBuilder("StandInRoot").child("VsGame", "StandInStage", 1, 1).build());
  }

  platform::LineSink sink_ = [](const std::string&) {};
  platform::RecordingSound sound_{sink_};
  platform::RecordingWeb web_{sink_};
  platform::RecordingApp app_{sink_, "x86"};
  platform::MemoryStorage storage_;
  platform::ScriptedRandom random_;
  platform::Services services_{sound_, storage_, web_, app_, random_};
  engine::Registry registry_;
  std::unique_ptr<engine::Runtime> runtime_;
};

bool armedSpecial(ClipRef button) {
  return button.frame() == 10 && !button.playing() && button.child("selectBtn").shown();
}

bool idleSpecial(ClipRef button) {
  return button.frame() == 5 && !button.playing() && !button.child("selectBtn").shown();
}

TEST(HudRegistry, EveryClassResolves) {
  HudWorld world;
  EXPECT_EQ(world.registry().validate(), std::vector<std::string>{});
  EXPECT_EQ(world.warnings, std::vector<std::string>{});
}

// --- health bars and round markers ---

struct Side {
  const char* bar;
  const char* winnersMarker;
  const char* cycleSignal;
  const char* controllerSignal;
  const char* result;
};

constexpr std::array<Side, 2> kSides{{
    {"AIHealth", "P1WinRound", "AIRandomAttack AILoss", "Player1Controller roundWinner",
     "EndofGame P1FightWins"},
    {"Player1Health", "AIWinRound", "AIRandomAttack AIWin", "Player1Controller roundLoser",
     "EndofGame AIFightWins"},
}};

class HealthBars : public ::testing::TestWithParam<Side> {
 protected:
  HealthBars() {
    world.tick(5);  // markers rest on "no win"
    world.cover().setVisible(false);
  }
  void TearDown() override { EXPECT_EQ(world.warnings, std::vector<std::string>{}); }
  ClipRef bar() const { return world.hud(GetParam().bar); }
  ClipRef marker() const { return world.hud(GetParam().winnersMarker); }
  // Between ticks, as a later hit would come.
  void resetReceivers() {
    world.tick(1);
    world.controller().gotoAndStop(1);
    world.cycle().gotoAndStop(1);
    world.cover().setVisible(false);
    world.takeLog();
  }
  HudWorld world;
};

TEST_P(HealthBars, TwentyFourStepsKnockOutAndSignalInOrder) {
  HudWorld::steps(bar(), kKnockOutSteps - 1);
  EXPECT_EQ(bar().frame(), 24);
  EXPECT_EQ(world.takeLog(), Log{});
  EXPECT_FALSE(marker().playing());

  HudWorld::steps(bar(), 1);
  EXPECT_EQ(bar().frame(), 25);
  EXPECT_FALSE(bar().playing());
  EXPECT_EQ(world.takeLog(), (Log{GetParam().cycleSignal, GetParam().controllerSignal}));
  EXPECT_TRUE(world.cover().visible());
  EXPECT_EQ(world.cover().frame(), 6);
  EXPECT_TRUE(marker().playing());
  world.tick(5);
  EXPECT_EQ(marker().frame(), 10);
  EXPECT_FALSE(marker().playing());
}

// Steps past the knock-out repeat the signals (26, and 27 back to 26) but never count a win.
TEST_P(HealthBars, StepsPastKnockOutRepeatSignalsWithoutAnotherWin) {
  HudWorld::steps(bar(), kKnockOutSteps);
  for (int extra = 1; extra <= 2; ++extra) {
    resetReceivers();
    HudWorld::steps(bar(), 1);
    EXPECT_EQ(bar().frame(), 26) << "extra step " << extra;
    EXPECT_EQ(world.takeLog(), (Log{GetParam().cycleSignal, GetParam().controllerSignal}));
    EXPECT_TRUE(world.cover().visible());
    EXPECT_EQ(world.cover().frame(), 6);
  }
  world.tick(kSecondWinTicks + 10);
  EXPECT_EQ(marker().frame(), 10);
  EXPECT_EQ(world.takeLog(), Log{});
}

// Two knock-outs of the other side: one win, then the relay 59 ticks after the second, with the
// round-end clip stopped before it could start another intro.
TEST_P(HealthBars, SecondWinRelaysTheResult) {
  HudWorld::steps(bar(), kKnockOutSteps);
  world.tick(5);
  EXPECT_EQ(marker().frame(), 10);
  resetReceivers();
  bar().gotoAndStop(1);  // the next round's intro

  HudWorld::steps(bar(), kKnockOutSteps);
  const engine::ClipHandle roundEnd(world.controller().child("RoundControl"));
  ASSERT_TRUE(roundEnd.get());
  world.takeLog();
  world.tick(kSecondWinTicks - 1);
  EXPECT_EQ(world.takeLog(), Log{});
  EXPECT_TRUE(roundEnd.get().playing());
  world.tick(1);
  EXPECT_EQ(world.takeLog(), Log{GetParam().result});
  EXPECT_FALSE(roundEnd.get().playing());
  EXPECT_EQ(marker().frame(), 69);
}

// The pause may take the controller off its round-end block: the result is relayed anyway.
TEST_P(HealthBars, SecondWinRelaysWithoutRoundEndClip) {
  HudWorld::steps(bar(), kKnockOutSteps);
  world.tick(5);
  resetReceivers();
  bar().gotoAndStop(1);
  HudWorld::steps(bar(), kKnockOutSteps);
  world.controller().gotoAndStop(1);
  world.takeLog();
  world.tick(kSecondWinTicks);
  EXPECT_EQ(world.takeLog(), Log{GetParam().result});
}

INSTANTIATE_TEST_SUITE_P(BothSides, HealthBars, ::testing::ValuesIn(kSides),
                         [](const auto& info) { return std::string(info.param.bar); });

// --- special meters and special buttons ---

class SpecialMeters : public ::testing::Test {
 protected:
  SpecialMeters() {
    world.tick(5);
    world.cover().setVisible(false);
  }
  void TearDown() override { EXPECT_EQ(world.warnings, std::vector<std::string>{}); }
  ClipRef meter() const { return world.hud("SpecialBarP1Ctr"); }
  ClipRef button(int slot) const { return world.panel("BTNSpeical" + std::to_string(slot)); }
  HudWorld world;
};

TEST(SpecialMeterStocks, EveryFifthHitArmsTheNextButton) {
  struct Case {
    int hits;
    int meterFrame;
    int armedButtons;
  };
  for (const Case c :
       {Case{4, 5, 0}, Case{5, 6, 1}, Case{10, 11, 2}, Case{15, 16, 3}, Case{22, 17, 3}}) {
    HudWorld fresh;
    fresh.tick(5);
    const ClipRef bar = fresh.hud("SpecialBarP1Ctr");
    HudWorld::steps(bar, c.hits);
    fresh.tick(5);
    EXPECT_EQ(bar.frame(), c.meterFrame) << c.hits << " hits";
    for (int slot = 1; slot <= 3; ++slot) {
      const ClipRef special = fresh.panel("BTNSpeical" + std::to_string(slot));
      EXPECT_EQ(armedSpecial(special), slot <= c.armedButtons) << c.hits << " hits, " << slot;
      EXPECT_EQ(idleSpecial(special), slot > c.armedButtons) << c.hits << " hits, " << slot;
    }
    EXPECT_EQ(fresh.warnings, std::vector<std::string>{});
  }
}

TEST_F(SpecialMeters, AStockOnAnArmedButtonKeepsItArmed) {
  HudWorld::steps(meter(), 5);
  world.tick(5);
  ASSERT_TRUE(armedSpecial(button(1)));
  meter().gotoAndStop(1);
  HudWorld::steps(meter(), 5);
  world.tick(10);
  EXPECT_TRUE(armedSpecial(button(1)));
}

TEST_F(SpecialMeters, OpponentStocksSendTheCycleIntoItsSpecial) {
  const ClipRef opponentMeter = world.hud("SpecialBarAICtr");
  std::vector<int> signalledAt;
  for (int hit = 1; hit <= 20; ++hit) {
    HudWorld::steps(opponentMeter, 1);
    if (world.takeLog() == Log{"AIRandomAttack AISpecials"}) signalledAt.push_back(hit);
    world.cycle().gotoAndStop(1);
  }
  EXPECT_EQ(signalledAt, (std::vector<int>{5, 10, 15}));
  EXPECT_EQ(opponentMeter.frame(), 17);
}

TEST_F(SpecialMeters, TapFiresEmptiesTheMeterAndDisarmsOnlyThatButton) {
  HudWorld::steps(meter(), 15);
  world.tick(5);
  world.tap(button(2));
  EXPECT_EQ(world.takeLog(), Log{"Player1Controller SPAttack3"});
  EXPECT_EQ(meter().frame(), 1);
  EXPECT_EQ(button(2).frame(), 12);
  EXPECT_TRUE(armedSpecial(button(1)));
  EXPECT_TRUE(armedSpecial(button(3)));

  // The other charges fire at once; a second tap during the firing run fires again.
  world.controller().gotoAndStop(1);
  world.tap(button(1));
  EXPECT_EQ(world.takeLog(), Log{"Player1Controller SPAttack3"});
  world.tick(2);
  world.controller().gotoAndStop(1);
  world.tap(button(2));
  EXPECT_EQ(world.takeLog(), Log{"Player1Controller SPAttack3"});
  EXPECT_EQ(button(2).frame(), 12);

  // Back to idle: hidden, and a tap there reaches nothing.
  world.tick(8);
  EXPECT_TRUE(idleSpecial(button(2)));
  world.controller().gotoAndStop(1);
  world.tap(button(2));
  EXPECT_EQ(world.takeLog(), Log{});
}

// The first fight's stage arms BTNSpeical1 and then sends the panel its label with
// go-to-and-play: the arming must run on, and the panel keep its set for the whole fight.
class PanelLabel : public ::testing::TestWithParam<Fighter> {};

TEST_P(PanelLabel, ArmingOfTheFirstSpecialSurvivesTheLabel) {
  HudWorld world(GetParam(), /*firstFight=*/true);
  const engine::ClipHandle first(world.panel("BTNSpeical1"));
  world.tick(4);
  ASSERT_TRUE(first.get());
  EXPECT_TRUE(armedSpecial(first.get()));
  EXPECT_TRUE(idleSpecial(world.panel("BTNSpeical2")));

  HudWorld::steps(world.hud("SpecialBarP1Ctr"), 3);
  world.tick(300);
  EXPECT_EQ(world.panel("BTNSpeical1").get(), first.get().get());
  EXPECT_TRUE(armedSpecial(first.get()));
  EXPECT_EQ(world.hud("SpecialBarP1Ctr").frame(), 4);
  EXPECT_EQ(world.stage().child("gamrButtons").frame(), 1);

  world.cover().setVisible(false);
  world.tap(first.get());
  EXPECT_EQ(world.takeLog(),
            Log{"Player1Controller SPAttack" + std::to_string(versus::specialSlot(GetParam()))});
  EXPECT_EQ(world.warnings, std::vector<std::string>{});
}

TEST_P(PanelLabel, LaterFightsStartWithNoCharge) {
  HudWorld world(GetParam(), /*firstFight=*/false);
  world.tick(5);
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_TRUE(idleSpecial(world.panel("BTNSpeical" + std::to_string(slot))));
  }
  EXPECT_EQ(world.warnings, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, PanelLabel,
                         ::testing::Values(Fighter::Brax, Fighter::Zuzizi, Fighter::Dovevov,
                                           Fighter::Vod, Fighter::Dodara),
                         [](const auto& info) {
                           return std::string(versus::panel::panelLabel(info.param));
                         });

// --- command buttons and the input cover ---

struct Command {
  const char* instance;
  const char* label;
  bool endsBlock;
};

constexpr std::array<Command, 6> kTapCommands{{
    {versus::panel::kPunchButton, "Punchs", false},
    {versus::panel::kPowerHitButton, "PowerHit", false},
    {versus::panel::kRoundhouseButton, "KichroundH", false},
    {versus::panel::kKickButton, "kickSwipe", false},
    {versus::panel::kFirstCounterButton, "CounterAtk", false},
    {versus::panel::kSecondCounterButton, "CounterAtk", false},
}};

constexpr std::array<Command, 3> kHoldCommands{{
    {versus::panel::kJumpButton, "Jump", false},
    {versus::panel::kLowBlockButton, "LowBlock", true},
    {versus::panel::kBackBlockButton, "BackBlock", true},
}};

std::string commandName(const ::testing::TestParamInfo<Command>& info) {
  return info.param.instance;
}

class CommandButtons : public ::testing::TestWithParam<Command> {
 protected:
  void TearDown() override { EXPECT_EQ(world.warnings, std::vector<std::string>{}); }
  ClipRef button() const { return world.panel(GetParam().instance); }
  void uncoverAndSettle() {
    world.tick(5);  // hold buttons arm five ticks after they are made
    world.cover().setVisible(false);
  }
  HudWorld world;
};

TEST_P(CommandButtons, EachTouchSendsTheLabelAgain) {
  uncoverAndSettle();
  const Command& command = GetParam();
  for (int round = 0; round < 2; ++round) {
    world.controller().gotoAndStop(1);
    world.press(button());
    world.release(button());
    Log expected{std::string("Player1Controller ") + command.label};
    if (command.endsBlock) expected.emplace_back("player1Ctr playCharacter");
    EXPECT_EQ(world.takeLog(), expected) << "touch " << round;
    world.tick(5);  // a hold button is armed again five ticks after its release
  }
}

INSTANTIATE_TEST_SUITE_P(Tap, CommandButtons, ::testing::ValuesIn(kTapCommands), commandName);
INSTANTIATE_TEST_SUITE_P(Hold, CommandButtons, ::testing::ValuesIn(kHoldCommands), commandName);

// The jump and the two blocks act on press and on release.
class HoldButtons : public CommandButtons {};

TEST_P(HoldButtons, DeafForFiveTicksAfterItIsMadeAndAfterARelease) {
  world.cover().setVisible(false);
  world.tick(4);
  world.tap(button());
  EXPECT_EQ(world.takeLog(), Log{});
  world.tick(1);
  world.press(button());
  EXPECT_EQ(world.takeLog(), Log{std::string("Player1Controller ") + GetParam().label});
  EXPECT_EQ(button().frame(), 6);
  world.release(button());
  world.takeLog();
  for (int tick = 1; tick <= 4; ++tick) {
    world.tick(1);
    world.controller().gotoAndStop(1);
    world.tap(button());
    EXPECT_EQ(world.takeLog(), Log{}) << tick << " ticks after the release";
  }
  world.tick(1);
  world.press(button());
  EXPECT_EQ(world.takeLog(), Log{std::string("Player1Controller ") + GetParam().label});
}

// A release over the shown cover (the move under way showed it) goes to the cover: the hold
// button stays armed and a block stays held.
TEST_P(HoldButtons, ReleaseOverTheCoverNeverReachesThePressedButton) {
  uncoverAndSettle();
  world.press(button());
  world.takeLog();
  world.cover().setVisible(true);
  world.release(button());
  EXPECT_EQ(world.takeLog(), Log{});
  EXPECT_EQ(button().frame(), 6);

  // A finger that leaves the button before lifting does not reach it either.
  world.cover().setVisible(false);
  world.press(button());
  world.releaseAt(400, 200);
  EXPECT_EQ(world.takeLog(), Log{});
  EXPECT_EQ(button().frame(), 6);

  world.press(button());
  world.release(button());
  Log expected;
  if (GetParam().endsBlock) expected.emplace_back("player1Ctr playCharacter");
  EXPECT_EQ(world.takeLog(), expected);
  EXPECT_EQ(button().frame(), 1);
}

INSTANTIATE_TEST_SUITE_P(JumpAndBlocks, HoldButtons, ::testing::ValuesIn(kHoldCommands),
                         commandName);

class InputCover : public ::testing::Test {
 protected:
  InputCover() {
    world.tick(5);  // the special buttons rest idle
    HudWorld::steps(world.hud("SpecialBarP1Ctr"), 15);
    world.tick(5);  // every special and hold button armed
  }
  void TearDown() override { EXPECT_EQ(world.warnings, std::vector<std::string>{}); }
  std::vector<ClipRef> allButtons() const {
    std::vector<ClipRef> buttons;
    buttons.reserve(kTapCommands.size() + kHoldCommands.size() + 3);
    for (const Command& command : kTapCommands) buttons.push_back(world.panel(command.instance));
    for (const Command& command : kHoldCommands) buttons.push_back(world.panel(command.instance));
    for (const char* special : {"BTNSpeical1", "BTNSpeical2", "BTNSpeical3"}) {
      buttons.push_back(world.panel(special));
    }
    return buttons;
  }
  HudWorld world;
};

TEST_F(InputCover, ShownItTakesEveryTouchOverEveryButton) {
  const engine::Bounds cover = world.cover().bounds();
  for (const ClipRef& button : allButtons()) {
    const engine::Bounds b = button.bounds();
    EXPECT_TRUE(cover.contains(b.left, b.top) && cover.contains(b.right, b.bottom))
        << button.name() << " sticks out of the cover";
    world.tap(button);
  }
  EXPECT_EQ(world.takeLog(), Log{});
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_TRUE(armedSpecial(world.panel("BTNSpeical" + std::to_string(slot))));
  }

  world.cover().setVisible(false);
  std::size_t reached = 0;
  for (const ClipRef& button : allButtons()) {
    world.controller().gotoAndStop(1);
    world.tap(button);
    reached += world.takeLog().empty() ? 0 : 1;
  }
  EXPECT_EQ(reached, allButtons().size());
}

TEST_F(InputCover, ThePauseStandsAboveTheShownCover) {
  ASSERT_TRUE(world.cover().visible());
  world.tap(world.hud("gamePause.PauseBtn"));
  world.tap(world.hud("gamePause.PlayBtn"));
  world.tap(world.hud("gamePause.play2Btn"));
  EXPECT_EQ(world.takeLog(),
            (Log{"gamePause PauseBtn", "gamePause PlayBtn", "gamePause play2Btn"}));
}

// The knock-out run shows the cover on each of its 14 frames, so a hide lasts one tick at most;
// resting on 20 it stays shown until a writer hides it.
TEST_F(InputCover, KnockOutRunOverrulesHidesUntilItRests) {
  world.cover().setVisible(false);
  world.cover().gotoAndPlay(6);
  EXPECT_TRUE(world.cover().visible());
  for (int frame = 7; frame <= 20; ++frame) {
    world.cover().setVisible(false);
    world.tick(1);
    EXPECT_EQ(world.cover().frame(), frame);
    EXPECT_EQ(world.cover().visible(), frame <= 19) << "frame " << frame;
    world.cover().setVisible(true);
  }
  world.tick(3);
  EXPECT_EQ(world.cover().frame(), 20);
  EXPECT_TRUE(world.cover().visible());
  world.cover().setVisible(false);
  world.tick(3);
  EXPECT_FALSE(world.cover().visible());
}

}  // namespace

// --- the panel in the whole game ---

class PanelInTheGame : public ::testing::Test {
 protected:
  // Shows the Dodara run and clicks the Start of fight 1 at its live frame.
  PanelInTheGame() {
    game.runtime().root().gotoAndPlay("playRuvave");
    game.tick(4 + 4);  // the stage's opening, then the Start button's live frame
    EXPECT_TRUE(game.tap("VsGame.startFightBtn.selectBtn"));
  }
  ClipRef panel(std::string_view path) {
    return game.find(std::string("VsGame.gamrButtons.") + std::string(path));
  }
  ClipRef hud(std::string_view path) {
    return panel(std::string("healthBarFull.") + std::string(path));
  }
  ClipRef controller() { return game.find("VsGame.Player1Controller"); }
  void playIntro() { game.tick(kIntroTicks); }

  static constexpr int kIntroTicks = 75;  // the round 1 intro's last frame uncovers the buttons
  versustest::Harness game;
};

TEST_F(PanelInTheGame, FirstFightBeginsWithOneChargeThatFires) {
  EXPECT_EQ(game.find("VsGame.gamrButtons").clipClass()->name,
            versus::panel::panelClass(Fighter::Dodara));
  game.tick(4);
  EXPECT_TRUE(armedSpecial(panel("BTNSpeical1")));
  game.tick(kIntroTicks - 4);
  ASSERT_FALSE(panel("hideButtons").visible());
  EXPECT_TRUE(game.tap("VsGame.gamrButtons.BTNSpeical1"));
  EXPECT_EQ(controller().label(), "SPAttack3");
  EXPECT_EQ(hud("SpecialBarP1Ctr").frame(), 1);
  EXPECT_EQ(panel("BTNSpeical1").frame(), 12);
  EXPECT_EQ(game.warnings, std::vector<std::string>{});
}

TEST_F(PanelInTheGame, CommandsReachTheControllerOnlyOnceTheIntroUncoversThem) {
  game.tick(10);
  ASSERT_TRUE(panel("hideButtons").visible());
  const std::string before(controller().label());
  EXPECT_TRUE(game.tap(std::string("VsGame.gamrButtons.") + versus::panel::kPunchButton));
  EXPECT_EQ(controller().label(), before);
  game.tick(kIntroTicks - 10);
  EXPECT_TRUE(game.tap(std::string("VsGame.gamrButtons.") + versus::panel::kPunchButton));
  EXPECT_EQ(controller().label(), "Punchs");
}

// Knock-outs by damage steps alone: each counts a round on the winner's marker; the second
// moves the stage to the won or the lost screen 59 ticks later.
TEST_F(PanelInTheGame, TwoKnockOutsDecideTheFight) {
  struct Case {
    const char* bar;
    const char* marker;
    const char* controllerLabel;
    int screen;
  };
  for (const Case c : {Case{"AIHealth", "P1WinRound", "roundWinner", 7},
                       Case{"Player1Health", "AIWinRound", "roundLoser", 8}}) {
    SCOPED_TRACE(c.bar);
    versustest::Harness fight;
    fight.runtime().root().gotoAndPlay("playRuvave");
    fight.tick(8);
    ASSERT_TRUE(fight.tap("VsGame.startFightBtn.selectBtn"));
    fight.tick(kIntroTicks);
    const std::string healthBar = std::string("VsGame.gamrButtons.healthBarFull.") + c.bar;
    HudWorld::steps(fight.find(healthBar), kKnockOutSteps);
    EXPECT_EQ(fight.find("VsGame.Player1Controller").label(), c.controllerLabel);
    EXPECT_TRUE(fight.find("VsGame.gamrButtons.hideButtons").visible());
    // The round-end clip starts the round 2 intro, which resets the bars and ends uncovered.
    fight.tick(75 + 96);
    ASSERT_EQ(fight.find(healthBar).frame(), 1);
    EXPECT_EQ(fight.find(std::string("VsGame.gamrButtons.healthBarFull.") + c.marker).frame(), 10);
    HudWorld::steps(fight.find(healthBar), kKnockOutSteps);
    fight.tick(kSecondWinTicks - 1);
    EXPECT_EQ(fight.stage().frame(), 6);
    fight.tick(1);
    EXPECT_EQ(fight.stage().frame(), c.screen);
  }
}
