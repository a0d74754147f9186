// The move families over every fighter's rows, on a small stand-in stage: both controllers as
// rows of five-frame blocks holding the move clips by the class names the lookups give for the
// fight's two fighters, the 45 zones as plain clips at their neutral x (the probes that matter
// test like the real ones), the panel with its cover, bars and meters, and the holder with the
// real sound players. The Dodara moves also run in a whole fight on the real stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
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
// GoogleTest finds these printers by argument-dependent lookup, so they have to sit in the
// namespace of the row types; moved into the unnamed namespace below they would no longer be
// picked up.
void PrintTo(const PlayerReactionRow& row, std::ostream* os) {
  *os << row.className;
}
void PrintTo(const OpponentAttackRow& row, std::ostream* os) {
  *os << row.className;
}
void PrintTo(const OpponentDefenceRow& row, std::ostream* os) {
  *os << row.className;
}
void PrintTo(const SpecialMoveRow& row, std::ostream* os) {
  *os << row.className;
}
void PrintTo(const SpecialHitRow& row, std::ostream* os) {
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

// The order matters twice: servedBy() returns the first match in it, and servedNames() joins names
// in it. Moving an entry changes which fighter's stage a shared row is tested on, and the test
// names.
constexpr std::array<Fighter, 5> kAllFighters{Fighter::Brax, Fighter::Zuzizi, Fighter::Dovevov,
                                              Fighter::Vod, Fighter::Dodara};

// The fighter whose fight shows a member: the first one it serves.
Fighter servedBy(FighterSet fighters) {
  // The result is dereferenced without a check against end(), so the set must hold at least one of
  // the five fighters. A set of Zuzizi, Vod and Dodara gives Zuzizi.
  return *std::find_if(kAllFighters.begin(), kAllFighters.end(),
                       [fighters](Fighter fighter) { return fighters.contains(fighter); });
}

// The inverse of versus::specialSlot(): slot 3 gives Dodara. The slot must belong to one of the
// five fighters, as a search without a match has nothing to dereference.
Fighter fighterWithSlot(int slot) {
  return *std::find_if(kAllFighters.begin(), kAllFighters.end(),
                       [slot](Fighter fighter) { return versus::specialSlot(fighter) == slot; });
}

// Builds the labels and instance names that end in a special slot, so "SPAttack" with 3 gives
// "SPAttack3".
std::string numbered(std::string_view name, int slot) {
  return std::string(name) + std::to_string(slot);
}

// These are instance names on the stage, used both as paths for at() and as receivers in the probe
// table, where the comparison with "aiController" decides which side is hit.
const char* controllerOf(Side side) {
  return side == Side::Player ? "Player1Controller" : "aiController";
}

// The two fighters of a stand-in fight: the stage's (the player) and the opponent.
struct Fight {
  // Both default to Dodara, so a test that names one fighter in braces sets the player and still
  // gets a Dodara opponent.
  Fighter player = Fighter::Dodara;
  Fighter opponent = Fighter::Dodara;
};

// --- the stand-in stage ---

struct Block {
  // The label a sender jumps to. It is placed on the first of the block's five frames even when
  // the block shows no clip.
  std::string label;
  std::string instance;  // empty: the block shows nothing
  std::string className;
  bool restsOnFourthFrame = false;  // a special-hit block, stepped to its fifth by special 3
};

// Turns a lookup's null answer into an empty block. The label survives, so a jump to it still
// finds its frame on the controller; the block just has no child to show.
Block blockOf(std::string label, std::string instance, const char* className,
              bool restsOnFourthFrame = false) {
  if (className == nullptr) return {std::move(label), "", "", restsOnFourthFrame};
  return {std::move(label), std::move(instance), className, restsOnFourthFrame};
}

// Frame 1 pre-round (rest on 5), "Stance1" on 6 (the side's neutral layout), then one block per
// entry, each resting on its last frame.
engine::ClipClass controllerClass(const std::string& name, const std::vector<Block>& blocks,
                                  bool player) {
  ClassBuilder controller(name);
  // Two extra groups of five hold the pre-round frames and the stance. With 2 blocks that is 20
  // frames: 1-5, 6-10, then blocks on 11-15 and 16-20.
  controller.frames(5 * static_cast<int>(blocks.size() + 2));
  controller.script(5, [](ClipRef self) { self.stop(); });
  controller.label("Stance1", 6);
  // Entering frame 6 is what puts the zones back in their neutral places. Several tests rely on
  // this: a move that leaves a probe out gets it back only when its end sends the controller here.
  controller.script(6, [player](ClipRef self) {
    if (player) {
      zones::applyPlayerNeutralLayout(self.parent());
    } else {
      zones::applyOpponentNeutralLayout(self.parent());
    }
  });
  // The stance rests four frames after its entry, which lets backInStance() read frame 6 as
  // "entered in this very tick" and not as "standing idle".
  controller.script(10, [](ClipRef self) { self.stop(); });
  int first = 11;
  for (const Block& block : blocks) {
    controller.label(block.label, first);
    if (!block.instance.empty()) {
      // The clip exists on exactly these five frames. Sending the controller to another block
      // therefore removes the running move, together with any steps it had still to take.
      controller.child(block.instance, block.className, first, first + 4);
    }
    // The child spans all five frames, so resting on the fourth and being stepped to the fifth
    // both leave the sequence in place and running.
    if (block.restsOnFourthFrame) controller.script(first + 3, [](ClipRef self) { self.stop(); });
    controller.script(first + 4, [](ClipRef self) { self.stop(); });
    first += 5;
  }
  // The decision cycle spans the whole timeline, here frame 1 to the last block's last frame, so
  // it survives jumps between blocks. After the loop `first` is one past the end, hence the minus
  // one.
  if (!player) controller.child("AIRandomAttack", "StandInCycle", 1, first - 1);
  return controller.build();
}

// Gives the instance name under which the move clips and the tests look up a block's child.
// "SPHitAttackAI1" starts with neither special prefix, so the face kick falls through to "move"
// like the other ordinary hits.
std::string playerInstance(const std::string& label) {
  if (label.starts_with("SPAttack")) return "SpecialMove";
  if (label == "BackBlock" || label == "LowBlock") return "player1Ctr";
  if (label.starts_with("PlayerSPHit")) return "HitSpecial";
  if (label.starts_with("round")) return "RoundControl";
  return "move";
}

// A label's place in this list fixes its frames on the controller, but players are sent by label,
// so the order can change freely here. The opponent's list differs: opponentBlockStart() computes
// frames from it.
std::vector<Block> playerBlocks(Fighter player) {
  std::vector<std::string> labels{
      "Punchs",      "PowerHit",    "KichroundH",      "kickSwipe",      "Jump",
      "LowBlock",    "BackBlock",   "CounterAtk",      "MissCounterAtk", "P1AttackHigh",
      "P1AttackMid", "P1AttackLow", "P1AttackHardHit", "P1AttackPower",  "SPHitAttackAI1",
      "roundWinner", "roundLoser",
  };
  // A player can start one special, its own, so the other four labels get no block. All five hit
  // labels follow, because the opponent may be any fighter.
  labels.push_back(numbered("SPAttack", versus::specialSlot(player)));
  for (int slot = 1; slot <= 5; ++slot) labels.push_back(numbered("PlayerSPHit", slot));
  std::vector<Block> blocks;
  blocks.reserve(labels.size());
  for (const std::string& label : labels) {
    blocks.push_back(blockOf(label, playerInstance(label), playerBlockClass(player, label)));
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
// Covers the six reactions and the four defences. The list also drives the registration of the
// chooser classes, so an answer left out here would have neither a block nor a chooser.
constexpr std::array<OpponentAnswer, 10> kAllAnswers{
    OpponentAnswer::HitBody,     OpponentAnswer::HitJab,     OpponentAnswer::HitPower,
    OpponentAnswer::HitRoundH1,  OpponentAnswer::HitRoundH2, OpponentAnswer::HitSwipe,
    OpponentAnswer::HitzCounter, OpponentAnswer::Hitzback,   OpponentAnswer::Hitzjump,
    OpponentAnswer::Hitzlow,
};

// The name is derived from the answer's class, so the controller's blocks and the registered
// chooser agree without a shared table. A hit block and an answer block for the same answer show
// the same chooser class.
std::string chooserFor(Fighter opponent, OpponentAnswer answer) {
  return std::string("StandInChooser_") + opponentAnswerClass(opponent, answer);
}

// Builds the opponent's controller in a fixed order: four attacks at index 0-3, the special at 4,
// special hits at 5-9, then the round end, the counter miss, six hit blocks and ten answer blocks.
std::vector<Block> opponentBlocks(Fighter opponent) {
  std::vector<Block> blocks;
  for (const char* label : {"HightAttack", "MidAttack", "LowAttack", "PowerAttack"}) {
    blocks.push_back(blockOf(label, "move", opponentBlockClass(opponent, label)));
  }
  blocks.push_back(
      blockOf("AISpecialAttack", "SpecialMove", opponentBlockClass(opponent, "AISpecialAttack")));
  for (int slot = 1; slot <= 5; ++slot) {
    const std::string label = numbered("SPBraxAttack", slot);
    // The last argument makes a special-hit block stop on its fourth frame. A special whose hit
    // path steps the opponent's controller then moves it visibly to the fifth, which the timeline
    // test checks.
    blocks.push_back(blockOf(label, "HitSpecial", opponentBlockClass(opponent, label), true));
  }
  blocks.push_back(blockOf("roundLoser", "move", opponentBlockClass(opponent, "roundLoser")));
  // Sent when a counter catches the opponent; this stage needs the label to exist but shows no
  // clip there.
  blocks.push_back({"MissCounterAtk", "", ""});
  for (const auto& [label, answer] : kHitBlocks) {
    // The label is the one a probe sends on contact, and it leads to a single fixed answer, so no
    // random draw decides the outcome in these tests.
    blocks.push_back({label, "hitChooser", chooserFor(opponent, answer)});
  }
  for (OpponentAnswer answer : kAllAnswers) {
    // Here the label is the answer's class name itself, which is why the reaction and defence
    // tests can send `className` straight to the controller.
    blocks.push_back(
        {opponentAnswerClass(opponent, answer), "hitChooser", chooserFor(opponent, answer)});
  }
  return blocks;
}

// The first frame of the block of `label` on the stand-in opponent controller.
int opponentBlockStart(Fighter opponent, std::string_view label) {
  // Rebuilds the same list the controller was made from, so the frame follows any change to it.
  // "SPBraxAttack3" has index 7, which gives 11 + 35 = 46 and a block of 46-50. The label must be
  // in the list; otherwise the result lies past the last frame.
  const std::vector<Block> blocks = opponentBlocks(opponent);
  const auto index = std::find_if(blocks.begin(), blocks.end(),
                                  [label](const Block& b) { return b.label == label; }) -
                     blocks.begin();
  return 11 + 5 * static_cast<int>(index);
}

// Zones that test like the real ones: rest on 5, test on 7 against their target. A probe's hit
// halts the decision cycle (player probes) and sends its label; a special probe that finds
// nothing sends its own side's `SpecialMove` "missedSP"; a block zone's contact sounds the block
// and starts the miss marker.
enum class ZoneTest { Hit, Special, Block };

struct StandInProbe {
  // Has to equal the zone's instance name in zoneGroups(): registerStandIns() compares the two to
  // choose between a testing clip and a plain one.
  std::string instance;
  std::string target;
  std::string receiver;  // the controller hit, or the block zone's marker
  std::string label;
  ZoneTest test;
};

// Describes who tests against whom and what a contact sends. The fight matters for one entry only,
// the opponent's first special probe, whose label carries the opponent's slot: a Dodara opponent
// makes it "PlayerSPHit3".
std::vector<StandInProbe> standInProbes(const Fight& fight) {
  std::vector<StandInProbe> probes{
      {"RHinteraction", "rounhHousehit", "aiController", "HitKicksRoundH", ZoneTest::Hit},
      {"Swipeinteraction", "Swipehit", "aiController", "HitKicksSwipe", ZoneTest::Hit},
      {"Punchinteraction", "Punchhit", "aiController", "HitPunchJab", ZoneTest::Hit},
      {"Powerinteraction", "Powerhit", "aiController", "HitKicksBkSweep", ZoneTest::Hit},
      {"AIHinteraction", "HighHitAttack", "Player1Controller", "P1AttackHigh", ZoneTest::Hit},
      {"AIMinteraction", "MidHitAttack", "Player1Controller", "P1AttackMid", ZoneTest::Hit},
      {"AILinteraction", "LowHitAttack", "Player1Controller", "P1AttackLow", ZoneTest::Hit},
      {"AIPinteraction", "PowerHitAttack", "Player1Controller", "P1AttackHardHit", ZoneTest::Hit},
      // The opponent's special probe sends the hit label of the fight's opponent.
      {"AISpecialinteraction1", "P1Specialhit1", "Player1Controller",
       numbered("PlayerSPHit", versus::specialSlot(fight.opponent)), ZoneTest::Special},
      {"AISpecialinteraction2", "P1Specialhit2", "Player1Controller", "PlayerSPHit2",
       ZoneTest::Special},
      {"BlockSpecialHitAttack", "AISpecialinteraction1", "PL1Missed", "", ZoneTest::Block},
  };
  for (int slot = 1; slot <= 5; ++slot) {
    // One probe per slot: "Special3interaction" tests "Special3hit" and sends the opponent
    // "SPBraxAttack3".
    probes.push_back({numbered("Special", slot) + "interaction", numbered("Special", slot) + "hit",
                      "aiController", numbered("SPBraxAttack", slot), ZoneTest::Special});
  }
  return probes;
}

void zoneBox(ClassBuilder& zone) {
  // Zones share one box and are placed at y 0, so contact depends on x alone. Moving a zone to its
  // closed or parked x is all it takes to make a probe miss it.
  zone.box(-15, -50, 30, 100);
}

// Builds a probe that idles on 5 until a move sends it to 6. The test script stands on 7, so
// contact is decided one tick after the strike, with the positions the zones have in that later
// tick.
engine::ClipClass probeClass(const StandInProbe& probe) {
  ClassBuilder clip("StandIn_" + probe.instance);
  zoneBox(clip);
  clip.frames(10).script(5, [](ClipRef self) { self.stop(); });
  // The probe description is captured by value because the script lives on in the registered class
  // after the local list of probes is gone.
  clip.script(7, [probe](ClipRef self) {
    const ClipRef stage = self.parent();
    const bool contact = self.overlaps(stage.child(probe.target));
    // A block zone reports contact and nothing else: it sends no controller anywhere, so whether
    // the attack itself hits is left to the attacker's own probe.
    if (probe.test == ZoneTest::Block) {
      if (contact) {
        shell::cue(self, "sfxBlock");
        stage.child(probe.receiver).gotoAndPlay(6);
      }
      return;
    }
    const bool opponentIsHit = probe.receiver == "aiController";
    if (contact) {
      // The cycle goes back to its first frame before the hit label is sent, in the same order of
      // effects for ordinary and special probes. Hits on the player leave the cycle alone.
      if (opponentIsHit) stage.child("aiController").child("AIRandomAttack").gotoAndStop(1);
      // The jump happens inside the current tick, so the victim's clip shows its frame 1 in the
      // tick of contact and its frame 2 in the next one.
      stage.child(probe.receiver).gotoAndPlay(probe.label);
    } else if (probe.test == ZoneTest::Special) {
      // The miss goes back to the attacker, who is the side opposite the receiver. Ordinary
      // strikes that find nothing skip this branch and simply play to their end.
      const char* attacker = opponentIsHit ? "Player1Controller" : "aiController";
      stage.child(attacker).child("SpecialMove").gotoAndPlay("missedSP");
    }
  });
  return clip.build();
}

struct ZoneGroup {
  std::vector<const char*> names;
  // The neutral x shared by the group, the place from which a test later sees a zone move away or
  // return.
  double x;
};

std::vector<ZoneGroup> zoneGroups() {
  // In the inner braces a pair of iterators is taken as a range, since it cannot convert to const
  // char*, while a list of literals is taken as the elements themselves.
  return {
      {{zones::kPlayerHurtZones.begin(), zones::kPlayerHurtZones.end()}, zones::kPlayerHurtLine},
      {{zones::kPlayerProbes.begin(), zones::kPlayerProbes.end()}, zones::kPlayerProbeReady},
      {{"BlockHighHitAttack", "BlockMidHitAttack", "BlockLowHitAttack", "BlockPowerHitAttack",
        "BlockSpecialHitAttack"},
       zones::kPlayerBlockParked},
      {{"CounterHitAttack"}, zones::kPlayerCounterParked},
      {{zones::kOpponentHurtZones.begin(), zones::kOpponentHurtZones.end()},
       zones::kOpponentHurtLine},
      {{"AIHinteraction", "AIMinteraction", "AILinteraction", "AIPinteraction",
        "AISpecialinteraction1", "AISpecialinteraction2", "AISpecialinteraction3"},
       zones::kOpponentProbeReady},
      {{zones::kOpponentBlockZones.begin(), zones::kOpponentBlockZones.end()},
       zones::kOpponentBlockParked},
      {{"CounterAIHitAttack"}, zones::kOpponentCounterParked},
  };
}

// A health bar whose knock-out frames show the cover and send the player's controller its
// round-end label.
engine::ClipClass healthBarClass(const char* name, const char* roundEnd) {
  ClassBuilder bar(name);
  // Frame 1 is an untouched bar and each step advances one frame, so the tests read damage as the
  // frame minus one. The knock-out begins on frame 25, after 24 steps.
  bar.frames(27).script(1, [](ClipRef self) { self.stop(); });
  for (int frame : {25, 26}) {
    bar.script(frame, [roundEnd](ClipRef self) {
      self.stop();
      // From a bar, one level up is "healthBarFull", two is "gamrButtons" with the cover, and
      // three is the stage with the controllers. Nesting the bars differently would break these
      // paths.
      self.up(2).child("hideButtons").setVisible(true);
      // Both bars address the player's controller: its own bar sends "roundLoser", the opponent's
      // sends "roundWinner". The opponent's controller is left where it is, so an opponent's
      // sequence outlives its knock-out.
      self.up(3).child("Player1Controller").gotoAndPlay(roundEnd);
    });
  }
  // Steps back at once, so the bar settles on 26 however many steps follow: 26, then 27, then 26
  // again.
  bar.script(27, [](ClipRef self) { self.prevFrame(); });
  return bar.build();
}

// A clip that waits on frame 1 until something steps it or sends it on. A meter thus reads 1
// before its first step and 2 after it.
engine::ClipClass restingClass(const char* name, int frames) {
  return ClassBuilder(name).frames(frames).script(1, [](ClipRef self) { self.stop(); }).build();
}

// Registers the real move clips and sound players first, then the clips around them. Class names
// refer to each other as strings, so each name used in a child() call here needs a matching
// registration by the time the runtime is built.
void registerStandIns(engine::Registry& registry, const Fight& fight) {
  versus::registerMoveSets(registry);
  shell::registerSoundPlayers(registry);

  registry.add(ClassBuilder("StandInHolder")
                   .child("myGameSound", "_1SoundMovie_2", 1, 1)
                   .text("saveSoundFX", "1")
                   .build());
  // The names "PlayerInfoHolder" and "VsGame" are what at() and cued() start their paths from, and
  // what gives the sound holder and the stage their place under the root.
  registry.add(ClassBuilder("StandInRoot")
                   .child("PlayerInfoHolder", "StandInHolder", 1, 1)
                   .child("VsGame", "StandInStage", 1, 1)
                   .build());

  const std::vector<StandInProbe> probes = standInProbes(fight);
  ClassBuilder stage("StandInStage");
  // The controllers stand before the zones, as on the real stages: the order of scripts
  // within a tick follows it.
  stage.child("BGStage", kBackgroundClass, 1, 1)
      .child("Player1Controller", "StandInPlayerController", 1, 1)
      .child("aiController", "StandInOpponentController", 1, 1);
  for (const ZoneGroup& group : zoneGroups()) {
    for (const char* zone : group.names) {
      const bool tests = std::any_of(probes.begin(), probes.end(),
                                     [zone](const StandInProbe& p) { return p.instance == zone; });
      // A zone that tests gets its own class, named exactly as probeClass() names it; the rest
      // share one plain class. "AISpecialinteraction3" has no entry among the probes and so stays
      // plain.
      stage.child(zone, tests ? std::string("StandIn_") + zone : std::string("StandInZone"), 1, 1,
                  group.x, 0);
    }
  }
  // These stand after the zones. The marker is what a blocked special sends to frame 6; the banner
  // and the announcer are what the round ends set going.
  stage.child("PL1Missed", "StandInMarker", 1, 1)
      .child("YouWinLose", "StandInBanner", 1, 1)
      .child("playRound", "StandInAnnouncer", 1, 1)
      .child("gamrButtons", "StandInPanel", 1, 1);
  registry.add(stage.build());

  registry.add(controllerClass("StandInPlayerController", playerBlocks(fight.player), true));
  registry.add(controllerClass("StandInOpponentController", opponentBlocks(fight.opponent), false));
  // One chooser per answer for this fight's opponent, each holding the answer's clip as "answer".
  // The hit blocks need no choosers of their own since they reuse these by name.
  for (OpponentAnswer answer : kAllAnswers) {
    registry.add(ClassBuilder(chooserFor(fight.opponent, answer))
                     .child("answer", opponentAnswerClass(fight.opponent, answer), 1, 1)
                     .build());
  }
  for (const StandInProbe& probe : probes) registry.add(probeClass(probe));
  ClassBuilder zone("StandInZone");
  zoneBox(zone);
  // Plain zones also rest on 5, so started() reads them the same way as probes: a move that sends
  // one to 6 is seen, though no test follows on 7.
  registry.add(zone.frames(10).script(5, [](ClipRef self) { self.stop(); }).build());

  // The cycle makes no draws and sends nothing, so the opponent acts only when a test tells it to.
  // Resting on 10 makes a restart visible: frame 1 and playing can then only come from a fresh
  // jump.
  registry.add(ClassBuilder("StandInCycle")
                   .frames(20)
                   .script(1, [](ClipRef self) { self.play(); })
                   .script(10, [](ClipRef self) { self.stop(); })
                   .build());
  registry.add(ClassBuilder("StandInPanel")
                   .child("hideButtons", "StandInCover", 1, 1)
                   .child("healthBarFull", "StandInHud", 1, 1)
                   .build());
  // Starts hidden, so cover() is false until a move or a knocked-out health bar shows it.
  registry.add(ClassBuilder("StandInCover").hidden().build());
  registry.add(ClassBuilder("StandInHud")
                   .child("Player1Health", "StandInPlayerHealth", 1, 1)
                   .child("AIHealth", "StandInOpponentHealth", 1, 1)
                   .child("SpecialBarP1Ctr", "StandInMeter", 1, 1)
                   .child("SpecialBarAICtr", "StandInMeter", 1, 1)
                   .build());
  // The second argument is from the player's point of view: an empty player bar loses the round,
  // an empty opponent bar wins it.
  registry.add(healthBarClass("StandInPlayerHealth", "roundLoser"));
  registry.add(healthBarClass("StandInOpponentHealth", "roundWinner"));
  registry.add(restingClass("StandInMeter", 18));
  registry.add(restingClass("StandInMarker", 10));
  registry.add(restingClass("StandInBanner", 20));
  registry.add(restingClass("StandInAnnouncer", 10));
}

class MoveStage : public ::testing::Test {
 protected:
  MoveStage()
      : sound_([](const std::string&) {}),  // cues are read off the sound players
        web_([](const std::string&) {}),
        app_([](const std::string&) {}, "x86"),
        services_{sound_, storage_, web_, app_, random_} {}

  // The stage is built here and not in the constructor because fight() is virtual: a call from the
  // base constructor would not reach the override that reads the test's parameter.
  void SetUp() override {
    registerStandIns(registry_, fight());
    // Comes after the registration, since the runtime is given the finished registry and the name
    // of the root class to start from.
    runtime_ = std::make_unique<engine::Runtime>(registry_, services_, "StandInRoot");
    runtime_->setWarningSink([this](const std::string& w) { warnings.push_back(w); });
    runtime_->start();
    tick(kSettle);  // every zone comes to rest on its frame 5
  }
  // Any runtime warning fails the test. The streamed front() is evaluated only when the
  // expectation fails, which is when the list has an element.
  void TearDown() override { EXPECT_TRUE(warnings.empty()) << warnings.front(); }

  // The fight whose members the controllers hold.
  virtual Fight fight() const { return {}; }

  // A count of zero or less does nothing. Tests count ticks from a send, which already shows frame
  // 1: frame n is reached after n - 1 ticks.
  void tick(int count = 1) {
    for (int i = 0; i < count; ++i) runtime_->tick();
  }
  // Ticks until the clip at `path`, shown from its frame 1 by the last send, shows `frame`.
  void tickToFrame(int frame, int from = 1) { tick(frame - from); }

  // Looks the clip up afresh on each call. Moves come and go with their controller's block, so a
  // reference kept across ticks could outlast the clip it named.
  ClipRef at(std::string_view path) { return runtime_->find("VsGame." + std::string(path)); }
  // The class of the clip at `path`; empty when none is shown there.
  std::string classAt(std::string_view path) {
    const ClipRef clip = at(path);
    return clip ? clip.clipClass()->name : std::string();
  }
  // Runs between ticks and takes effect at once: the tests read the new block's child right after
  // this call, still on its frame 1.
  void send(std::string_view controller, std::string_view label) {
    at(controller).gotoAndPlay(std::string(label));
  }
  double x(std::string_view zone) { return at(zone).x(); }
  // True only in the tick a zone was sent off: it rests on 5 before, and the next tick takes it to
  // 7, where a probe tests.
  bool started(std::string_view zone) { return at(zone).frame() == 6 && at(zone).playing(); }
  bool cover() { return at("gamrButtons.hideButtons").visible(); }
  // Returns the bar's frame, which is one plus the steps taken, so 1 means no step and 4 means
  // three.
  int bar(std::string_view name) {
    return at("gamrButtons.healthBarFull." + std::string(name)).frame();
  }
  // The controller entered "Stance1" in this tick.
  bool backInStance(std::string_view controller) { return at(controller).frame() == 6; }

  // The cue was sent in this tick: its player shows the cue's first frame.
  bool cued(std::string_view cue) {
    // There are three sound players and a cue may belong to any of them, so each is asked whether
    // its class has the label and then whether it stands on that frame. A player shows one frame
    // at a time, so a check belongs in the same tick as the cue.
    const ClipRef game = runtime_->find("PlayerInfoHolder.myGameSound");
    for (const ClipRef& player : {game, game.child("allAttacks"), game.child("allMusic")}) {
      const auto frame = player.clipClass()->frameOf(cue);
      if (frame && player.frame() == *frame) return true;
    }
    return false;
  }

  // Four ticks lead from frame 1 to frame 5, for the zones and for the controllers' pre-round
  // frames alike. The neutral layout has not run at this point; the zones are where zoneGroups()
  // placed them.
  static constexpr int kSettle = 4;
  std::vector<std::string> warnings;

 private:
  // Members are built in this order and destroyed in reverse. services_ is built from the five
  // platform objects and must follow them, and runtime_ comes last so that it goes before the
  // registry and services it was given.
  engine::Registry registry_;
  platform::RecordingSound sound_;
  platform::MemoryStorage storage_;
  platform::RecordingWeb web_;
  platform::RecordingApp app_;
  platform::ScriptedRandom random_;
  platform::Services services_;
  std::unique_ptr<engine::Runtime> runtime_;
};

// Adds the parameter to the stage. The derived fixtures read it in fight(), which works because
// SetUp() runs after the test object is complete.
template <typename Param>
class MoveStageWith : public MoveStage, public ::testing::WithParamInterface<Param> {};

// Copies the rows that pass, in table order. A table can thus be shared by several suites, for
// example strikes and held blocks, each with its own expectations.
template <typename Row, std::size_t N, typename Keep>
std::vector<Row> rowsWhere(const std::array<Row, N>& table, Keep keep) {
  std::vector<Row> rows;
  std::copy_if(table.begin(), table.end(), std::back_inserter(rows), keep);
  return rows;
}

// --- test names: the fighters a member serves and its move ---

const char* fighterName(Fighter fighter) {
  switch (fighter) {
    case Fighter::Brax:
      return "Brax";
    case Fighter::Zuzizi:
      return "Zuzizi";
    case Fighter::Dovevov:
      return "Dovevov";
    case Fighter::Vod:
      return "Vod";
    case Fighter::Dodara:
      return "Dodara";
  }
  return "";
}

// "Brax", "Zuzizi_Vod_Dodara", or "Every" for a member all five share.
std::string servedNames(FighterSet fighters) {
  std::string names;
  int count = 0;
  for (Fighter fighter : kAllFighters) {
    if (!fighters.contains(fighter)) continue;
    if (!names.empty()) names += '_';
    names += fighterName(fighter);
    ++count;
  }
  // The count is compared with the size of kAllFighters, so "Every" stays right if that list
  // grows. An empty set would give an empty name.
  return count == static_cast<int>(kAllFighters.size()) ? "Every" : names;
}

const char* sideName(Side side) {
  return side == Side::Player ? "Player" : "Opponent";
}

// These overloads feed the test names, which GoogleTest limits to letters, digits and underscores.
// The empty string after each switch is for values outside the enumeration.
const char* kindName(PlayerActionKind kind) {
  switch (kind) {
    case PlayerActionKind::PowerPunch:
      return "PowerPunch";
    case PlayerActionKind::Uppercut:
      return "Uppercut";
    case PlayerActionKind::KickRoundHouse:
      return "Roundhouse";
    case PlayerActionKind::KickSwipe:
      return "Swipe";
    case PlayerActionKind::BlockBack:
      return "BackBlock";
    case PlayerActionKind::BlockLow:
      return "LowBlock";
    case PlayerActionKind::BlockJump:
      return "Jump";
    case PlayerActionKind::CounterAttack:
      return "Counter";
    case PlayerActionKind::CounterMiss:
      return "Countered";
  }
  return "";
}
const char* kindName(PlayerReactionKind kind) {
  switch (kind) {
    case PlayerReactionKind::High:
      return "HighHit";
    case PlayerReactionKind::Mid:
      return "MidHit";
    case PlayerReactionKind::Low:
      return "LowHit";
    case PlayerReactionKind::HardHit:
      return "HardHit";
    case PlayerReactionKind::StancePower:
      return "PowerHit";
    case PlayerReactionKind::StanceFaceKick:
      return "FaceKick";
  }
  return "";
}
const char* kindName(OpponentAttackKind kind) {
  switch (kind) {
    case OpponentAttackKind::RoundHouse:
      return "Roundhouse";
    case OpponentAttackKind::Jab:
      return "Jab";
    case OpponentAttackKind::KickSwip:
      return "Sweep";
    case OpponentAttackKind::PowerHit:
      return "PowerHit";
  }
  return "";
}
const char* answerName(OpponentAnswer answer) {
  switch (answer) {
    case OpponentAnswer::HitBody:
      return "Body";
    case OpponentAnswer::HitJab:
      return "Jab";
    case OpponentAnswer::HitPower:
      return "Power";
    case OpponentAnswer::HitRoundH1:
      return "Roundhouse";
    case OpponentAnswer::HitRoundH2:
      return "BackSweep";
    case OpponentAnswer::HitSwipe:
      return "Swipe";
    case OpponentAnswer::HitzCounter:
      return "Counter";
    case OpponentAnswer::Hitzback:
      return "BackBlock";
    case OpponentAnswer::Hitzjump:
      return "Jump";
    case OpponentAnswer::Hitzlow:
      return "LowBlock";
  }
  return "";
}

// Names must be unique within a suite, so two rows may not share both the served fighters and the
// kind. The other overloads keep the same rule with the columns that tell their rows apart.
std::string rowName(const PlayerActionRow& row) {
  return servedNames(row.serves) + "_" + kindName(row.kind);
}
std::string rowName(const PlayerReactionRow& row) {
  return servedNames(row.serves) + "_" + kindName(row.kind);
}
std::string rowName(const OpponentAttackRow& row) {
  return std::string(fighterName(row.fighter)) + "_" + kindName(row.kind);
}
// A defence row carries no fighter, so the defence alone has to name it.
std::string rowName(const OpponentDefenceRow& row) {
  return answerName(row.defence);
}
std::string rowName(const SpecialMoveRow& row) {
  return std::string(fighterName(row.fighter)) + "_" + sideName(row.side);
}
std::string rowName(const SpecialHitRow& row) {
  // Slot, victim and served fighters are all needed, since one slot has a sequence on either side.
  // Slot 3 on the opponent, serving all five, gives "Special3_OnOpponent_Every".
  return "Special" + std::to_string(row.slot) + "_On" + sideName(row.victim) + "_" +
         servedNames(row.serves);
}
std::string rowName(const RoundEndRow& row) {
  return std::string(sideName(row.side)) + "_" + row.block + "_" + servedNames(row.serves);
}

template <typename Row>
std::string rowNameOf(const ::testing::TestParamInfo<Row>& info) {
  return rowName(info.param);
}

bool isStrike(const PlayerActionRow& row) {
  // A strike frame of 0 marks an action without a strike: the filter keeps the punches and kicks
  // and drops blocks, jump, counter stance and stun.
  return row.strike != 0;
}
bool isHeldBlock(const PlayerActionRow& row) {
  return row.kind == PlayerActionKind::BlockBack || row.kind == PlayerActionKind::BlockLow;
}

// --- the player's strikes ---

// A member row played on the stage of the first fighter it serves.
template <typename Row>
class PlayerMember : public MoveStageWith<Row> {
 protected:
  // Fills in the player alone; the opponent keeps its Dodara default. A shared row is played once,
  // for one of its fighters, and the lookup tests below cover the others.
  Fight fight() const override { return {servedBy(this->GetParam().serves)}; }
};

// Must agree with the labels in standInProbes(). The default branch stands for the swipe kick, so
// the function is meant for rows that pass isStrike(); other kinds would get the swipe's label
// too.
const char* hitLabelOf(PlayerActionKind kind) {
  switch (kind) {
    case PlayerActionKind::PowerPunch:
      return "HitKicksBkSweep";  // the stand-in power probe's variant
    case PlayerActionKind::Uppercut:
      return "HitPunchJab";
    case PlayerActionKind::KickRoundHouse:
      return "HitKicksRoundH";
    default:
      return "HitKicksSwipe";
  }
}

using PlayerStrike = PlayerMember<PlayerActionRow>;

TEST_P(PlayerStrike, CoversStrikesOntoTheHurtLineAndLandsOnTheNextTick) {
  const PlayerActionRow& row = GetParam();
  const char* probe = playerActionKind(row.kind).probe;
  const bool swipe = row.kind == PlayerActionKind::KickSwipe;
  // After this call the move stands on its frame 1, which is why the loop starts at 2 and makes
  // one tick per frame.
  send("Player1Controller", playerActionKind(row.kind).label);
  ASSERT_EQ(classAt("Player1Controller.move"), row.className);
  for (int frame = 2; frame <= row.end; ++frame) {
    tick();
    SCOPED_TRACE("frame " + std::to_string(frame));
    // The range is half open: the cover is up on the `cover` frame and already down on the
    // `uncover` frame.
    EXPECT_EQ(cover(), frame >= row.cover && frame < row.uncover);
    // The strike never takes its probe back: only the neutral layout of "Stance1" does.
    const bool onTheLine = frame >= row.strike && frame < row.end;
    // On the last frame the move sends its controller to "Stance1", and the neutral layout runs in
    // that same tick. So the probe is already back when frame == row.end, hence the strict
    // comparison.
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
    // A row without an extra cue has to carry a frame the loop never reaches, as there is no
    // separate check for "none" here.
    if (row.extraCue.frame == frame) {
      EXPECT_TRUE(cued(row.extraCue.cue));
    }
    // High attacks pass over a swipe kick from its dodge until "Stance1".
    const bool overTheSwipe = swipe && frame >= row.dodge && frame < row.end;
    EXPECT_EQ(x("HighHitAttack"), overTheSwipe ? zones::kPlayerClosed : zones::kPlayerHurtLine);
    // On the end frame the controller has left the block and the move is gone, so there is no
    // frame left to read.
    if (frame < row.end) {
      EXPECT_EQ(at("Player1Controller.move").frame(), frame);
    }
  }
  EXPECT_TRUE(backInStance("Player1Controller"));
  EXPECT_FALSE(at("Player1Controller.move"));
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, PlayerStrike,
                         ::testing::ValuesIn(rowsWhere(kPlayerActions, isStrike)),
                         rowNameOf<PlayerActionRow>);

// --- held blocks, jump, counter stance and stun ---

struct HeldBlockZones {
  // Hurt zones the block takes out of reach.
  std::vector<const char*> closed;
  // Block zones the stance brings up to the player's hurt line in their place.
  std::vector<const char*> live;
  // Hurt zones the stance leaves on the line: an attack that tests these still lands through the
  // block.
  std::vector<const char*> open;
};

// The back block leaves the low zone open; the low block leaves mid, power and the first special
// open. Any kind other than the back block is read as the low one, which fits the isHeldBlock
// filter.
HeldBlockZones heldBlockZones(PlayerActionKind kind) {
  if (kind == PlayerActionKind::BlockBack) {
    return {
        {"HighHitAttack", "MidHitAttack", "PowerHitAttack", "P1Specialhit1", "P1Specialhit2",
         "P1Specialhit3"},
        {"BlockHighHitAttack", "BlockMidHitAttack", "BlockPowerHitAttack", "BlockSpecialHitAttack"},
        {"LowHitAttack"}};
  }
  return {{"HighHitAttack", "LowHitAttack"},
          {"BlockLowHitAttack"},
          {"MidHitAttack", "PowerHitAttack", "P1Specialhit1"}};
}

using HeldBlock = PlayerMember<PlayerActionRow>;

TEST_P(HeldBlock, MovesItsZonesHoldsUntilReleasedAndNeverCovers) {
  const PlayerActionRow& row = GetParam();
  const HeldBlockZones block = heldBlockZones(row.kind);
  send("Player1Controller", playerActionKind(row.kind).label);
  // The zones move on the block's frame 2, one tick after the send, so nothing is checked about
  // them before this tick.
  tick();
  ASSERT_EQ(classAt("Player1Controller.player1Ctr"), row.className);
  for (const char* zone : block.closed) EXPECT_EQ(x(zone), zones::kPlayerClosed) << zone;
  for (const char* zone : block.live) EXPECT_EQ(x(zone), zones::kPlayerHurtLine) << zone;
  for (const char* zone : block.open) EXPECT_EQ(x(zone), zones::kPlayerHurtLine) << zone;
  // Ticks ten frames past the hold on purpose. With a hold on 12 that is 20 ticks from frame 2,
  // and a block that did not rest would have moved on instead of showing 12.
  tickToFrame(row.hold + 10, 2);
  EXPECT_EQ(at("Player1Controller.player1Ctr").frame(), row.hold);
  EXPECT_FALSE(cover());

  // The release is a jump to the label right behind the hold frame. It acts at once, so the next
  // line reads hold + 1 without a tick between.
  at("Player1Controller.player1Ctr").gotoAndPlay("playCharacter");
  EXPECT_EQ(at("Player1Controller.player1Ctr").frame(), row.hold + 1);
  tickToFrame(row.end - 1, row.hold + 1);
  EXPECT_TRUE(at("Player1Controller.player1Ctr"));
  tick();
  EXPECT_TRUE(backInStance("Player1Controller"));
  EXPECT_FALSE(cover());
}

TEST_P(HeldBlock, ReleasedBeforeItsHoldFrameRunsOutWithoutHolding) {
  const PlayerActionRow& row = GetParam();
  send("Player1Controller", playerActionKind(row.kind).label);
  // Two ticks bring the block to frame 3, ahead of its hold. The release then jumps over the hold
  // frame, so the stop there is not met and the block runs straight to its end.
  tick(2);
  at("Player1Controller.player1Ctr").gotoAndPlay("playCharacter");
  tickToFrame(row.end, row.hold + 1);
  EXPECT_TRUE(backInStance("Player1Controller"));
}

INSTANTIATE_TEST_SUITE_P(EveryVariant, HeldBlock,
                         ::testing::ValuesIn(rowsWhere(kPlayerActions, isHeldBlock)),
                         rowNameOf<PlayerActionRow>);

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
  // 22 ticks from frame 2 reach frame 24, the last covered one. The next tick is frame 25, where
  // the cover drops and the stance is entered together.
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
  // The counter zone is a plain clip on this stage, so it is seen starting but reports no contact;
  // the test is about what the stance does to the zones.
  EXPECT_TRUE(started("CounterHitAttack"));
  EXPECT_EQ(x("CounterHitAttack"), zones::kPlayerHurtLine);
  for (const char* zone : zones::kPlayerHurtZones) EXPECT_EQ(x(zone), zones::kPlayerClosed) << zone;
  // The probes are pulled away as well as the hurt zones, so a strike probe still out from an
  // earlier move cannot stay on the opponent's line during the counter.
  for (const char* probe : zones::kPlayerProbes) EXPECT_EQ(x(probe), zones::kPlayerClosed) << probe;
  tickToFrame(10, 2);
  EXPECT_EQ(x("HighHitAttack"), zones::kPlayerClosed);
  tick();
  EXPECT_EQ(x("CounterHitAttack"), zones::kPlayerCounterParked);
  for (const char* zone : zones::kPlayerHurtZones) EXPECT_EQ(x(zone), zones::kPlayerHurtLine);
  // Frame 11 reopens the hurt zones and parks the counter zone, but leaves the strike probes
  // closed. They return to their ready place five ticks later, when frame 16 enters "Stance1" and
  // the neutral layout runs.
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
  // The stun itself leaves zones alone, so the countered probe stays where the strike put it until
  // the layout of "Stance1".
  EXPECT_EQ(x("Punchinteraction"), zones::kOpponentHurtLine);
  tick();
  EXPECT_FALSE(cover());
  // The cover drops on frame 26 but the stun lasts to frame 35, so for nine frames the buttons are
  // free while the clip still plays.
  tickToFrame(34, 26);
  EXPECT_TRUE(at("Player1Controller.move"));
  tick();
  EXPECT_TRUE(backInStance("Player1Controller"));
}

// --- the player's hit reactions ---

using PlayerReaction = PlayerMember<PlayerReactionRow>;

TEST_P(PlayerReaction, StepsTheMeterAndTakesItsDamageOnItsFrames) {
  const PlayerReactionRow& row = GetParam();
  const PlayerReactionKindInfo& kind = playerReactionKind(row.kind);
  // Closing the zone by hand makes the reaction's own layout visible: if the zone stood open from
  // the start, the check below could not tell whether the layout ran.
  at("HighHitAttack").setX(zones::kPlayerClosed);  // a dodge in force when the hit landed
  send("Player1Controller", kind.label);
  ASSERT_EQ(classAt("Player1Controller.move"), row.className);
  for (int frame = 2; frame <= kind.end; ++frame) {
    tick();
    SCOPED_TRACE("frame " + std::to_string(frame));
    if (frame == 2) {
      EXPECT_TRUE(cued(kind.impactCue));
    }
    // The meter that moves is the opponent's, the side that landed the hit. It takes one step,
    // from 1 to 2.
    EXPECT_EQ(bar("SpecialBarAICtr"), frame >= kind.meter ? 2 : 1);
    EXPECT_EQ(cover(), frame >= kind.meter && frame < kind.end);
    // Early steps count from the meter frame on, late steps from the end frame. A row with two
    // early and no late steps reads 3 from the meter frame; one with a single late step reads 1
    // until the end and then 2.
    const int damage =
        (frame >= kind.meter ? row.earlySteps : 0) + (frame == kind.end ? row.lateSteps : 0);
    EXPECT_EQ(bar("Player1Health"), 1 + damage);
    // A row's own pain frames replace the kind's single one. The unused second entry is 0, which
    // no frame matches as the loop starts at 2.
    const std::array<int, 2> pain =
        row.painFrames[0] != 0 ? row.painFrames : std::array<int, 2>{kind.pain, 0};
    if (std::find(pain.begin(), pain.end(), frame) != pain.end()) {
      EXPECT_TRUE(cued(row.painCue));
    }
    // The end frame is left out because "Stance1" reopens the zone there in any case. A layout of
    // 0 means the reaction has none, and the zone then stays closed until that point.
    if (frame < kind.end) {
      const bool laidOut = kind.layout != 0 && frame >= kind.layout;
      EXPECT_EQ(x("HighHitAttack"), laidOut ? zones::kPlayerHurtLine : zones::kPlayerClosed);
    }
  }
  EXPECT_TRUE(backInStance("Player1Controller"));
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, PlayerReaction, ::testing::ValuesIn(kPlayerReactions),
                         rowNameOf<PlayerReactionRow>);

TEST_F(MoveStage, EarlyDamageThatKnocksOutLeavesNoMeterStep) {
  // One step from 24 lands on 25, the first knock-out frame, which sends the player's controller
  // to "roundLoser". That removes the reaction in the middle of its frame, before the second
  // health step and the meter step.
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
  // Frame 19 is where this reaction takes its one late step, 24 to 25. The meter step was many
  // frames earlier and so is kept, and the knocked-out bar shows the cover on the frame where it
  // would otherwise drop.
  tickToFrame(19);
  EXPECT_EQ(at("Player1Controller").label(), "roundLoser");
  EXPECT_EQ(bar("SpecialBarAICtr"), 2);
  EXPECT_TRUE(cover());
}

// --- the opponent's attacks ---

class OpponentAttack : public MoveStageWith<OpponentAttackRow> {
 protected:
  // The player is fixed to Dodara, so the reactions that the attacks set off are the same for each
  // opponent.
  Fight fight() const override { return {Fighter::Dodara, GetParam().fighter}; }
};

const char* playerHitLabelOf(OpponentAttackKind kind) {
  switch (kind) {
    case OpponentAttackKind::RoundHouse:
      return "P1AttackHigh";
    case OpponentAttackKind::Jab:
      return "P1AttackMid";
    case OpponentAttackKind::KickSwip:
      return "P1AttackLow";
    // Leaves the switch for the return below, which also serves as the function's result for
    // values outside the enumeration.
    case OpponentAttackKind::PowerHit:
      break;
  }
  return "P1AttackHardHit";  // the stand-in power probe's variant
}

TEST_P(OpponentAttack, StrikesWithItsBlockZonesAndWithdrawsAtItsResetFrame) {
  const OpponentAttackRow& row = GetParam();
  const OpponentAttackKindInfo& kind = opponentAttackKind(row.kind);
  const bool sweep = row.kind == OpponentAttackKind::KickSwip;
  send("aiController", kind.label);
  ASSERT_EQ(classAt("aiController.move"), row.className);
  for (int frame = 2; frame <= row.end; ++frame) {
    tick();
    SCOPED_TRACE("frame " + std::to_string(frame));
    // Unlike the player's strike, the attack takes its probe back itself, on the reset frame. With
    // a strike on 9 and a reset on 14 the probe is on the line for frames 9 to 13.
    const bool striking = frame >= row.strike && frame < row.reset;
    EXPECT_EQ(x(kind.probe), striking ? zones::kPlayerHurtLine : zones::kOpponentProbeReady);
    if (frame == row.strike) {
      EXPECT_TRUE(started(kind.probe));
      // The list has a fixed length and null entries for kinds with fewer zones. The block zones
      // start with the strike whether or not the player is blocking.
      for (const char* block : kind.blockZones) {
        if (block != nullptr) {
          EXPECT_TRUE(started(block)) << block;
        }
      }
      if (row.strikeVoice != nullptr) {
        EXPECT_TRUE(cued(row.strikeVoice));
      }
    }
    // The probe tests one tick after the strike and finds the open hurt zone; the player's
    // reaction may end before the attack does.
    if (frame == row.strike || frame == row.strike + 1) {
      EXPECT_EQ(at("Player1Controller").label() == playerHitLabelOf(row.kind), frame > row.strike);
    }
    if (row.dodge != 0 && frame == row.dodge) {
      EXPECT_TRUE(cued("sfxDodge"));
    }
    if (row.extraCue.frame == frame) {
      EXPECT_TRUE(cued(row.extraCue.cue));
    }
    // A sweep lifts the opponent's roundhouse zone away from its dodge frame until the reset, and
    // the attack itself brings it back before "Stance1". The other kinds leave it on the line
    // throughout.
    const bool sweepClosed = sweep && frame >= row.dodge && frame < row.reset;
    EXPECT_EQ(x("rounhHousehit"), sweepClosed ? zones::kOpponentClosed : zones::kOpponentHurtLine);
  }
  EXPECT_TRUE(backInStance("aiController"));
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, OpponentAttack, ::testing::ValuesIn(kOpponentAttacks),
                         rowNameOf<OpponentAttackRow>);

// A player's roundhouse probe testing on the tick of the sweep's frame D or R: the sweep stands
// below `aiController`, which the stage places before its zones, so the sweep's script runs
// first in that tick. The roundhouse hurt zone is closed for the ticks of D to R-1 exactly.
struct SweepTickCase {
  int sweepFrame;  // the sweep's frame on the tick the probe tests
  bool lands;
};

class SweepTickOrder : public MoveStageWith<SweepTickCase> {};

TEST_P(SweepTickOrder, RoundhouseProbeMissesFromTheDodgeTickToTheTickBeforeReset) {
  send("aiController", "LowAttack");
  // Stops one frame short, so the tick after the probe has been set up is the one in which the
  // sweep shows `sweepFrame`.
  tickToFrame(GetParam().sweepFrame - 1);
  // Frame 6 now means the probe tests on 7 in the next tick. On the dodge frame the sweep has
  // closed the zone before the probe looks, so it misses; on the reset frame the zone is open
  // again first, so it lands.
  at("RHinteraction").gotoAndPlay(6);
  at("RHinteraction").setX(zones::kOpponentHurtLine);
  tick();
  EXPECT_EQ(at("aiController").label() == std::string_view("HitKicksRoundH"), GetParam().lands);
}

const OpponentAttackRow& dodaraSweep() {
  // The boundary cases are taken from the table and not written as numbers, so they move along
  // with the row if its frames change.
  return *std::find_if(kOpponentAttacks.begin(), kOpponentAttacks.end(), [](const auto& row) {
    return row.fighter == Fighter::Dodara && row.kind == OpponentAttackKind::KickSwip;
  });
}

INSTANTIATE_TEST_SUITE_P(DodaraSweep, SweepTickOrder,
                         ::testing::Values(SweepTickCase{dodaraSweep().dodge - 1, true},
                                           SweepTickCase{dodaraSweep().dodge, false},
                                           SweepTickCase{dodaraSweep().dodge + 1, false},
                                           SweepTickCase{dodaraSweep().reset - 1, false},
                                           SweepTickCase{dodaraSweep().reset, true},
                                           SweepTickCase{dodaraSweep().reset + 1, true}),
                         [](const auto& info) {
                           return "frame" + std::to_string(info.param.sweepFrame);
                         });

// --- the opponent's reactions and defences ---

struct ReactionCase {
  // Points into the constexpr table, which outlives the generated cases.
  const OpponentReactionSetRow* set;
  // One index into two lists: the set's cells and kOpponentReactionKinds run in the same order, so
  // a cell's timing comes from the kind in the same column.
  std::size_t column;
  const ReactionCell& cell() const { return set->cells.at(column); }
  const OpponentReactionKindInfo& kind() const { return kOpponentReactionKinds.at(column); }
};

std::vector<ReactionCase> everyReaction() {
  std::vector<ReactionCase> cases;
  // Taken by reference because its address is stored; a copy in the loop variable would be gone
  // after the iteration.
  for (const OpponentReactionSetRow& set : kOpponentReactionSets) {
    for (std::size_t column = 0; column < kOpponentReactionKinds.size(); ++column) {
      cases.push_back({&set, column});
    }
  }
  return cases;
}

void PrintTo(const ReactionCase& reaction, std::ostream* os) {
  *os << reaction.cell().className;
}

class OpponentReaction : public MoveStageWith<ReactionCase> {
 protected:
  // The set must belong to this opponent: the test sends a cell's class name as a label, and the
  // controller has answer blocks only for the classes its own fighter is given.
  Fight fight() const override { return {Fighter::Dodara, servedBy(GetParam().set->serves)}; }
};

TEST_P(OpponentReaction, StepsThePlayersMeterClosesTheZonesAndTakesItsHealthSteps) {
  const ReactionCell& cell = GetParam().cell();
  const OpponentReactionKindInfo& kind = GetParam().kind();
  // Goes to the answer block labelled with the class, which bypasses both the probe and the draw
  // and shows exactly this reaction.
  send("aiController", cell.className);
  ASSERT_EQ(classAt("aiController.hitChooser.answer"), cell.className);
  for (int frame = 2; frame <= kind.end; ++frame) {
    tick();
    SCOPED_TRACE("frame " + std::to_string(frame));
    if (frame == 2) {
      EXPECT_TRUE(cued(kind.impactCue));
      for (const char* zone : zones::kOpponentHurtZones) EXPECT_EQ(x(zone), zones::kOpponentClosed);
      for (const char* probe : zones::kOpponentStrikeProbes) {
        EXPECT_EQ(x(probe), zones::kOpponentClosed) << probe;
      }
      // The power probe is not among the strike probes that a reaction closes, so it stays at its
      // ready place.
      EXPECT_EQ(x("AIPinteraction"), zones::kOpponentProbeReady);
    }
    // The player's meter is stepped on frame 2 for each reaction, whatever the health steps are,
    // and moves no further up to the end.
    EXPECT_EQ(bar("SpecialBarP1Ctr"), 2);
    // Early steps are taken by frame 2 and late ones on the end frame. With no early and one late
    // step the bar reads 1 until the end and then 2.
    EXPECT_EQ(bar("AIHealth"), 1 + cell.earlySteps + (frame == kind.end ? cell.lateSteps : 0));
    if (std::find(cell.painFrames.begin(), cell.painFrames.end(), frame) != cell.painFrames.end()) {
      EXPECT_TRUE(cued(GetParam().set->painCue));
    }
  }
  EXPECT_TRUE(backInStance("aiController"));
}

INSTANTIATE_TEST_SUITE_P(EverySet, OpponentReaction, ::testing::ValuesIn(everyReaction()),
                         [](const auto& info) {
                           return std::string(info.param.set->set) + "_" +
                                  answerName(info.param.kind().reaction);
                         });

class OpponentDefence : public MoveStageWith<OpponentDefenceRow> {};

TEST_P(OpponentDefence, ClosesTheHurtZonesStartsItsZonesAndMovesNoBar) {
  const OpponentDefenceRow& row = GetParam();
  send("aiController", row.className);
  tick();
  // Compared for equality, so a defence without the dodge cue must also be silent.
  EXPECT_EQ(cued("sfxDodge"), row.dodgeCue);
  for (const char* zone : zones::kOpponentHurtZones) EXPECT_EQ(x(zone), zones::kOpponentClosed);
  // The row's flags and the zone list share their order, so flag i belongs to zone i. Zones that
  // are not flagged must stay parked, not just stay still.
  for (std::size_t i = 0; i < zones::kOpponentBlockZones.size(); ++i) {
    const char* block = zones::kOpponentBlockZones.at(i);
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
    // The counter defence restarts the decision cycle itself. The cycle was resting on 10 or still
    // on its way there, so frame 1 and playing shows that the restart came from this frame.
    EXPECT_EQ(at("aiController.AIRandomAttack").frame(), 1);
    EXPECT_TRUE(at("aiController.AIRandomAttack").playing());
    EXPECT_EQ(x("CounterAIHitAttack"), zones::kOpponentCounterParked);
    for (const char* zone : zones::kOpponentHurtZones) EXPECT_EQ(x(zone), zones::kOpponentHurtLine);
    tickToFrame(row.end - 1, kCounterDefenceReopenFrame);
  } else {
    tickToFrame(row.end - 1, 2);
  }
  EXPECT_FALSE(backInStance("aiController"));
  tick();
  EXPECT_TRUE(backInStance("aiController"));
  // A defence costs nothing: neither the player's meter nor the opponent's health may have moved
  // by the time the stance returns.
  EXPECT_EQ(bar("SpecialBarP1Ctr"), 1);
  EXPECT_EQ(bar("AIHealth"), 1);
}

INSTANTIATE_TEST_SUITE_P(Shared, OpponentDefence, ::testing::ValuesIn(kOpponentDefences),
                         rowNameOf<OpponentDefenceRow>);

// --- the special moves in both forms, and the special-hit sequences ---

const SpecialMoveRow& specialMoveOf(Fighter fighter, Side side) {
  // The table needs a row for this fighter on this side; the result is dereferenced without a
  // check.
  return *std::find_if(kSpecialMoves.begin(), kSpecialMoves.end(),
                       [fighter, side](const SpecialMoveRow& row) {
                         return row.fighter == fighter && row.side == side;
                       });
}
const SpecialHitRow& specialHitOf(int slot, Side victim) {
  // The served fighters are not looked at, so this gives the first row for the slot and victim. It
  // fits callers that know the slot's row is the one they want.
  return *std::find_if(kSpecialHits.begin(), kSpecialHits.end(),
                       [slot, victim](const SpecialHitRow& row) {
                         return row.slot == slot && row.victim == victim;
                       });
}
const SpecialHitInsertRow& insertOf(std::string_view className) {
  return *std::find_if(kSpecialHitInserts.begin(), kSpecialHitInserts.end(),
                       [className](const auto& row) { return row.className == className; });
}

// The frame of the special's hit-path step, 0 when it has none.
int hitPathFrame(const SpecialMoveRow& special, SpecialStep step) {
  // The path has room for more steps than a special may use, and a frame of 0 marks an unused
  // entry. Skipping those keeps a default step value from matching by accident.
  for (const SpecialTimedStep& timed : special.hitPath) {
    if (timed.frame != 0 && timed.step == step) return timed.frame;
  }
  return 0;
}
// The frame a landed special rests on until the victim's sequence releases it; 0 when it ends
// or runs on by itself.
int waitFrame(const SpecialMoveRow& special) {
  // An End step takes precedence: a special with one leaves by itself, so even if it also has a
  // Rest step there is nothing for the victim's sequence to release.
  return hitPathFrame(special, SpecialStep::End) != 0 ? 0
                                                      : hitPathFrame(special, SpecialStep::Rest);
}

const char* ownSpecialLabel(const SpecialMoveRow& special) {
  // The opponent's label is the same for all fighters. The player's includes the slot and has to
  // be composed, which null tells the caller to do.
  return special.side == Side::Player ? nullptr : "AISpecialAttack";
}

// A special of either form, in a fight against Dodara.
class SpecialMove : public MoveStageWith<SpecialMoveRow> {
 protected:
  Fight fight() const override {
    const SpecialMoveRow& special = GetParam();
    return special.side == Side::Player ? Fight{special.fighter, Fighter::Dodara}
                                        : Fight{Fighter::Dodara, special.fighter};
  }
  std::string own() const { return controllerOf(GetParam().side); }
  // Returns void because a failing ASSERT leaves just the function it stands in. Callers wrap the
  // call in ASSERT_NO_FATAL_FAILURE so that the test stops too.
  void start() {
    const SpecialMoveRow& special = GetParam();
    const char* label = ownSpecialLabel(special);
    send(own(), label != nullptr ? std::string(label) : numbered("SPAttack", special.slot));
    ASSERT_EQ(classAt(own() + ".SpecialMove"), special.className);
  }
};

bool isOpponentForm(const SpecialMoveRow& row) {
  return row.side == Side::Opponent;
}

TEST_P(SpecialMove, StrikesOntoTheOtherSidesHurtLine) {
  const SpecialMoveRow& special = GetParam();
  const bool player = special.side == Side::Player;
  ASSERT_NO_FATAL_FAILURE(start());
  if (player) {
    tickToFrame(special.cover - 1);
    EXPECT_FALSE(cover());
    tick();
    EXPECT_TRUE(cover());
    // The player's special takes three hurt zones away when it covers the buttons; the power zone
    // stays on the line.
    for (const char* zone : {"HighHitAttack", "MidHitAttack", "LowHitAttack"}) {
      EXPECT_EQ(x(zone), zones::kPlayerClosed) << zone;
    }
    EXPECT_EQ(x("PowerHitAttack"), zones::kPlayerHurtLine);
    tickToFrame(special.firstStrike, special.cover);
  } else {
    tickToFrame(special.firstStrike);
  }
  // Each strike frame sends the probe back to 6, so it is found started on all of them and gets to
  // its test on 7 only after the last. The tick in the loop header leaves the loop in that tick,
  // at lastStrike + 1, when the special has landed.
  for (int frame = special.firstStrike; frame <= special.lastStrike; ++frame, tick()) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_TRUE(started(special.probe));
    EXPECT_EQ(x(special.probe), player ? zones::kOpponentHurtLine : zones::kPlayerHurtLine);
    // The opponent's form also starts the player's special block zone, even with no block held;
    // the player's form has no such counterpart.
    EXPECT_EQ(started("BlockSpecialHitAttack"), !player);
    EXPECT_EQ(cover(), player);
  }
  // The opponent form leaves the cover alone; the player's sequence that its landing starts
  // covers the buttons from its first frame.
  if (!player) {
    EXPECT_EQ(at("Player1Controller.HitSpecial").frame(), 1);
  }
  EXPECT_TRUE(cover());
  if (player) {
    // The special withdraws its probe a fixed number of frames after the last strike, without
    // waiting for "Stance1".
    tickToFrame(special.lastStrike + kSpecialProbeBackAfter, special.lastStrike + 1);
    EXPECT_EQ(x(special.probe), zones::kPlayerProbeReady);
  }
}

TEST_P(SpecialMove, GoesToItsTailWhenItsProbeFindsNothing) {
  const SpecialMoveRow& special = GetParam();
  const bool player = special.side == Side::Player;
  if (player) {
    // Moving the matching hurt zone away is enough for a miss. For the opponent's form both zones
    // are moved, as its probe may be the one that tests either of them.
    at(numbered("Special", special.slot) + "hit").setX(zones::kOpponentClosed);
  } else {
    for (const char* zone : {"P1Specialhit1", "P1Specialhit2"}) {
      at(zone).setX(zones::kPlayerClosed);
    }
  }
  // The label stands after the hit path and no later than the tail: a miss neither runs a step
  // of the hit path nor skips the tail.
  for (const SpecialTimedStep& step : special.hitPath) EXPECT_GT(special.missedSp, step.frame);
  // The jump to the label must go forward from the last strike: a label at or before it would play
  // the strike again.
  EXPECT_GT(special.missedSp, special.lastStrike);
  EXPECT_LE(special.missedSp, special.tail);
  ASSERT_NO_FATAL_FAILURE(start());
  // The tick that would show lastStrike + 1 is the one in which the probe tests. Its miss sends
  // the special on within that tick, so the clip already stands on "missedSP".
  tickToFrame(special.lastStrike + 1);
  EXPECT_EQ(at(own() + ".SpecialMove").frame(), special.missedSp);
  EXPECT_FALSE(
      at(std::string(controllerOf(player ? Side::Opponent : Side::Player)) + ".HitSpecial"));
  tickToFrame(special.tail - 1, special.missedSp);
  EXPECT_EQ(cover(), player);
  tick();
  if (player) {
    EXPECT_FALSE(cover());
  } else {
    // After an opponent's miss the tail sets the decision cycle going again from its first frame;
    // the player's tail drops the cover instead.
    EXPECT_EQ(at("aiController.AIRandomAttack").frame(), 1);
    EXPECT_TRUE(at("aiController.AIRandomAttack").playing());
  }
  tickToFrame(special.end - 1, special.tail);
  EXPECT_FALSE(backInStance(own()));
  tick();
  EXPECT_TRUE(backInStance(own()));
}

INSTANTIATE_TEST_SUITE_P(EveryForm, SpecialMove, ::testing::ValuesIn(kSpecialMoves),
                         rowNameOf<SpecialMoveRow>);

// The back block parks every special hurt zone; only the probe that the special block zone
// tests gives the block sound and the miss marker.
using SpecialAgainstBackBlock = SpecialMove;

TEST_P(SpecialAgainstBackBlock, MissesAndSoundsTheBlockForTheFirstProbeOnly) {
  const SpecialMoveRow& special = GetParam();
  // Follows from the probe table: the special block zone tests against the first special probe, so
  // a special that strikes with another one passes it silently.
  const bool blockable = std::string_view(special.probe) == "AISpecialinteraction1";
  send("Player1Controller", "BackBlock");
  // The block closes its zones on frame 2, so this tick has to come before the special starts.
  tick();
  ASSERT_NO_FATAL_FAILURE(start());
  // One tick decides everything: the special's probe finds the closed zone and sends the miss, and
  // the block zone finds the probe still on the line and sends the cue and the marker.
  tickToFrame(special.lastStrike + 1);
  EXPECT_EQ(at("aiController.SpecialMove").frame(), special.missedSp);
  EXPECT_EQ(at("Player1Controller").label(), "BackBlock");
  EXPECT_EQ(cued("sfxBlock"), blockable);
  EXPECT_EQ(at("PL1Missed").frame() == 6, blockable);
  EXPECT_EQ(bar("Player1Health"), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryOpponent, SpecialAgainstBackBlock,
                         ::testing::ValuesIn(rowsWhere(kSpecialMoves, isOpponentForm)),
                         rowNameOf<SpecialMoveRow>);

// A sequence in a fight where its attacker's special can land on a victim it serves.
class SpecialHit : public MoveStageWith<SpecialHitRow> {
 protected:
  Fight fight() const override {
    const SpecialHitRow& sequence = GetParam();
    // The slot decides the attacker, since each fighter has one special; the victim is any fighter
    // the sequence serves.
    const Fighter attacker = fighterWithSlot(sequence.slot);
    const Fighter victim = servedBy(sequence.serves);
    return sequence.victim == Side::Opponent ? Fight{attacker, victim} : Fight{victim, attacker};
  }
};

TEST_P(SpecialHit, ClosesTheVictimsZonesOnItsSecondFrame) {
  const SpecialHitRow& sequence = GetParam();
  const bool playerHit = sequence.victim == Side::Player;
  const std::string victim = controllerOf(sequence.victim);
  // Sent straight to the victim without an attacking special, so what is seen on frame 2 is the
  // sequence's own doing.
  send(victim, numbered(playerHit ? "PlayerSPHit" : "SPBraxAttack", sequence.slot));
  ASSERT_EQ(classAt(victim + ".HitSpecial"), sequence.className);
  tick();
  if (sequence.cue != nullptr) {
    EXPECT_TRUE(cued(sequence.cue));
  }
  EXPECT_EQ(cover(), playerHit);
  // This shape differs from the other player sequences: it steps the opponent's meter and halts
  // the decision cycle, and the mid zone stays on the hurt line.
  if (sequence.shape == SpecialHitShape::PlayerSpecial1) {
    EXPECT_EQ(bar("SpecialBarAICtr"), 2);
    EXPECT_FALSE(at("aiController.AIRandomAttack").playing());
    EXPECT_EQ(x("MidHitAttack"), zones::kPlayerHurtLine);
  } else if (playerHit) {
    for (const char* zone : {"HighHitAttack", "MidHitAttack", "PowerHitAttack", "P1Specialhit1",
                             "P1Specialhit2", "P1Specialhit3", "BlockHighHitAttack",
                             "BlockMidHitAttack", "BlockPowerHitAttack", "BlockSpecialHitAttack"}) {
      EXPECT_EQ(x(zone), zones::kPlayerClosed) << zone;
    }
    // The low zone and its block zone are not part of the closing: the first stays on the line,
    // the second stays parked.
    EXPECT_EQ(x("LowHitAttack"), zones::kPlayerHurtLine);
    EXPECT_EQ(x("BlockLowHitAttack"), zones::kPlayerBlockParked);
  } else {
    for (const char* zone : zones::kOpponentHurtZones) EXPECT_EQ(x(zone), zones::kOpponentClosed);
    for (const char* probe : zones::kOpponentStrikeProbes) {
      EXPECT_EQ(x(probe), zones::kOpponentClosed) << probe;
    }
    EXPECT_EQ(x("AIPinteraction"), zones::kOpponentProbeReady);
  }
}

// Ticks after the special's start (its frame 1) at which a landed special and its victim's
// sequence reach their steps. The victim's sequence shows its frame k while the special shows
// S+k; a "pantherMov" takes a special-4 sequence to its pause frame early.
struct SpecialHitTimeline {
  // The tick of contact, in which the victim's sequence shows its frame 1.
  int hit;
  int pause;  // 0: no pause
  // The tick in which the inserted clip ends and the sequence moves on from its pause; 0 for a
  // sequence that does not pause.
  int release;
  int attackerDone;  // the attacker's controller back in "Stance1"
  int damage;
  int end;
};

SpecialHitTimeline timelineOf(const SpecialMoveRow& special, const SpecialHitRow& sequence) {
  // Zeroed first, because 0 stands for "no pause" and "no release" in the code below.
  SpecialHitTimeline t{};
  // The special shows frame 1 at 0 ticks, so lastStrike + 1, the frame of the probe's test, comes
  // after lastStrike ticks.
  t.hit = special.lastStrike;
  // With a last strike on 12, the sequence's frame 1 comes at 12 ticks and its frame 5 at 16.
  const auto sequenceFrame = [&t](int frame) { return t.hit + frame - 1; };
  if (sequence.shape == SpecialHitShape::Pausing) {
    const int jump = hitPathFrame(special, SpecialStep::PantherMov);
    t.pause = sequenceFrame(sequence.pause);
    // The special reaches its frame `jump` after jump - 1 ticks. If that is sooner than the
    // sequence would get to its pause by playing, the jump decides.
    if (sequence.pantherMov && jump != 0) t.pause = std::min(t.pause, jump - 1);
    // The insert shows its frame 1 in the pause tick and needs last - 1 more to reach its last. A
    // pause at 20 ticks with 30 insert frames is released at 49.
    t.release = t.pause + insertOf(sequence.insert).last - 1;
    // In the release tick the sequence already shows pause + 1, so only the frames from there to
    // the damage frame are still to come.
    t.damage = t.release + sequence.damage - (sequence.pause + 1);
  } else {
    t.damage = sequenceFrame(sequence.damage);
  }
  t.end = t.damage + sequence.end - sequence.damage;
  const int endFrame = hitPathFrame(special, SpecialStep::End);
  // Three ways to finish, in order: the special's own End step, the victim's release, or the
  // special playing to its last frame. The frames are turned into ticks by taking off one; the
  // release is in ticks already.
  t.attackerDone = endFrame != 0 ? endFrame - 1 : t.release != 0 ? t.release : special.end - 1;
  return t;
}

TEST_P(SpecialHit, HoldsTheAttackerUntilItsReleaseAndTakesThreeStepsAtItsDamageFrame) {
  const SpecialHitRow& sequence = GetParam();
  const Side attackerSide = sequence.victim == Side::Player ? Side::Opponent : Side::Player;
  const SpecialMoveRow& special = specialMoveOf(fighterWithSlot(sequence.slot), attackerSide);
  const std::string attacker = controllerOf(attackerSide);
  const std::string victim = controllerOf(sequence.victim);
  const std::string hitSpecial = victim + ".HitSpecial";
  const char* health = sequence.victim == Side::Player ? "Player1Health" : "AIHealth";
  const SpecialHitTimeline t = timelineOf(special, sequence);
  int elapsed = 0;
  // Takes absolute times from the timeline and plays the difference. Times have to be passed in
  // rising order: an earlier one would play nothing but still set the count back.
  const auto tickTo = [this, &elapsed](int when) {
    tick(when - elapsed);
    elapsed = when;
  };

  const char* label = ownSpecialLabel(special);
  send(attacker, label != nullptr ? std::string(label) : numbered("SPAttack", special.slot));
  ASSERT_EQ(classAt(attacker + ".SpecialMove"), special.className);
  tickTo(t.hit - 1);
  EXPECT_FALSE(at(hitSpecial));
  tickTo(t.hit);
  ASSERT_EQ(classAt(hitSpecial), sequence.className);
  EXPECT_EQ(at(hitSpecial).frame(), 1);

  if (t.pause != 0) {
    tickTo(t.pause - 1);
    // A jump may bring the sequence to its pause early, so one tick before it the frame is only
    // known to be lower than the pause.
    EXPECT_LT(at(hitSpecial).frame(), sequence.pause);
    tickTo(t.pause);
    EXPECT_EQ(at(hitSpecial).frame(), sequence.pause);
    EXPECT_FALSE(at(hitSpecial).playing());
    EXPECT_EQ(at("BGStage").label(), sequence.effect);
    EXPECT_EQ(classAt(hitSpecial + "." + kInsertInstance), sequence.insert);
    tickTo(t.release - 1);
    // The sequence must hold for the whole length of the insert, and the attacker must not be back
    // before the release.
    EXPECT_EQ(at(hitSpecial).frame(), sequence.pause);
    EXPECT_FALSE(backInStance(attacker));
    // Checked just for specials that rest on their hit path; for them the release is what sends
    // the attacker home.
    if (waitFrame(special) != 0) {
      EXPECT_EQ(at(attacker + ".SpecialMove").frame(), waitFrame(special));
      EXPECT_FALSE(at(attacker + ".SpecialMove").playing());
    }
    tickTo(t.release);
    // The sequence, the background and the attacker all move in the one release tick.
    EXPECT_EQ(at(hitSpecial).frame(), sequence.pause + 1);
    EXPECT_TRUE(at(hitSpecial).playing());
    EXPECT_EQ(at("BGStage").label(), "noSpecial");
  } else {
    tickTo(t.attackerDone - 1);
    EXPECT_FALSE(backInStance(attacker));
    tickTo(t.attackerDone);
  }
  EXPECT_TRUE(backInStance(attacker));
  if (hitPathFrame(special, SpecialStep::StepOpponentController) != 0) {
    EXPECT_EQ(at("aiController").frame(),
              opponentBlockStart(fight().opponent, numbered("SPBraxAttack", special.slot)) + 4);
  }

  const bool hiddenByAttacker = hitPathFrame(special, SpecialStep::HideCover) != 0;
  // The first player sequence may keep the buttons covered past its damage, until its end; the
  // other shapes have them free by the damage frame.
  const bool hiddenAtDamage =
      sequence.shape != SpecialHitShape::PlayerSpecial1 || sequence.coverOffBeforeDamage;
  tickTo(t.damage - 1);
  EXPECT_EQ(bar(health), 1);
  EXPECT_EQ(cover(), !hiddenByAttacker);
  tickTo(t.damage);
  // All steps are taken within the damage tick: the bar goes from 1 to 1 + kSpecialHitSteps with
  // no value in between seen by the test.
  EXPECT_EQ(bar(health), 1 + kSpecialHitSteps);
  EXPECT_EQ(cover(), !hiddenAtDamage);
  EXPECT_FALSE(backInStance(victim));
  tickTo(t.end);
  EXPECT_TRUE(backInStance(victim));
  EXPECT_FALSE(cover());
}

INSTANTIATE_TEST_SUITE_P(EverySequence, SpecialHit, ::testing::ValuesIn(kSpecialHits),
                         rowNameOf<SpecialHitRow>);

struct SequenceKnockOutCase {
  const char* controller;
  const char* label;
  const char* health;
  // Where the bar settles. From 23 the player's bar goes 24, 25 and then loses the third step with
  // its sequence; the opponent's goes 24, 25, 26.
  int healthAtRest;
  bool ends;  // the sequence reaches its end frame after the knock-out
};

class SequenceKnockOut : public MoveStageWith<SequenceKnockOutCase> {};

// The player's knock-out moves its controller off the block within the steps; the opponent's
// controller stays, so its sequence takes every step and still ends.
TEST_P(SequenceKnockOut, TakesTheStepsItsSideAllows) {
  const SequenceKnockOutCase& c = GetParam();
  at(std::string("gamrButtons.healthBarFull.") + c.health).gotoAndStop(23);
  send(c.controller, c.label);
  // Frame 49 is the damage frame of both sequences and 50 their end, so the single tick further
  // down is enough to tell whether the sequence survived.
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

TEST_F(MoveStage, BackgroundRestsOnEachEffectItIsSent) {
  for (const char* label : kBackgroundLabels) {
    at("BGStage").gotoAndPlay(label);
    // One segment's worth of ticks has to be enough to reach the rest; checking the label as well
    // shows that it did not run on into the next effect.
    tick(kBackgroundSegment);
    EXPECT_EQ(at("BGStage").label(), label);
    EXPECT_FALSE(at("BGStage").playing()) << label;
  }
}

// --- round ends ---

class RoundEnd : public MoveStageWith<RoundEndRow> {
 protected:
  Fight fight() const override {
    const Fighter fighter = servedBy(GetParam().serves);
    // The row's fighter is placed on the side the row belongs to, with Dodara opposite.
    return GetParam().side == Side::Player ? Fight{fighter, Fighter::Dodara}
                                           : Fight{Fighter::Dodara, fighter};
  }
};

TEST_P(RoundEnd, RaisesItsBannerSpeaksAndStartsTheNextIntro) {
  const RoundEndRow& row = GetParam();
  const bool player = row.side == Side::Player;
  send(player ? "Player1Controller" : "aiController", row.block);
  // The two sides name the instance differently: the player's round blocks hold "RoundControl",
  // the opponent's "move".
  const std::string clip = player ? "Player1Controller.RoundControl" : "aiController.move";
  ASSERT_EQ(classAt(clip), row.className);
  for (int frame = 2; frame <= row.frames; ++frame) {
    tick();
    SCOPED_TRACE("frame " + std::to_string(frame));
    if (row.voice.frame != 0) {
      // An equality, so the voice must be silent on the other frames as well as heard on its own.
      EXPECT_EQ(cued(row.voice.cue), frame == row.voice.frame);
    }
    // The banner and the next round's announcer belong to the player's clip. The opponent's clip
    // is just checked for its voice and its rest.
    if (player && frame == kBannerFrame) {
      EXPECT_EQ(at("YouWinLose").frame(), row.banner);
      EXPECT_TRUE(at("YouWinLose").playing());
    }
    if (player) {
      EXPECT_EQ(at("playRound").playing(), frame >= row.nextRound);
    }
  }
  tick(5);
  // A rest of 0 means the clip stops on its last frame. The five extra ticks would show a clip
  // that had not stopped.
  EXPECT_EQ(at(clip).frame(), row.rest != 0 ? row.rest : row.frames);
  EXPECT_FALSE(at(clip).playing());
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, RoundEnd, ::testing::ValuesIn(kRoundEnds),
                         rowNameOf<RoundEndRow>);
// --- the class names other parts place ---

// The labels of each controller whose blocks the move sets fill.
std::vector<std::string> playerLabels() {
  // Lists all five special labels although a fighter has one, so that the test below can also
  // check that the other four stand empty.
  std::vector<std::string> labels{"roundWinner", "roundLoser"};
  for (const auto& kind : kPlayerActionKinds) labels.emplace_back(kind.label);
  for (const auto& kind : kPlayerReactionKinds) labels.emplace_back(kind.label);
  for (int slot = 1; slot <= 5; ++slot) {
    labels.push_back(numbered("SPAttack", slot));
    labels.push_back(numbered("PlayerSPHit", slot));
  }
  return labels;
}
std::vector<std::string> opponentLabels() {
  std::vector<std::string> labels{"AISpecialAttack", "roundLoser"};
  for (const auto& kind : kOpponentAttackKinds) labels.emplace_back(kind.label);
  for (int slot = 1; slot <= 5; ++slot) labels.push_back(numbered("SPBraxAttack", slot));
  return labels;
}

// Each row test shows its member on the stage of the first fighter it serves; these are the
// other fighters a shared member serves, and the blocks that stand empty.
TEST(MoveSetLookup, GivesTheSharedMembersAndNothingWhereNoneIsSent) {
  struct Case {
    Side side;
    Fighter fighter;
    const char* label;
    // Null when the block is expected to stand empty. EXPECT_STREQ accepts null and treats it as
    // equal only to another null.
    const char* expected;
  };
  // The empty cases include near misses: "SPBraxAttack33" begins with a real label, so a lookup
  // that compared prefixes would wrongly give a class for it.
  const std::vector<Case> cases{
      {Side::Player, Fighter::Zuzizi, "BackBlock", "_1DodaraBlockBack_592"},
      {Side::Player, Fighter::Dovevov, "LowBlock", "_1DodaraBlockLow_593"},
      {Side::Player, Fighter::Zuzizi, "LowBlock", "_1DodaraBlockLow_593"},
      {Side::Player, Fighter::Brax, "LowBlock", "_1DodaraBlockLow_593"},
      {Side::Player, Fighter::Brax, "P1AttackHigh", "_1DodaraStanceFaceKick_603"},
      {Side::Player, Fighter::Zuzizi, "P1AttackHigh", "_1OwlP1AttackHigh_573"},
      {Side::Player, Fighter::Zuzizi, "P1AttackPower", "_1OwlStancePower_574"},
      {Side::Player, Fighter::Vod, "PlayerSPHit1", "DodaraSPhit1_605"},
      {Side::Player, Fighter::Dovevov, "PlayerSPHit1", "DodaraSPhit1_605"},
      {Side::Player, Fighter::Vod, "PlayerSPHit2", "DodaraHitSPVector2_606"},
      {Side::Player, Fighter::Zuzizi, "roundLoser", "DodaraLoses_588"},
      {Side::Player, Fighter::Vod, "roundLoser", "DodaraLoses_588"},
      {Side::Opponent, Fighter::Brax, "SPBraxAttack2", "_1OwlHitSPVector_347"},
      {Side::Opponent, Fighter::Dodara, "SPBraxAttack2", "_1OwlHitSPVector_347"},
      {Side::Opponent, Fighter::Zuzizi, "SPBraxAttack4", "_1OwlHitSPPanther_350"},
      {Side::Opponent, Fighter::Dovevov, "SPBraxAttack4", "_1OwlHitSPPanther_350"},
      {Side::Opponent, Fighter::Brax, "roundLoser", "_2DodaraRoundLose_395"},
      {Side::Player, Fighter::Dodara, "SPAttack1", nullptr},  // another fighter's special label
      {Side::Player, Fighter::Vod, "SPHitAttackAI1", "_1DodaraStanceFaceKick_603"},
      {Side::Player, Fighter::Dodara, "Stance1", nullptr},
      {Side::Opponent, Fighter::Dodara, "HitPunchJab", nullptr},  // the controller's own chooser
      {Side::Opponent, Fighter::Dodara, "roundWinner", nullptr},  // a pose without behaviour
      {Side::Opponent, Fighter::Dodara, "SPBraxAttack33", nullptr},
  };
  for (const Case& c : cases) {
    const char* found = c.side == Side::Player ? playerBlockClass(c.fighter, c.label)
                                               : opponentBlockClass(c.fighter, c.label);
    EXPECT_STREQ(found, c.expected) << c.label << " for slot " << versus::specialSlot(c.fighter);
  }
  EXPECT_STREQ(opponentAnswerClass(Fighter::Zuzizi, OpponentAnswer::HitSwipe),
               "_2DodaraHitSwipe_409");
  EXPECT_STREQ(opponentAnswerClass(Fighter::Vod, OpponentAnswer::HitJab), "_2DodaraHitJab_412");
  EXPECT_STREQ(opponentAnswerClass(Fighter::Brax, OpponentAnswer::HitzCounter),
               "_2DodaraHitzCounter_405");
}

// Every block that something sends a fighter's controller holds a registered member, and every
// member of every table stands on some fighter's block: a wrong "serves" cannot hide a member.
TEST(MoveSetLookup, EveryMemberIsPlacedAndEveryPlacedClassIsRegistered) {
  engine::Registry registry;
  versus::registerMoveSets(registry);
  // With only the move sets registered, validation must already report nothing.
  EXPECT_EQ(registry.validate(), std::vector<std::string>{});
  std::set<std::string> placed;
  for (Fighter fighter : kAllFighters) {
    SCOPED_TRACE(versus::specialSlot(fighter));
    for (const std::string& label : playerLabels()) {
      const char* name = playerBlockClass(fighter, label);
      // Only another fighter's special label stands empty.
      if (name == nullptr) {
        // A null result is accepted for one reason only, so a label that a lookup has forgotten
        // fails here instead of being skipped.
        EXPECT_TRUE(label.starts_with("SPAttack") &&
                    label != numbered("SPAttack", versus::specialSlot(fighter)))
            << label;
        continue;
      }
      EXPECT_NE(registry.find(name), nullptr) << name;
      placed.insert(name);
    }
    for (const std::string& label : opponentLabels()) {
      const char* name = opponentBlockClass(fighter, label);
      // The opponent's blocks have no accepted empty case, and the name is used as a string below,
      // so a null ends the test.
      ASSERT_NE(name, nullptr) << label;
      EXPECT_NE(registry.find(name), nullptr) << name;
      placed.insert(name);
    }
    for (OpponentAnswer answer : kAllAnswers) {
      const char* name = opponentAnswerClass(fighter, answer);
      ASSERT_NE(name, nullptr);
      EXPECT_NE(registry.find(name), nullptr) << name;
      placed.insert(name);
    }
  }
  // The second direction: the loops above go from label to class, these from table row to label. A
  // row whose served set matches no fighter would be missing from `placed`.
  const auto expectPlaced = [&placed](const char* member) {
    EXPECT_TRUE(placed.contains(member)) << member;
  };
  for (const auto& row : kPlayerActions) expectPlaced(row.className);
  for (const auto& row : kPlayerReactions) expectPlaced(row.className);
  for (const auto& row : kOpponentAttacks) expectPlaced(row.className);
  for (const auto& set : kOpponentReactionSets) {
    for (const auto& cell : set.cells) expectPlaced(cell.className);
  }
  for (const auto& row : kOpponentDefences) expectPlaced(row.className);
  for (const auto& row : kSpecialMoves) expectPlaced(row.className);
  for (const auto& row : kSpecialHits) expectPlaced(row.className);
  for (const auto& row : kRoundEnds) expectPlaced(row.className);
  // The background is placed by the stage and not by a controller's block, so it is checked by
  // itself.
  EXPECT_NE(registry.find(kBackgroundClass), nullptr);
}

// --- the same moves in a whole fight: the Dodara stage's last fight, a Dodara opponent ---

class DodaraFight : public ::testing::Test {
 protected:
  // Needs no parameter, so the setup can live in the constructor. It plays the opening, jumps to
  // the frame of the last fight and then lets the intro run, so each test begins with the round
  // under way.
  DodaraFight() {
    world_.runtime().root().gotoAndPlay("playRuvave");
    world_.tick(versus::stages::kOpeningFrames + 1);  // the first pre-fight screen
    world_.stage().gotoAndStop(versus::stages::fightFrame(versus::stages::kFights));
    world_.tick(kIntro);  // the round has begun; the opponent has drawn nothing yet
  }
  ~DodaraFight() override { EXPECT_TRUE(world_.warnings.empty()) << world_.warnings.front(); }

  ClipRef at(std::string_view path) { return world_.find("VsGame." + std::string(path)); }
  void send(std::string_view controller, std::string_view label) {
    at(controller).gotoAndPlay(std::string(label));
  }
  void tick(int count = 1) { world_.tick(count); }
  // Queues the same value several times, for moves during which the opponent may draw more than
  // once.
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

  // Counted in ticks from the jump to the fight's frame; the tests' own frame counts start after
  // it.
  static constexpr int kIntro = 75;
  // On the attack chooser the wait option; on a hit chooser the reaction to the landed strike.
  static constexpr double kWaitDraw = 0.9;
  static constexpr double kReactionDraw = 0.1;

 private:
  versustest::Harness world_;
};

bool isDodaraStrike(const PlayerActionRow& row) {
  return isStrike(row) && row.serves.contains(Fighter::Dodara);
}
bool isDodaraAttack(const OpponentAttackRow& row) {
  return row.fighter == Fighter::Dodara;
}

class DodaraFightStrike : public DodaraFight,
                          public ::testing::WithParamInterface<PlayerActionRow> {};

// The strike lands through the real probe, and the reaction that the hit chooser draws steps
// the player's meter on its frame 2 and the opponent's health on its last frame.
TEST_P(DodaraFightStrike, LandsOnTheTickAfterItsStrikeAndTheReactionPaysForIt) {
  const PlayerActionRow& row = GetParam();
  const char* probe = playerActionKind(row.kind).probe;
  haltOpponent();
  // Queued before the strike because the chooser draws in the same tick in which the probe lands.
  queueDraws(kReactionDraw, 1);
  send("Player1Controller", playerActionKind(row.kind).label);
  // The send shows frame 1, so strike - 1 ticks reach the strike frame, where the probe stands on
  // the line but has not tested yet.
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
  // Looks the drawn class up among Dodara's reactions to learn its end frame. A defence is not in
  // that list, so the search fails and the test says so.
  const auto kind = std::find_if(
      kOpponentReactionKinds.begin(), kOpponentReactionKinds.end(), [&answer](const auto& k) {
        return answer.clipClass()->name == opponentAnswerClass(Fighter::Dodara, k.reaction);
      });
  ASSERT_NE(kind, kOpponentReactionKinds.end()) << "drew a defence";
  EXPECT_EQ(bar("SpecialBarP1Ctr"), 1);
  tick();
  EXPECT_EQ(bar("SpecialBarP1Ctr"), 2);
  // The reaction stands on frame 2 here, so end - 3 ticks bring it to end - 1: with an end of 20,
  // 17 ticks reach 19. The damage must come in the tick after that.
  tick(kind->end - 3);
  EXPECT_EQ(bar("AIHealth"), 1);
  tick();
  EXPECT_EQ(bar("AIHealth"), 2);
  EXPECT_TRUE(backInStance("aiController"));
}

INSTANTIATE_TEST_SUITE_P(Dodara, DodaraFightStrike,
                         ::testing::ValuesIn(rowsWhere(kPlayerActions, isDodaraStrike)),
                         rowNameOf<PlayerActionRow>);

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
  // Finds the timing of the reaction the hit set off, by its label; the assertion before it has
  // made sure that label was really sent.
  const PlayerReactionKindInfo& reaction = *std::find_if(
      kPlayerReactionKinds.begin(), kPlayerReactionKinds.end(),
      [&row](const auto& k) { return std::string_view(k.label) == playerHitLabelOf(row.kind); });
  const int hit = row.strike + 1;  // the attack's frame when the reaction shows its frame 1
  // Covers the reaction's frames 2 to end - 1. If the strike is on 9, the hit is at 10 and attack
  // frame 11 shows reaction frame 2; the damage frame is left for the tick after the loop.
  for (int frame = hit + 1; frame < hit + reaction.end - 1; ++frame) {
    tick();
    SCOPED_TRACE("attack frame " + std::to_string(frame));
    const int reactionFrame = frame - hit + 1;
    EXPECT_EQ(bar("SpecialBarAICtr"), reactionFrame >= reaction.meter ? 2 : 1);
    EXPECT_EQ(bar("Player1Health"), 1);
    // The attack goes on while the player reacts and must still withdraw its probe on time.
    if (frame == row.reset) {
      EXPECT_EQ(at(kind.probe).x(), zones::kOpponentProbeReady);
    }
  }
  tick();
  EXPECT_EQ(bar("Player1Health"), 2);  // the Dodara reaction's one late step
  EXPECT_TRUE(backInStance("Player1Controller"));
}

INSTANTIATE_TEST_SUITE_P(Dodara, DodaraFightAttack,
                         ::testing::ValuesIn(rowsWhere(kOpponentAttacks, isDodaraAttack)),
                         rowNameOf<OpponentAttackRow>);

class DodaraFightSweepTickOrder : public DodaraFight,
                                  public ::testing::WithParamInterface<SweepTickCase> {};

// The same case on the real stage, whose placement order decides it.
TEST_P(DodaraFightSweepTickOrder, RoundhouseProbeMissesFromTheDodgeTickToTheTickBeforeReset) {
  haltOpponent();
  send("aiController", "LowAttack");
  // From frame 1, sweepFrame - 2 ticks reach sweepFrame - 1, one tick before the probe is to test.
  tick(GetParam().sweepFrame - 2);
  at("RHinteraction").gotoAndPlay(6);
  at("RHinteraction").setX(zones::kOpponentHurtLine);
  tick();
  EXPECT_EQ(at("aiController").label() == std::string_view("HitKicksRoundH"), GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(DodaraSweep, DodaraFightSweepTickOrder,
                         ::testing::Values(SweepTickCase{dodaraSweep().dodge - 1, true},
                                           SweepTickCase{dodaraSweep().dodge, false},
                                           SweepTickCase{dodaraSweep().reset - 1, false},
                                           SweepTickCase{dodaraSweep().reset, true}),
                         [](const auto& info) {
                           return "frame" + std::to_string(info.param.sweepFrame);
                         });

TEST_F(DodaraFight, PlayerSpecialHitsAndTheOpponentsSequenceTakesThreeSteps) {
  const SpecialMoveRow& special = specialMoveOf(Fighter::Dodara, Side::Player);
  const SpecialHitRow& sequence = specialHitOf(3, Side::Opponent);
  haltOpponent();
  send("Player1Controller", "SPAttack3");
  // The probe tests lastStrike ticks after the send, so the opponent's sequence has just appeared
  // on its frame 1.
  tick(special.lastStrike);
  EXPECT_EQ(at("aiController").label(), "SPBraxAttack3");
  ASSERT_TRUE(at("aiController.HitSpecial"));
  // Brings the special to the first frame of its hit path, hitPath[0].frame - 1 ticks after the
  // send. The player is then back in the stance while the cover is still up for the opponent's
  // sequence.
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
  const SpecialMoveRow& special = specialMoveOf(Fighter::Dodara, Side::Player);
  haltOpponent();
  // The real zone is moved away by hand, so the real probe has nothing to find and must take the
  // miss path.
  at("Special3hit").setX(zones::kOpponentClosed);
  send("Player1Controller", "SPAttack3");
  tick(special.lastStrike);
  EXPECT_EQ(at("Player1Controller.SpecialMove").frame(), special.missedSp);
  // Played from the miss label and not from the last strike, since the miss has already jumped
  // there.
  tick(special.end - special.missedSp);
  EXPECT_TRUE(backInStance("Player1Controller"));
  EXPECT_FALSE(at("gamrButtons.hideButtons").visible());
  EXPECT_EQ(bar("AIHealth"), 1);
}

TEST_F(DodaraFight, OpponentSpecialHitsAndThePlayersSequenceTakesThreeSteps) {
  const SpecialMoveRow& special = specialMoveOf(Fighter::Dodara, Side::Opponent);
  const SpecialHitRow& sequence = specialHitOf(3, Side::Player);
  queueDraws(kWaitDraw, 3);  // the block restarts the cycle, which may end the special early
  send("aiController", "AISpecialAttack");
  tick(special.lastStrike);
  EXPECT_EQ(at("Player1Controller").label(), "PlayerSPHit3");
  // The sequence stands on frame 1 after the hit, so damage - 1 ticks reach its damage frame; its
  // end follows one tick later.
  tick(sequence.damage - 1);
  EXPECT_EQ(bar("Player1Health"), 1 + kSpecialHitSteps);
  tick();
  EXPECT_TRUE(backInStance("Player1Controller"));
}

TEST_F(DodaraFight, OpponentSpecialAgainstTheBackBlockMissesWithTheBlockSound) {
  const SpecialMoveRow& special = specialMoveOf(Fighter::Dodara, Side::Opponent);
  send("Player1Controller", "BackBlock");
  // Gives the block its frame 2, on which it closes the special hurt zones, before the special is
  // sent.
  tick();
  queueDraws(kWaitDraw, 3);
  send("aiController", "AISpecialAttack");
  tick(special.lastStrike);
  EXPECT_EQ(at("aiController.SpecialMove").frame(), special.missedSp);
  // The marker starts on frame 6 in the tick of the miss, so the block zone's contact and the
  // probe's miss fall together on the real stage as well.
  EXPECT_EQ(at("PL1Missed").frame(), 6);
  EXPECT_EQ(bar("Player1Health"), 1);
}

}  // namespace
