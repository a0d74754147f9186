// The move families over their Dodara rows, on a small stand-in stage: both controllers as rows
// of five-frame blocks holding the move clips by the class names the lookups give, the 45 zones
// as plain clips at their neutral x (the probes that matter test like the real ones), the panel
// with its cover, bars and meters, and the holder with the real sound players.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "platform/Random.h"
#include "platform/Recording.h"
#include "platform/Services.h"
#include "shell/Sounds.h"
#include "tests/versus/VersusHarness.h"
#include "versus/Versus.h"
#include "versus/engine/Stages.h"
#include "versus/engine/Zones.h"
#include "versus/moves/MoveSets.h"
#include "versus/moves/OpponentAnswers.h"
#include "versus/moves/OpponentAttacks.h"
#include "versus/moves/PlayerActions.h"
#include "versus/moves/PlayerReactions.h"
#include "versus/moves/RoundEnds.h"
#include "versus/moves/SpecialHits.h"
#include "versus/moves/SpecialMoves.h"

namespace versus::moves {
// Readable parameters in failure messages.
void PrintTo(const PlayerActionRow& row, std::ostream* os) {
  *os << row.className;
}
void PrintTo(const PlayerReactionRow& row, std::ostream* os) {
  *os << row.className;
}
void PrintTo(const OpponentAttackRow& row, std::ostream* os) {
  *os << row.className;
}
void PrintTo(const OpponentDefenceRow& row, std::ostream* os) {
  *os << row.className;
}
void PrintTo(const RoundEndRow& row, std::ostream* os) {
  *os << row.className;
}
}  // namespace versus::moves

namespace {

using engine::ClassBuilder;
using engine::ClipRef;
using versus::Fighter;
using namespace versus::moves;  // the tables under test
namespace zones = versus::zones;

// --- the stand-in stage ---

struct Block {
  std::string label;
  std::string instance;  // empty: the block shows nothing
  std::string className;
  bool restsOnFourthFrame = false;  // a special-hit block, stepped to its fifth by special 3
};

// Frame 1 pre-round (rest on 5), "Stance1" on 6 (the side's neutral layout), then one block per
// entry, each resting on its last frame.
engine::ClipClass controllerClass(const std::string& name, const std::vector<Block>& blocks,
                                  bool player) {
  ClassBuilder controller(name);
  controller.frames(5 * static_cast<int>(blocks.size() + 2));
  controller.script(5, [](ClipRef self) { self.stop(); });
  controller.label("Stance1", 6);
  controller.script(6, [player](ClipRef self) {
    if (player) {
      zones::applyPlayerNeutralLayout(self.parent());
    } else {
      zones::applyOpponentNeutralLayout(self.parent());
    }
  });
  controller.script(10, [](ClipRef self) { self.stop(); });
  int first = 11;
  for (const Block& block : blocks) {
    controller.label(block.label, first);
    if (!block.instance.empty()) {
      controller.child(block.instance, block.className, first, first + 4);
    }
    if (block.restsOnFourthFrame) controller.script(first + 3, [](ClipRef self) { self.stop(); });
    controller.script(first + 4, [](ClipRef self) { self.stop(); });
    first += 5;
  }
  if (!player) controller.child("AIRandomAttack", "StandInCycle", 1, first - 1);
  return controller.build();
}

std::string playerInstance(const std::string& label) {
  if (label.starts_with("SPAttack")) return "SpecialMove";
  if (label == "BackBlock" || label == "LowBlock") return "player1Ctr";
  if (label.starts_with("PlayerSPHit")) return "HitSpecial";
  if (label.starts_with("round")) return "RoundControl";
  return "move";
}

std::vector<Block> playerBlocks() {
  std::vector<Block> blocks;
  for (const char* label :
       {"Punchs", "PowerHit", "KichroundH", "kickSwipe", "Jump", "LowBlock", "BackBlock",
        "CounterAtk", "MissCounterAtk", "SPAttack3", "P1AttackHigh", "P1AttackMid", "P1AttackLow",
        "P1AttackHardHit", "P1AttackPower", "SPHitAttackAI1", "PlayerSPHit3", "roundWinner",
        "roundLoser"}) {
    const char* className = playerBlockClass(Fighter::Dodara, label);
    blocks.push_back({label, className != nullptr ? playerInstance(label) : "",
                      className != nullptr ? className : ""});
  }
  return blocks;
}

// The hit blocks pair each hit label with the reaction named for it; the answer blocks, one per
// answer class and labelled by it, let a test show any answer it likes.
constexpr std::array<std::pair<const char*, OpponentAnswer>, 6> kHitBlocks{{
    {"HitKicksRoundH", OpponentAnswer::HitRoundH1},
    {"HitKicksSwipe", OpponentAnswer::HitSwipe},
    {"HitPunchJab", OpponentAnswer::HitJab},
    {"HitPunchBody", OpponentAnswer::HitBody},
    {"HitKicksBkSweep", OpponentAnswer::HitRoundH2},
    {"HitPower", OpponentAnswer::HitPower},
}};
constexpr std::array<OpponentAnswer, 10> kAllAnswers{
    OpponentAnswer::HitBody,     OpponentAnswer::HitJab,     OpponentAnswer::HitPower,
    OpponentAnswer::HitRoundH1,  OpponentAnswer::HitRoundH2, OpponentAnswer::HitSwipe,
    OpponentAnswer::HitzCounter, OpponentAnswer::Hitzback,   OpponentAnswer::Hitzjump,
    OpponentAnswer::Hitzlow,
};

std::string chooserFor(OpponentAnswer answer) {
  return std::string("StandInChooser_") + opponentAnswerClass(Fighter::Dodara, answer);
}

// A test-only pausing sequence: the pausing shape has no Dodara row yet.
constexpr SpecialHitRow kPausingHit{2,
                                    Side::Opponent,
                                    "StandInPausingHit",
                                    FighterSet::all(),
                                    SpecialHitShape::Pausing,
                                    "sfxSuperPunch2",
                                    30,
                                    "special1",
                                    "_1DodaraSpecialAttack2p2_425",
                                    true,
                                    61,
                                    62,
                                    false};

std::vector<Block> opponentBlocks() {
  std::vector<Block> blocks;
  for (const char* label : {"HightAttack", "MidAttack", "LowAttack", "PowerAttack"}) {
    blocks.push_back({label, "move", opponentBlockClass(Fighter::Dodara, label)});
  }
  blocks.push_back(
      {"AISpecialAttack", "SpecialMove", opponentBlockClass(Fighter::Dodara, "AISpecialAttack")});
  blocks.push_back(
      {"SPBraxAttack3", "HitSpecial", opponentBlockClass(Fighter::Dodara, "SPBraxAttack3"), true});
  blocks.push_back({"SPBraxAttack2", "HitSpecial", kPausingHit.className, true});
  blocks.push_back({"roundLoser", "move", opponentBlockClass(Fighter::Dodara, "roundLoser")});
  blocks.push_back({"MissCounterAtk", "", ""});
  for (const auto& [label, answer] : kHitBlocks) {
    blocks.push_back({label, "hitChooser", chooserFor(answer)});
  }
  for (OpponentAnswer answer : kAllAnswers) {
    blocks.push_back(
        {opponentAnswerClass(Fighter::Dodara, answer), "hitChooser", chooserFor(answer)});
  }
  return blocks;
}

// A probe that tests like the real ones: rests on 5, tests on 7 against its hurt zone; a hit
// halts the decision cycle (player probes) and sends the label; a special that finds nothing
// sends its own `SpecialMove` "missedSP".
struct StandInProbe {
  const char* instance;
  const char* target;
  const char* controller;
  const char* label;
  bool special;
};

constexpr std::array<StandInProbe, 10> kStandInProbes{{
    {"RHinteraction", "rounhHousehit", "aiController", "HitKicksRoundH", false},
    {"Swipeinteraction", "Swipehit", "aiController", "HitKicksSwipe", false},
    {"Punchinteraction", "Punchhit", "aiController", "HitPunchJab", false},
    {"Powerinteraction", "Powerhit", "aiController", "HitKicksBkSweep", false},
    {"Special3interaction", "Special3hit", "aiController", "SPBraxAttack3", true},
    {"AIHinteraction", "HighHitAttack", "Player1Controller", "P1AttackHigh", false},
    {"AIMinteraction", "MidHitAttack", "Player1Controller", "P1AttackMid", false},
    {"AILinteraction", "LowHitAttack", "Player1Controller", "P1AttackLow", false},
    {"AIPinteraction", "PowerHitAttack", "Player1Controller", "P1AttackHardHit", false},
    {"AISpecialinteraction1", "P1Specialhit1", "Player1Controller", "PlayerSPHit3", true},
}};

void zoneBox(ClassBuilder& zone) {
  zone.box(-15, -50, 30, 100);
}

engine::ClipClass probeClass(const StandInProbe& probe) {
  ClassBuilder clip(std::string("StandIn_") + probe.instance);
  zoneBox(clip);
  clip.frames(10).script(5, [](ClipRef self) { self.stop(); });
  clip.script(7, [probe](ClipRef self) {
    const ClipRef stage = self.parent();
    const bool opponentIsHit = std::string_view(probe.controller) == "aiController";
    if (self.overlaps(stage.child(probe.target))) {
      if (opponentIsHit) stage.child("aiController").child("AIRandomAttack").gotoAndStop(1);
      stage.child(probe.controller).gotoAndPlay(probe.label);
    } else if (probe.special) {
      const char* attacker = opponentIsHit ? "Player1Controller" : "aiController";
      stage.child(attacker).child("SpecialMove").gotoAndPlay("missedSP");
    }
  });
  return clip.build();
}

struct ZoneGroup {
  std::vector<const char*> names;
  double x;
};

std::vector<ZoneGroup> zoneGroups() {
  return {
      {{kit::kPlayerHurtZones.begin(), kit::kPlayerHurtZones.end()}, zones::kPlayerHurtLine},
      {{kit::kPlayerProbes.begin(), kit::kPlayerProbes.end()}, zones::kPlayerProbeReady},
      {{"BlockHighHitAttack", "BlockMidHitAttack", "BlockLowHitAttack", "BlockPowerHitAttack",
        "BlockSpecialHitAttack"},
       zones::kPlayerBlockParked},
      {{"CounterHitAttack"}, zones::kPlayerCounterParked},
      {{kit::kOpponentHurtZones.begin(), kit::kOpponentHurtZones.end()}, zones::kOpponentHurtLine},
      {{"AIHinteraction", "AIMinteraction", "AILinteraction", "AIPinteraction",
        "AISpecialinteraction1", "AISpecialinteraction2", "AISpecialinteraction3"},
       zones::kOpponentProbeReady},
      {{kOpponentBlockZones.begin(), kOpponentBlockZones.end()}, zones::kOpponentBlockParked},
      {{"CounterAIHitAttack"}, zones::kOpponentCounterParked},
  };
}

// A health bar whose knock-out frames show the cover and send the player's controller its
// round-end label.
engine::ClipClass healthBarClass(const char* name, const char* roundEnd) {
  ClassBuilder bar(name);
  bar.frames(27).script(1, [](ClipRef self) { self.stop(); });
  for (int frame : {25, 26}) {
    bar.script(frame, [roundEnd](ClipRef self) {
      self.stop();
      self.up(2).child("hideButtons").setVisible(true);
      self.up(3).child("Player1Controller").gotoAndPlay(roundEnd);
    });
  }
  bar.script(27, [](ClipRef self) { self.prevFrame(); });
  return bar.build();
}

engine::ClipClass restingClass(const char* name, int frames) {
  return ClassBuilder(name).frames(frames).script(1, [](ClipRef self) { self.stop(); }).build();
}

void registerStandIns(engine::Registry& registry) {
  versus::registerMoveSets(registry);
  shell::registerSoundPlayers(registry);
  registry.add(specialHit(kPausingHit));

  registry.add(ClassBuilder("StandInHolder")
                   .child("myGameSound", "_1SoundMovie_2", 1, 1)
                   .text("saveSoundFX", "1")
                   .build());
  registry.add(ClassBuilder("StandInRoot")
                   .child("PlayerInfoHolder", "StandInHolder", 1, 1)
                   .child("VsGame", "StandInStage", 1, 1)
                   .build());

  ClassBuilder stage("StandInStage");
  // The controllers stand before the zones, as on the real stages: the order of scripts
  // within a tick follows it.
  stage.child("BGStage", kBackgroundClass, 1, 1)
      .child("Player1Controller", "StandInPlayerController", 1, 1)
      .child("aiController", "StandInOpponentController", 1, 1);
  for (const ZoneGroup& group : zoneGroups()) {
    for (const char* zone : group.names) {
      const auto probe = std::find_if(
          kStandInProbes.begin(), kStandInProbes.end(),
          [zone](const StandInProbe& p) { return std::string_view(p.instance) == zone; });
      stage.child(zone,
                  probe != kStandInProbes.end() ? std::string("StandIn_") + zone
                                                : std::string("StandInZone"),
                  1, 1, group.x, 0);
    }
  }
  stage.child("YouWinLose", "StandInBanner", 1, 1)
      .child("playRound", "StandInAnnouncer", 1, 1)
      .child("gamrButtons", "StandInPanel", 1, 1);
  registry.add(stage.build());

  registry.add(controllerClass("StandInPlayerController", playerBlocks(), true));
  registry.add(controllerClass("StandInOpponentController", opponentBlocks(), false));
  for (OpponentAnswer answer : kAllAnswers) {
    registry.add(ClassBuilder(chooserFor(answer))
                     .child("answer", opponentAnswerClass(Fighter::Dodara, answer), 1, 1)
                     .build());
  }
  for (const StandInProbe& probe : kStandInProbes) registry.add(probeClass(probe));
  ClassBuilder zone("StandInZone");
  zoneBox(zone);
  registry.add(zone.frames(10).script(5, [](ClipRef self) { self.stop(); }).build());

  registry.add(ClassBuilder("StandInCycle")
                   .frames(20)
                   .script(1, [](ClipRef self) { self.play(); })
                   .script(10, [](ClipRef self) { self.stop(); })
                   .build());
  registry.add(ClassBuilder("StandInPanel")
                   .child("hideButtons", "StandInCover", 1, 1)
                   .child("healthBarFull", "StandInHud", 1, 1)
                   .build());
  registry.add(ClassBuilder("StandInCover").hidden().build());
  registry.add(ClassBuilder("StandInHud")
                   .child("Player1Health", "StandInPlayerHealth", 1, 1)
                   .child("AIHealth", "StandInOpponentHealth", 1, 1)
                   .child("SpecialBarP1Ctr", "StandInMeter", 1, 1)
                   .child("SpecialBarAICtr", "StandInMeter", 1, 1)
                   .build());
  registry.add(healthBarClass("StandInPlayerHealth", "roundLoser"));
  registry.add(healthBarClass("StandInOpponentHealth", "roundWinner"));
  registry.add(restingClass("StandInMeter", 18));
  registry.add(restingClass("StandInBanner", 20));
  registry.add(restingClass("StandInAnnouncer", 10));
}

class MoveStage : public ::testing::Test {
 protected:
  MoveStage()
      : sound_([](const std::string&) {}),  // cues are read off the sound players
        web_([](const std::string&) {}),
        app_([](const std::string&) {}, "x86"),
        services_{sound_, storage_, web_, app_, random_} {
    registerStandIns(registry_);
    runtime_ = std::make_unique<engine::Runtime>(registry_, services_, "StandInRoot");
    runtime_->setWarningSink([this](const std::string& w) { warnings.push_back(w); });
    runtime_->start();
    tick(kSettle);  // every zone comes to rest on its frame 5
  }

  ~MoveStage() override { EXPECT_TRUE(warnings.empty()) << warnings.front(); }

  void tick(int count = 1) {
    for (int i = 0; i < count; ++i) runtime_->tick();
  }
  // Ticks until the clip at `path`, shown from its frame 1 by the last send, shows `frame`.
  void tickToFrame(int frame, int from = 1) { tick(frame - from); }

  ClipRef at(std::string_view path) { return runtime_->find("VsGame." + std::string(path)); }
  void send(std::string_view controller, std::string_view label) {
    at(controller).gotoAndPlay(std::string(label));
  }
  double x(std::string_view zone) { return at(zone).x(); }
  bool started(std::string_view zone) { return at(zone).frame() == 6 && at(zone).playing(); }
  bool cover() { return at("gamrButtons.hideButtons").visible(); }
  int bar(std::string_view name) {
    return at("gamrButtons.healthBarFull." + std::string(name)).frame();
  }
  // The controller entered "Stance1" in this tick.
  bool backInStance(std::string_view controller) { return at(controller).frame() == 6; }

  // The cue was sent in this tick: its player shows the cue's first frame.
  bool cued(std::string_view cue) {
    const ClipRef game = runtime_->find("PlayerInfoHolder.myGameSound");
    for (const ClipRef& player : {game, game.child("allAttacks"), game.child("allMusic")}) {
      const auto frame = player.clipClass()->frameOf(cue);
      if (frame && player.frame() == *frame) return true;
    }
    return false;
  }

  static constexpr int kSettle = 4;
  std::vector<std::string> warnings;

 private:
  engine::Registry registry_;
  platform::RecordingSound sound_;
  platform::MemoryStorage storage_;
  platform::RecordingWeb web_;
  platform::RecordingApp app_;
  platform::ScriptedRandom random_;
  platform::Services services_;
  std::unique_ptr<engine::Runtime> runtime_;
};

template <typename Row, std::size_t N, typename Keep>
std::vector<Row> rowsWhere(const std::array<Row, N>& table, Keep keep) {
  std::vector<Row> rows;
  std::copy_if(table.begin(), table.end(), std::back_inserter(rows), keep);
  return rows;
}

template <typename Row>
std::string classNameOf(const ::testing::TestParamInfo<Row>& info) {
  return info.param.className;
}

bool isStrike(const PlayerActionRow& row) {
  return row.strike != 0;
}

// --- the player's strikes ---

class PlayerStrike : public MoveStage, public ::testing::WithParamInterface<PlayerActionRow> {};

const char* hitLabelOf(PlayerActionKind kind) {
  switch (kind) {
    case PlayerActionKind::PowerPunch:
      return "HitKicksBkSweep";  // the Dodara stage's variant
    case PlayerActionKind::Uppercut:
      return "HitPunchJab";
    case PlayerActionKind::KickRoundHouse:
      return "HitKicksRoundH";
    default:
      return "HitKicksSwipe";
  }
}

TEST_P(PlayerStrike, CoversStrikesOntoTheHurtLineAndLandsOnTheNextTick) {
  const PlayerActionRow& row = GetParam();
  const char* probe = playerActionKind(row.kind).probe;
  send("Player1Controller", playerActionKind(row.kind).label);
  for (int frame = 2; frame <= row.end; ++frame) {
    tick();
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(cover(), frame >= row.cover && frame < row.uncover);
    // The strike never takes its probe back: only the neutral layout of "Stance1" does.
    const bool onTheLine = frame >= row.strike && frame < row.end;
    EXPECT_EQ(x(probe), onTheLine ? zones::kOpponentHurtLine : zones::kPlayerProbeReady);
    if (frame == row.strike) {
      EXPECT_TRUE(started(probe));
      if (row.strikeVoice != nullptr) {
        EXPECT_TRUE(cued(row.strikeVoice));
      }
    }
    // The probe tests one tick after the strike and finds the open hurt zone.
    EXPECT_EQ(at("aiController").label() == hitLabelOf(row.kind), frame > row.strike);
    if (row.dodge != 0 && frame == row.dodge) {
      EXPECT_TRUE(cued("sfxDodge"));
    }
    if (row.extraCue.frame == frame) {
      EXPECT_TRUE(cued(row.extraCue.cue));
    }
    if (frame < row.end) {
      EXPECT_EQ(at("Player1Controller.move").frame(), frame);
    }
  }
  EXPECT_TRUE(backInStance("Player1Controller"));
  EXPECT_FALSE(at("Player1Controller.move"));
}

INSTANTIATE_TEST_SUITE_P(Dodara, PlayerStrike,
                         ::testing::ValuesIn(rowsWhere(kPlayerActions, isStrike)),
                         classNameOf<PlayerActionRow>);

TEST_F(MoveStage, SwipeKickClosesTheHighHurtZoneFromItsDodgeFrameUntilStance) {
  const PlayerActionRow& swipe = kPlayerActions[3];
  ASSERT_EQ(swipe.kind, PlayerActionKind::KickSwipe);
  send("Player1Controller", "kickSwipe");
  tickToFrame(swipe.dodge - 1);
  EXPECT_EQ(x("HighHitAttack"), zones::kPlayerHurtLine);
  tick();
  EXPECT_EQ(x("HighHitAttack"), zones::kPlayerClosed);
  EXPECT_EQ(x("MidHitAttack"), zones::kPlayerHurtLine);
  tickToFrame(swipe.end - 1, swipe.dodge);
  EXPECT_EQ(x("HighHitAttack"), zones::kPlayerClosed);
  tick();
  EXPECT_EQ(x("HighHitAttack"), zones::kPlayerHurtLine);  // the neutral layout of "Stance1"
}

// --- held blocks, jump, counter stance and stun ---

struct HeldBlockCase {
  const char* label;
  std::vector<const char*> closed;
  std::vector<const char*> live;
  std::vector<const char*> open;
};

class HeldBlock : public MoveStage, public ::testing::WithParamInterface<HeldBlockCase> {
 protected:
  const PlayerActionRow& row() {
    return *std::find_if(kPlayerActions.begin(), kPlayerActions.end(), [this](const auto& r) {
      return std::string_view(playerActionKind(r.kind).label) == GetParam().label;
    });
  }
};

TEST_P(HeldBlock, MovesItsZonesHoldsUntilReleasedAndNeverCovers) {
  const HeldBlockCase& block = GetParam();
  send("Player1Controller", block.label);
  tick();
  for (const char* zone : block.closed) EXPECT_EQ(x(zone), zones::kPlayerClosed) << zone;
  for (const char* zone : block.live) EXPECT_EQ(x(zone), zones::kPlayerHurtLine) << zone;
  for (const char* zone : block.open) EXPECT_EQ(x(zone), zones::kPlayerHurtLine) << zone;
  tickToFrame(row().hold + 10, 2);
  EXPECT_EQ(at("Player1Controller.player1Ctr").frame(), row().hold);
  EXPECT_FALSE(cover());

  at("Player1Controller.player1Ctr").gotoAndPlay("playCharacter");
  EXPECT_EQ(at("Player1Controller.player1Ctr").frame(), row().hold + 1);
  tickToFrame(row().end - 1, row().hold + 1);
  EXPECT_TRUE(at("Player1Controller.player1Ctr"));
  tick();
  EXPECT_TRUE(backInStance("Player1Controller"));
  EXPECT_FALSE(cover());
}

TEST_P(HeldBlock, ReleasedBeforeItsHoldFrameRunsOutWithoutHolding) {
  send("Player1Controller", GetParam().label);
  tick(2);
  at("Player1Controller.player1Ctr").gotoAndPlay("playCharacter");
  tickToFrame(row().end, row().hold + 1);
  EXPECT_TRUE(backInStance("Player1Controller"));
}

INSTANTIATE_TEST_SUITE_P(
    Dodara, HeldBlock,
    ::testing::Values(HeldBlockCase{"BackBlock",
                                    {"HighHitAttack", "MidHitAttack", "PowerHitAttack",
                                     "P1Specialhit1", "P1Specialhit2", "P1Specialhit3"},
                                    {"BlockHighHitAttack", "BlockMidHitAttack",
                                     "BlockPowerHitAttack", "BlockSpecialHitAttack"},
                                    {"LowHitAttack"}},
                      HeldBlockCase{"LowBlock",
                                    {"HighHitAttack", "LowHitAttack"},
                                    {"BlockLowHitAttack"},
                                    {"MidHitAttack", "PowerHitAttack", "P1Specialhit1"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(MoveStage, JumpClosesOnlyTheLowAndPowerZones) {
  send("Player1Controller", "Jump");
  tick();
  EXPECT_TRUE(cued("sfxDodge"));
  EXPECT_TRUE(cover());
  EXPECT_EQ(x("LowHitAttack"), zones::kPlayerClosed);
  EXPECT_EQ(x("PowerHitAttack"), zones::kPlayerClosed);
  for (const char* open : {"HighHitAttack", "MidHitAttack", "P1Specialhit1"}) {
    EXPECT_EQ(x(open), zones::kPlayerHurtLine) << open;
  }
  tickToFrame(24, 2);
  EXPECT_TRUE(cover());
  tick();
  EXPECT_FALSE(cover());
  EXPECT_TRUE(backInStance("Player1Controller"));
}

TEST_F(MoveStage, CounterStanceClosesEverythingWhileItsZoneTestsAndReopensOnFrame11) {
  at("RHinteraction").setX(zones::kOpponentHurtLine);  // left there by an earlier strike
  send("Player1Controller", "CounterAtk");
  tick();
  EXPECT_TRUE(cover());
  EXPECT_TRUE(started("CounterHitAttack"));
  EXPECT_EQ(x("CounterHitAttack"), zones::kPlayerHurtLine);
  for (const char* zone : kit::kPlayerHurtZones) EXPECT_EQ(x(zone), zones::kPlayerClosed) << zone;
  for (const char* probe : kit::kPlayerProbes) EXPECT_EQ(x(probe), zones::kPlayerClosed) << probe;
  tickToFrame(10, 2);
  EXPECT_EQ(x("HighHitAttack"), zones::kPlayerClosed);
  tick();
  EXPECT_EQ(x("CounterHitAttack"), zones::kPlayerCounterParked);
  for (const char* zone : kit::kPlayerHurtZones) EXPECT_EQ(x(zone), zones::kPlayerHurtLine);
  EXPECT_EQ(x("RHinteraction"), zones::kPlayerClosed);
  tickToFrame(16, 11);
  EXPECT_FALSE(cover());
  EXPECT_TRUE(backInStance("Player1Controller"));
  EXPECT_EQ(x("RHinteraction"), zones::kPlayerProbeReady);
}

TEST_F(MoveStage, CounterMissStunCoversAndMovesNoZone) {
  at("Punchinteraction").setX(zones::kOpponentHurtLine);  // the countered probe
  send("Player1Controller", "MissCounterAtk");
  tick();
  EXPECT_TRUE(cover());
  tickToFrame(25, 2);
  EXPECT_TRUE(cover());
  EXPECT_EQ(x("Punchinteraction"), zones::kOpponentHurtLine);
  tick();
  EXPECT_FALSE(cover());
  tickToFrame(34, 26);
  EXPECT_TRUE(at("Player1Controller.move"));
  tick();
  EXPECT_TRUE(backInStance("Player1Controller"));
}

// --- the player's hit reactions ---

class PlayerReaction : public MoveStage, public ::testing::WithParamInterface<PlayerReactionRow> {};

TEST_P(PlayerReaction, StepsTheMeterAndTakesItsDamageOnItsFrames) {
  const PlayerReactionRow& row = GetParam();
  const PlayerReactionKindInfo& kind = playerReactionKind(row.kind);
  at("HighHitAttack").setX(zones::kPlayerClosed);  // a dodge in force when the hit landed
  send("Player1Controller", kind.label);
  for (int frame = 2; frame <= kind.end; ++frame) {
    tick();
    SCOPED_TRACE("frame " + std::to_string(frame));
    if (frame == 2) {
      EXPECT_TRUE(cued(kind.impactCue));
    }
    EXPECT_EQ(bar("SpecialBarAICtr"), frame >= kind.meter ? 2 : 1);
    EXPECT_EQ(cover(), frame >= kind.meter && frame < kind.end);
    const int damage =
        (frame >= kind.meter ? row.earlySteps : 0) + (frame == kind.end ? row.lateSteps : 0);
    EXPECT_EQ(bar("Player1Health"), 1 + damage);
    const std::array<int, 2> pain =
        row.painFrames[0] != 0 ? row.painFrames : std::array<int, 2>{kind.pain, 0};
    if (std::find(pain.begin(), pain.end(), frame) != pain.end()) {
      EXPECT_TRUE(cued(row.painCue));
    }
    if (frame < kind.end) {
      const bool laidOut = kind.layout != 0 && frame >= kind.layout;
      EXPECT_EQ(x("HighHitAttack"), laidOut ? zones::kPlayerHurtLine : zones::kPlayerClosed);
    }
  }
  EXPECT_TRUE(backInStance("Player1Controller"));
}

INSTANTIATE_TEST_SUITE_P(Dodara, PlayerReaction, ::testing::ValuesIn(kPlayerReactions),
                         classNameOf<PlayerReactionRow>);

TEST_F(MoveStage, EarlyDamageThatKnocksOutLeavesNoMeterStep) {
  at("gamrButtons.healthBarFull.Player1Health").gotoAndStop(24);
  send("Player1Controller", "SPHitAttackAI1");  // the face kick: two steps early
  tickToFrame(4);
  EXPECT_EQ(at("Player1Controller").label(), "roundLoser");
  EXPECT_EQ(bar("Player1Health"), 25);  // the second step went with the reaction
  EXPECT_EQ(bar("SpecialBarAICtr"), 1);
}

TEST_F(MoveStage, LateDamageThatKnocksOutComesAfterTheMeterStepAndKeepsTheCover) {
  at("gamrButtons.healthBarFull.Player1Health").gotoAndStop(24);
  send("Player1Controller", "P1AttackHigh");
  tickToFrame(19);
  EXPECT_EQ(at("Player1Controller").label(), "roundLoser");
  EXPECT_EQ(bar("SpecialBarAICtr"), 2);
  EXPECT_TRUE(cover());
}

// --- the opponent's attacks ---

class OpponentAttack : public MoveStage, public ::testing::WithParamInterface<OpponentAttackRow> {};

const char* playerHitLabelOf(OpponentAttackKind kind) {
  switch (kind) {
    case OpponentAttackKind::RoundHouse:
      return "P1AttackHigh";
    case OpponentAttackKind::Jab:
      return "P1AttackMid";
    case OpponentAttackKind::KickSwip:
      return "P1AttackLow";
    case OpponentAttackKind::PowerHit:
      break;
  }
  return "P1AttackHardHit";  // the Dodara opponent's power probe
}

TEST_P(OpponentAttack, StrikesWithItsBlockZonesAndWithdrawsAtItsResetFrame) {
  const OpponentAttackRow& row = GetParam();
  const OpponentAttackKindInfo& kind = opponentAttackKind(row.kind);
  const bool sweep = row.kind == OpponentAttackKind::KickSwip;
  send("aiController", kind.label);
  for (int frame = 2; frame <= row.end; ++frame) {
    tick();
    SCOPED_TRACE("frame " + std::to_string(frame));
    const bool striking = frame >= row.strike && frame < row.reset;
    EXPECT_EQ(x(kind.probe), striking ? zones::kPlayerHurtLine : zones::kOpponentProbeReady);
    if (frame == row.strike) {
      EXPECT_TRUE(started(kind.probe));
      for (const char* block : kind.blockZones) {
        if (block != nullptr) {
          EXPECT_TRUE(started(block)) << block;
        }
      }
      if (row.strikeVoice != nullptr) {
        EXPECT_TRUE(cued(row.strikeVoice));
      }
    }
    EXPECT_EQ(at("Player1Controller").label() == playerHitLabelOf(row.kind), frame > row.strike);
    if (row.dodge != 0 && frame == row.dodge) {
      EXPECT_TRUE(cued("sfxDodge"));
    }
    if (row.extraCue.frame == frame) {
      EXPECT_TRUE(cued(row.extraCue.cue));
    }
    const bool sweepClosed = sweep && frame >= row.dodge && frame < row.reset;
    EXPECT_EQ(x("rounhHousehit"), sweepClosed ? zones::kOpponentClosed : zones::kOpponentHurtLine);
  }
  EXPECT_TRUE(backInStance("aiController"));
}

INSTANTIATE_TEST_SUITE_P(Dodara, OpponentAttack, ::testing::ValuesIn(kOpponentAttacks),
                         classNameOf<OpponentAttackRow>);

// A player's roundhouse probe testing on the tick of the sweep's frame D or R: the sweep stands
// below `aiController`, which the stage places before its zones, so the sweep's script runs
// first in that tick. The roundhouse hurt zone is closed for the ticks of D to R-1 exactly.
struct SweepTickCase {
  int sweepFrame;  // the sweep's frame on the tick the probe tests
  bool lands;
};

class SweepTickOrder : public MoveStage, public ::testing::WithParamInterface<SweepTickCase> {};

TEST_P(SweepTickOrder, RoundhouseProbeMissesFromTheDodgeTickToTheTickBeforeReset) {
  send("aiController", "LowAttack");
  tickToFrame(GetParam().sweepFrame - 1);
  at("RHinteraction").gotoAndPlay(6);
  at("RHinteraction").setX(zones::kOpponentHurtLine);
  tick();
  EXPECT_EQ(at("aiController").label() == std::string_view("HitKicksRoundH"), GetParam().lands);
}

const OpponentAttackRow& sweepRow() {
  return kOpponentAttacks[2];
}

INSTANTIATE_TEST_SUITE_P(DodaraSweep, SweepTickOrder,
                         ::testing::Values(SweepTickCase{sweepRow().dodge - 1, true},
                                           SweepTickCase{sweepRow().dodge, false},
                                           SweepTickCase{sweepRow().dodge + 1, false},
                                           SweepTickCase{sweepRow().reset - 1, false},
                                           SweepTickCase{sweepRow().reset, true},
                                           SweepTickCase{sweepRow().reset + 1, true}),
                         [](const auto& info) {
                           return "frame" + std::to_string(info.param.sweepFrame);
                         });

// --- the opponent's reactions and defences ---

struct ReactionCase {
  ReactionCell cell;
  OpponentReactionKindInfo kind;
};

std::vector<ReactionCase> dodaraReactions() {
  std::vector<ReactionCase> cases;
  for (std::size_t i = 0; i < kOpponentReactionKinds.size(); ++i) {
    cases.push_back({kOpponentReactionSets[0].cells.at(i), kOpponentReactionKinds.at(i)});
  }
  return cases;
}

class OpponentReaction : public MoveStage, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(OpponentReaction, StepsThePlayersMeterClosesTheZonesAndTakesOneStepAtItsEnd) {
  const auto& [cell, kind] = GetParam();
  send("aiController", cell.className);
  tick();
  EXPECT_TRUE(cued(kind.impactCue));
  EXPECT_EQ(bar("SpecialBarP1Ctr"), 2);
  EXPECT_EQ(bar("AIHealth"), 1);
  for (const char* zone : kit::kOpponentHurtZones) EXPECT_EQ(x(zone), zones::kOpponentClosed);
  for (const char* probe : kit::kOpponentStrikeProbes) {
    EXPECT_EQ(x(probe), zones::kOpponentClosed) << probe;
  }
  EXPECT_EQ(x("AIPinteraction"), zones::kOpponentProbeReady);
  tickToFrame(cell.painFrames[0], 2);
  EXPECT_TRUE(cued(kOpponentReactionSets[0].painCue));
  tickToFrame(kind.end - 1, cell.painFrames[0]);
  EXPECT_EQ(bar("AIHealth"), 1);
  tick();
  EXPECT_EQ(bar("AIHealth"), 2);
  EXPECT_EQ(bar("SpecialBarP1Ctr"), 2);
  EXPECT_TRUE(backInStance("aiController"));
}

INSTANTIATE_TEST_SUITE_P(DodaraSet, OpponentReaction, ::testing::ValuesIn(dodaraReactions()),
                         [](const auto& info) { return std::string(info.param.cell.className); });

class OpponentDefence : public MoveStage,
                        public ::testing::WithParamInterface<OpponentDefenceRow> {};

TEST_P(OpponentDefence, ClosesTheHurtZonesStartsItsZonesAndMovesNoBar) {
  const OpponentDefenceRow& row = GetParam();
  send("aiController", row.className);
  tick();
  EXPECT_EQ(cued("sfxDodge"), row.dodgeCue);
  for (const char* zone : kit::kOpponentHurtZones) EXPECT_EQ(x(zone), zones::kOpponentClosed);
  for (std::size_t i = 0; i < kOpponentBlockZones.size(); ++i) {
    const char* block = kOpponentBlockZones.at(i);
    EXPECT_EQ(started(block), row.blockZones.at(i)) << block;
    EXPECT_EQ(x(block),
              row.blockZones.at(i) ? zones::kOpponentHurtLine : zones::kOpponentBlockParked)
        << block;
  }
  EXPECT_EQ(started("CounterAIHitAttack"), row.counter);
  EXPECT_EQ(x("CounterAIHitAttack"),
            row.counter ? zones::kOpponentHurtLine : zones::kOpponentCounterParked);
  if (row.counter) {
    tickToFrame(kCounterDefenceReopenFrame, 2);
    EXPECT_EQ(at("aiController.AIRandomAttack").frame(), 1);
    EXPECT_TRUE(at("aiController.AIRandomAttack").playing());
    EXPECT_EQ(x("CounterAIHitAttack"), zones::kOpponentCounterParked);
    for (const char* zone : kit::kOpponentHurtZones) EXPECT_EQ(x(zone), zones::kOpponentHurtLine);
    tickToFrame(row.end - 1, kCounterDefenceReopenFrame);
  } else {
    tickToFrame(row.end - 1, 2);
  }
  EXPECT_FALSE(backInStance("aiController"));
  tick();
  EXPECT_TRUE(backInStance("aiController"));
  EXPECT_EQ(bar("SpecialBarP1Ctr"), 1);
  EXPECT_EQ(bar("AIHealth"), 1);
}

INSTANTIATE_TEST_SUITE_P(Shared, OpponentDefence, ::testing::ValuesIn(kOpponentDefences),
                         classNameOf<OpponentDefenceRow>);

// --- the special move, both forms, and special hit 3 on both sides ---

const SpecialMoveRow& specialOf(Side side) {
  return *std::find_if(kSpecialMoves.begin(), kSpecialMoves.end(),
                       [side](const SpecialMoveRow& row) { return row.side == side; });
}
const SpecialHitRow& specialHitOf(Side victim) {
  return *std::find_if(kSpecialHits.begin(), kSpecialHits.end(),
                       [victim](const SpecialHitRow& row) { return row.victim == victim; });
}

// The first frame of the "SPBraxAttack3" block on the stand-in opponent controller.
int opponentBlockStart(std::string_view label) {
  const std::vector<Block> blocks = opponentBlocks();
  const auto index = std::find_if(blocks.begin(), blocks.end(),
                                  [label](const Block& b) { return b.label == label; }) -
                     blocks.begin();
  return 11 + 5 * static_cast<int>(index);
}

TEST_F(MoveStage, PlayerSpecialThatLandsStepsTheOpponentOnAndLeavesTheCoverToTheSequence) {
  const SpecialMoveRow& special = specialOf(Side::Player);
  const SpecialHitRow& sequence = specialHitOf(Side::Opponent);
  send("Player1Controller", "SPAttack3");
  tickToFrame(special.cover);
  EXPECT_TRUE(cover());
  for (const char* zone : {"HighHitAttack", "MidHitAttack", "LowHitAttack"}) {
    EXPECT_EQ(x(zone), zones::kPlayerClosed) << zone;
  }
  EXPECT_EQ(x("PowerHitAttack"), zones::kPlayerHurtLine);
  tickToFrame(special.firstStrike, special.cover);
  EXPECT_TRUE(started(special.probe));
  EXPECT_EQ(x(special.probe), zones::kOpponentHurtLine);

  tick();  // the probe's test finds `Special3hit` open
  EXPECT_EQ(at("aiController").label(), "SPBraxAttack3");
  EXPECT_EQ(at("aiController.HitSpecial").frame(), 1);
  EXPECT_TRUE(cued("sfxPowerShot"));
  tick();
  for (const char* zone : kit::kOpponentHurtZones) EXPECT_EQ(x(zone), zones::kOpponentClosed);
  EXPECT_EQ(x("AIPinteraction"), zones::kOpponentProbeReady);
  tick();
  EXPECT_EQ(x(special.probe), zones::kPlayerProbeReady);

  const int hitEnd = special.hitPath[0].frame;
  tickToFrame(hitEnd, special.lastStrike + kSpecialProbeBackAfter);
  EXPECT_TRUE(backInStance("Player1Controller"));
  EXPECT_EQ(at("aiController").frame(), opponentBlockStart("SPBraxAttack3") + 4);
  EXPECT_EQ(at("aiController.HitSpecial").frame(), hitEnd - special.firstStrike);
  EXPECT_TRUE(cover());

  tickToFrame(sequence.damage, hitEnd - special.firstStrike);
  EXPECT_FALSE(cover());
  EXPECT_EQ(bar("AIHealth"), 1 + kSpecialHitSteps);
  tick();
  EXPECT_TRUE(backInStance("aiController"));
}

TEST_F(MoveStage, PlayerSpecialThatMissesRunsItsTailAndUncovers) {
  const SpecialMoveRow& special = specialOf(Side::Player);
  at("Special3hit").setX(zones::kOpponentClosed);
  send("Player1Controller", "SPAttack3");
  tickToFrame(special.lastStrike + 1);
  EXPECT_EQ(at("Player1Controller.SpecialMove").frame(), special.missedSp);
  EXPECT_FALSE(at("aiController.HitSpecial"));
  tickToFrame(special.tail - 1, special.missedSp);
  EXPECT_TRUE(cover());
  tick();
  EXPECT_FALSE(cover());
  tickToFrame(special.end, special.tail);
  EXPECT_TRUE(backInStance("Player1Controller"));
}

TEST_F(MoveStage, OpponentSpecialThatLandsStartsThePlayersSequence) {
  const SpecialMoveRow& special = specialOf(Side::Opponent);
  const SpecialHitRow& sequence = specialHitOf(Side::Player);
  send("aiController", "AISpecialAttack");
  tickToFrame(special.firstStrike);
  EXPECT_TRUE(cued("sfxSuperPunch1"));
  EXPECT_TRUE(started("BlockSpecialHitAttack"));
  EXPECT_TRUE(started(special.probe));
  EXPECT_EQ(x(special.probe), zones::kPlayerHurtLine);
  EXPECT_FALSE(cover());

  tick();
  EXPECT_EQ(at("Player1Controller").label(), "PlayerSPHit3");
  tick();  // the sequence's frame 2
  EXPECT_TRUE(cued(sequence.cue));
  EXPECT_TRUE(cover());
  EXPECT_EQ(x("HighHitAttack"), zones::kPlayerClosed);
  EXPECT_EQ(x("BlockHighHitAttack"), zones::kPlayerClosed);
  EXPECT_EQ(x("LowHitAttack"), zones::kPlayerHurtLine);
  EXPECT_EQ(x("BlockLowHitAttack"), zones::kPlayerBlockParked);

  const int hitEnd = special.hitPath[0].frame;
  tickToFrame(hitEnd, special.firstStrike + 2);
  EXPECT_TRUE(backInStance("aiController"));
  EXPECT_EQ(x(special.probe), zones::kOpponentProbeReady);  // the opponent's layout
  tickToFrame(sequence.damage, hitEnd - special.firstStrike);
  EXPECT_FALSE(cover());
  EXPECT_EQ(bar("Player1Health"), 1 + kSpecialHitSteps);
  tick();
  EXPECT_TRUE(backInStance("Player1Controller"));
}

TEST_F(MoveStage, OpponentSpecialThatMissesRestartsTheCycleInItsTail) {
  const SpecialMoveRow& special = specialOf(Side::Opponent);
  at("P1Specialhit1").setX(zones::kPlayerClosed);  // a back block
  send("aiController", "AISpecialAttack");
  tickToFrame(special.lastStrike + 1);
  EXPECT_EQ(at("aiController.SpecialMove").frame(), special.missedSp);
  EXPECT_NE(at("Player1Controller").label(), "PlayerSPHit3");
  tickToFrame(special.tail, special.missedSp);
  EXPECT_EQ(at("aiController.AIRandomAttack").frame(), 1);
  EXPECT_TRUE(at("aiController.AIRandomAttack").playing());
  tickToFrame(special.end, special.tail);
  EXPECT_TRUE(backInStance("aiController"));
}

struct SequenceKnockOutCase {
  const char* controller;
  const char* label;
  const char* health;
  int healthAtRest;
  bool ends;  // the sequence reaches its end frame after the knock-out
};

class SequenceKnockOut : public MoveStage,
                         public ::testing::WithParamInterface<SequenceKnockOutCase> {};

// The player's knock-out moves its controller off the block within the steps; the opponent's
// controller stays, so its sequence takes every step and still ends.
TEST_P(SequenceKnockOut, TakesTheStepsItsSideAllows) {
  const SequenceKnockOutCase& c = GetParam();
  at(std::string("gamrButtons.healthBarFull.") + c.health).gotoAndStop(23);
  send(c.controller, c.label);
  tickToFrame(49);
  EXPECT_EQ(bar(c.health), c.healthAtRest);
  EXPECT_TRUE(cover());  // hidden before the steps, so the knock-out's cover stays
  tick();
  EXPECT_EQ(backInStance(c.controller), c.ends);
}

INSTANTIATE_TEST_SUITE_P(SpecialHit3, SequenceKnockOut,
                         ::testing::Values(SequenceKnockOutCase{"Player1Controller", "PlayerSPHit3",
                                                                "Player1Health", 25, false},
                                           SequenceKnockOutCase{"aiController", "SPBraxAttack3",
                                                                "AIHealth", 26, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// The pausing shape has no Dodara row yet; a stand-in row shows the template's pause.
TEST_F(MoveStage, PausingSequenceRestsWithItsEffectUntilTheInsertReleasesTheAttacker) {
  send("aiController", "SPBraxAttack2");
  tickToFrame(kPausingHit.pause);
  EXPECT_FALSE(at("aiController.HitSpecial").playing());
  EXPECT_EQ(at("BGStage").label(), kPausingHit.effect);
  EXPECT_EQ(at("aiController.HitSpecial.hitInsert").frame(), 1);
  const int insertLast = kSpecialHitInserts[2].last;
  tick(insertLast - 2);
  EXPECT_EQ(at("aiController.HitSpecial").frame(), kPausingHit.pause);
  EXPECT_FALSE(backInStance("Player1Controller"));
  tick();
  EXPECT_EQ(at("aiController.HitSpecial").frame(), kPausingHit.pause + 1);
  EXPECT_TRUE(at("aiController.HitSpecial").playing());
  EXPECT_FALSE(at("aiController.HitSpecial.hitInsert"));
  EXPECT_TRUE(backInStance("Player1Controller"));
  EXPECT_EQ(at("BGStage").label(), "noSpecial");
  tickToFrame(kPausingHit.damage, kPausingHit.pause + 1);
  EXPECT_EQ(bar("AIHealth"), 1 + kSpecialHitSteps);
}

TEST_F(MoveStage, PantherMovSendsAPausingSequenceStraightToItsPause) {
  send("aiController", "SPBraxAttack2");
  tick(4);
  at("aiController.HitSpecial").gotoAndStop("pantherMov");
  EXPECT_EQ(at("aiController.HitSpecial").frame(), kPausingHit.pause);
  EXPECT_EQ(at("aiController.HitSpecial.hitInsert").frame(), 1);
}

TEST_F(MoveStage, BackgroundRestsOnEachEffectItIsSent) {
  for (const char* label : kBackgroundLabels) {
    at("BGStage").gotoAndPlay(label);
    tick(kBackgroundSegment);
    EXPECT_EQ(at("BGStage").label(), label);
    EXPECT_FALSE(at("BGStage").playing()) << label;
  }
}

// --- round ends ---

class RoundEnd : public MoveStage, public ::testing::WithParamInterface<RoundEndRow> {};

TEST_P(RoundEnd, RaisesItsBannerSpeaksAndStartsTheNextIntro) {
  const RoundEndRow& row = GetParam();
  const bool player = row.side == Side::Player;
  send(player ? "Player1Controller" : "aiController", row.block);
  const std::string clip = player ? "Player1Controller.RoundControl" : "aiController.move";
  for (int frame = 2; frame <= row.frames; ++frame) {
    tick();
    SCOPED_TRACE("frame " + std::to_string(frame));
    if (row.voice.frame != 0) {
      EXPECT_EQ(cued(row.voice.cue), frame == row.voice.frame);
    }
    if (player && frame == kBannerFrame) {
      EXPECT_EQ(at("YouWinLose").frame(), row.banner);
      EXPECT_TRUE(at("YouWinLose").playing());
    }
    if (player) {
      EXPECT_EQ(at("playRound").playing(), frame >= row.nextRound);
    }
  }
  tick(5);
  EXPECT_EQ(at(clip).frame(), row.rest != 0 ? row.rest : row.frames);
  EXPECT_FALSE(at(clip).playing());
}

INSTANTIATE_TEST_SUITE_P(Dodara, RoundEnd, ::testing::ValuesIn(kRoundEnds),
                         classNameOf<RoundEndRow>);

// --- the class names other parts place ---

TEST(MoveSetLookup, GivesEachBlockItsMemberOrTheDodaraOne) {
  struct Case {
    bool player;
    Fighter fighter;
    const char* label;
    const char* expected;
  };
  const std::vector<Case> cases{
      {true, Fighter::Dodara, "Punchs", "_1Dodara3Uppercut_594"},
      {true, Fighter::Brax, "Punchs", "_1Dodara3Uppercut_594"},  // not built yet: Dodara's
      {true, Fighter::Vod, "BackBlock", "_1DodaraBlockBack_592"},
      {true, Fighter::Dodara, "SPAttack3", "_3RuvaveSpecial1_604"},
      {true, Fighter::Brax, "SPAttack1", "_3RuvaveSpecial1_604"},
      {true, Fighter::Dodara, "SPAttack1", nullptr},  // another fighter's special label
      {true, Fighter::Dodara, "PlayerSPHit3", "_1OwlHitSPRuvave2_579"},
      {true, Fighter::Dodara, "PlayerSPHit1", nullptr},
      {true, Fighter::Dodara, "SPHitAttackAI1", "_1DodaraStanceFaceKick_603"},
      {true, Fighter::Dodara, "roundLoser", "DodaraLoses_588"},
      {true, Fighter::Dovevov, "roundWinner", "DodaraWins_587"},
      {true, Fighter::Dodara, "Stance1", nullptr},
      {false, Fighter::Dodara, "LowAttack", "_2DodaraStanceKickSwip_398"},
      {false, Fighter::Vod, "PowerAttack", "_2DodaraPowerHit_400"},
      {false, Fighter::Dodara, "AISpecialAttack", "_3RuvaveSpecial2_417"},
      {false, Fighter::Dodara, "SPBraxAttack3", "_1OwlHitSPRuvave_349"},
      {false, Fighter::Dodara, "roundLoser", "_2DodaraRoundLose_395"},
      {false, Fighter::Dodara, "HitPunchJab", nullptr},  // the controller's own chooser
      {false, Fighter::Dodara, "SPBraxAttack33", nullptr},
  };
  for (const Case& c : cases) {
    const char* found =
        c.player ? playerBlockClass(c.fighter, c.label) : opponentBlockClass(c.fighter, c.label);
    EXPECT_STREQ(found, c.expected) << c.label;
  }
  EXPECT_STREQ(opponentAnswerClass(Fighter::Vod, OpponentAnswer::HitJab), "_2DodaraHitJab_412");
  EXPECT_STREQ(opponentAnswerClass(Fighter::Brax, OpponentAnswer::HitzCounter),
               "_2DodaraHitzCounter_405");
}

TEST(MoveSetLookup, EveryNamedClassIsRegisteredAndValid) {
  engine::Registry registry;
  registerStandIns(registry);
  EXPECT_EQ(registry.validate(), std::vector<std::string>{});
  const std::vector<std::string> labels{
      "Punchs",       "PowerHit",    "KichroundH",      "kickSwipe",      "Jump",
      "LowBlock",     "BackBlock",   "CounterAtk",      "MissCounterAtk", "P1AttackHigh",
      "P1AttackMid",  "P1AttackLow", "P1AttackHardHit", "P1AttackPower",  "SPHitAttackAI1",
      "PlayerSPHit3", "roundWinner", "roundLoser",      "HightAttack",    "MidAttack",
      "LowAttack",    "PowerAttack", "AISpecialAttack", "SPBraxAttack3"};
  for (Fighter fighter :
       {Fighter::Brax, Fighter::Zuzizi, Fighter::Dovevov, Fighter::Vod, Fighter::Dodara}) {
    const std::string ownSpecial = "SPAttack" + std::to_string(versus::specialSlot(fighter));
    ASSERT_NE(playerBlockClass(fighter, ownSpecial), nullptr);
    EXPECT_NE(registry.find(playerBlockClass(fighter, ownSpecial)), nullptr);
    for (const std::string& label : labels) {
      for (const char* name :
           {playerBlockClass(fighter, label), opponentBlockClass(fighter, label)}) {
        if (name != nullptr) {
          EXPECT_NE(registry.find(name), nullptr) << name;
        }
      }
    }
    for (OpponentAnswer answer : kAllAnswers) {
      EXPECT_NE(registry.find(opponentAnswerClass(fighter, answer)), nullptr);
    }
  }
  EXPECT_NE(registry.find(kBackgroundClass), nullptr);
}

// --- the same moves in a whole fight: the Dodara stage's first fight, a Dodara opponent ---

class DodaraFight : public ::testing::Test {
 protected:
  DodaraFight() {
    world_.runtime().root().gotoAndPlay("playRuvave");
    world_.tick(versus::stages::kOpeningFrames + 4);  // the Start button is live
    EXPECT_TRUE(world_.tap("VsGame.startFightBtn.selectBtn"));
    world_.tick(kIntro);  // the round has begun; the opponent has drawn nothing yet
  }
  ~DodaraFight() override { EXPECT_TRUE(world_.warnings.empty()) << world_.warnings.front(); }

  ClipRef at(std::string_view path) { return world_.find("VsGame." + std::string(path)); }
  void send(std::string_view controller, std::string_view label) {
    at(controller).gotoAndPlay(std::string(label));
  }
  void tick(int count = 1) { world_.tick(count); }
  void queueDraws(double r, int count) {
    for (int i = 0; i < count; ++i) world_.queueRandom(r);
  }
  int bar(std::string_view name) {
    return at("gamrButtons.healthBarFull." + std::string(name)).frame();
  }
  // Halts the decision cycle, as a landed hit does, so that no draw cuts the move under test.
  void haltOpponent() {
    at("aiController.AIRandomAttack").gotoAndStop(1);
    at("aiController.AIRandomAttack").gotoAndStop(1);
  }
  bool backInStance(std::string_view controller) { return at(controller).frame() == 6; }

  static constexpr int kIntro = 75;
  // On the attack chooser the wait option; on a hit chooser the reaction to the landed strike.
  static constexpr double kWaitDraw = 0.9;
  static constexpr double kReactionDraw = 0.1;

 private:
  versustest::Harness world_;
};

class DodaraFightStrike : public DodaraFight,
                          public ::testing::WithParamInterface<PlayerActionRow> {};

// The strike lands through the real probe, and the reaction that the hit chooser draws steps
// the player's meter on its frame 2 and the opponent's health on its last frame.
TEST_P(DodaraFightStrike, LandsOnTheTickAfterItsStrikeAndTheReactionPaysForIt) {
  const PlayerActionRow& row = GetParam();
  const char* probe = playerActionKind(row.kind).probe;
  haltOpponent();
  queueDraws(kReactionDraw, 1);
  send("Player1Controller", playerActionKind(row.kind).label);
  tick(row.strike - 1);
  EXPECT_EQ(at(probe).x(), zones::kOpponentHurtLine);
  EXPECT_EQ(at(probe).frame(), 6);
  EXPECT_NE(at("aiController").label(), hitLabelOf(row.kind));
  tick();
  EXPECT_EQ(at("aiController").label(), hitLabelOf(row.kind));
  EXPECT_EQ(at("aiController.AIRandomAttack").frame(), 1);
  EXPECT_FALSE(at("aiController.AIRandomAttack").playing());

  const ClipRef answer = at("aiController.hitChooser.answer");
  ASSERT_TRUE(answer);
  const auto kind = std::find_if(
      kOpponentReactionKinds.begin(), kOpponentReactionKinds.end(), [&answer](const auto& k) {
        return answer.clipClass()->name == opponentAnswerClass(Fighter::Dodara, k.reaction);
      });
  ASSERT_NE(kind, kOpponentReactionKinds.end()) << "drew a defence";
  EXPECT_EQ(bar("SpecialBarP1Ctr"), 1);
  tick();
  EXPECT_EQ(bar("SpecialBarP1Ctr"), 2);
  tick(kind->end - 3);
  EXPECT_EQ(bar("AIHealth"), 1);
  tick();
  EXPECT_EQ(bar("AIHealth"), 2);
  EXPECT_TRUE(backInStance("aiController"));
}

INSTANTIATE_TEST_SUITE_P(Dodara, DodaraFightStrike,
                         ::testing::ValuesIn(rowsWhere(kPlayerActions, isStrike)),
                         classNameOf<PlayerActionRow>);

class DodaraFightAttack : public DodaraFight,
                          public ::testing::WithParamInterface<OpponentAttackRow> {};

// The attack's probe lands on the open player and the player's reaction takes its meter step
// and its damage on their frames.
TEST_P(DodaraFightAttack, StrikesStartsTheBlockZonesAndThePlayerPaysOnItsFrames) {
  const OpponentAttackRow& row = GetParam();
  const OpponentAttackKindInfo& kind = opponentAttackKind(row.kind);
  haltOpponent();
  queueDraws(kWaitDraw, 3);  // the draws after the attack's "Stance1"
  send("aiController", kind.label);
  tick(row.strike - 1);
  EXPECT_EQ(at(kind.probe).x(), zones::kPlayerHurtLine);
  EXPECT_EQ(at(kind.probe).frame(), 6);
  for (const char* block : kind.blockZones) {
    if (block != nullptr) {
      EXPECT_EQ(at(block).frame(), 6) << block;
    }
  }
  tick();
  ASSERT_EQ(at("Player1Controller").label(), playerHitLabelOf(row.kind));
  const PlayerReactionKindInfo& reaction = *std::find_if(
      kPlayerReactionKinds.begin(), kPlayerReactionKinds.end(),
      [&row](const auto& k) { return std::string_view(k.label) == playerHitLabelOf(row.kind); });
  const int hit = row.strike + 1;  // the attack's frame when the reaction shows its frame 1
  for (int frame = hit + 1; frame < hit + reaction.end - 1; ++frame) {
    tick();
    SCOPED_TRACE("attack frame " + std::to_string(frame));
    const int reactionFrame = frame - hit + 1;
    EXPECT_EQ(bar("SpecialBarAICtr"), reactionFrame >= reaction.meter ? 2 : 1);
    EXPECT_EQ(bar("Player1Health"), 1);
    if (frame == row.reset) {
      EXPECT_EQ(at(kind.probe).x(), zones::kOpponentProbeReady);
    }
  }
  tick();
  EXPECT_EQ(bar("Player1Health"), 2);  // the Dodara reaction's one late step
  EXPECT_TRUE(backInStance("Player1Controller"));
}

INSTANTIATE_TEST_SUITE_P(Dodara, DodaraFightAttack, ::testing::ValuesIn(kOpponentAttacks),
                         classNameOf<OpponentAttackRow>);

class DodaraFightSweepTickOrder : public DodaraFight,
                                  public ::testing::WithParamInterface<SweepTickCase> {};

// The same case on the real stage, whose placement order decides it.
TEST_P(DodaraFightSweepTickOrder, RoundhouseProbeMissesFromTheDodgeTickToTheTickBeforeReset) {
  haltOpponent();
  send("aiController", "LowAttack");
  tick(GetParam().sweepFrame - 2);
  at("RHinteraction").gotoAndPlay(6);
  at("RHinteraction").setX(zones::kOpponentHurtLine);
  tick();
  EXPECT_EQ(at("aiController").label() == std::string_view("HitKicksRoundH"), GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(DodaraSweep, DodaraFightSweepTickOrder,
                         ::testing::Values(SweepTickCase{sweepRow().dodge - 1, true},
                                           SweepTickCase{sweepRow().dodge, false},
                                           SweepTickCase{sweepRow().reset - 1, false},
                                           SweepTickCase{sweepRow().reset, true}),
                         [](const auto& info) {
                           return "frame" + std::to_string(info.param.sweepFrame);
                         });

TEST_F(DodaraFight, PlayerSpecialHitsAndTheOpponentsSequenceTakesThreeSteps) {
  const SpecialMoveRow& special = specialOf(Side::Player);
  const SpecialHitRow& sequence = specialHitOf(Side::Opponent);
  haltOpponent();
  send("Player1Controller", "SPAttack3");
  tick(special.lastStrike);
  EXPECT_EQ(at("aiController").label(), "SPBraxAttack3");
  ASSERT_TRUE(at("aiController.HitSpecial"));
  tick(special.hitPath[0].frame - special.lastStrike - 1);
  EXPECT_TRUE(backInStance("Player1Controller"));
  EXPECT_TRUE(at("gamrButtons.hideButtons").visible());
  tick(sequence.damage - (special.hitPath[0].frame - special.firstStrike));
  EXPECT_FALSE(at("gamrButtons.hideButtons").visible());
  EXPECT_EQ(bar("AIHealth"), 1 + kSpecialHitSteps);
  tick();
  EXPECT_TRUE(backInStance("aiController"));
}

TEST_F(DodaraFight, PlayerSpecialThatMissesGoesToItsTail) {
  const SpecialMoveRow& special = specialOf(Side::Player);
  haltOpponent();
  at("Special3hit").setX(zones::kOpponentClosed);
  send("Player1Controller", "SPAttack3");
  tick(special.lastStrike);
  EXPECT_EQ(at("Player1Controller.SpecialMove").frame(), special.missedSp);
  tick(special.end - special.missedSp);
  EXPECT_TRUE(backInStance("Player1Controller"));
  EXPECT_FALSE(at("gamrButtons.hideButtons").visible());
  EXPECT_EQ(bar("AIHealth"), 1);
}

TEST_F(DodaraFight, OpponentSpecialHitsAndThePlayersSequenceTakesThreeSteps) {
  const SpecialMoveRow& special = specialOf(Side::Opponent);
  const SpecialHitRow& sequence = specialHitOf(Side::Player);
  queueDraws(kWaitDraw, 3);  // the block restarts the cycle, which may end the special early
  send("aiController", "AISpecialAttack");
  tick(special.lastStrike);
  EXPECT_EQ(at("Player1Controller").label(), "PlayerSPHit3");
  tick(sequence.damage - 1);
  EXPECT_EQ(bar("Player1Health"), 1 + kSpecialHitSteps);
  tick();
  EXPECT_TRUE(backInStance("Player1Controller"));
}

TEST_F(DodaraFight, OpponentSpecialAgainstTheBackBlockMissesWithTheBlockSound) {
  const SpecialMoveRow& special = specialOf(Side::Opponent);
  send("Player1Controller", "BackBlock");
  tick();
  queueDraws(kWaitDraw, 3);
  send("aiController", "AISpecialAttack");
  tick(special.lastStrike);
  EXPECT_EQ(at("aiController.SpecialMove").frame(), special.missedSp);
  EXPECT_EQ(at("PL1Missed").frame(), 6);
  EXPECT_EQ(bar("Player1Health"), 1);
}

}  // namespace
