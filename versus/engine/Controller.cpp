#include "versus/engine/Controller.h"

#include "clipkit/StateBlock.h"
#include "clipkit/StateTable.h"
#include "engine/Runtime.h"
#include "shell/Sounds.h"
#include "versus/engine/ControllerParts.h"
#include "versus/engine/DecisionCycle.h"
#include "versus/engine/Panel.h"
#include "versus/engine/Zones.h"
#include "versus/moves/MoveSets.h"

namespace versus::controller {

namespace {

using controllers::kHeldBlockInstance;
using controllers::kHitChooserInstance;
using controllers::kHitSpecialInstance;
using controllers::kMoveInstance;
using controllers::kRoundControlInstance;
using controllers::kSpecialMoveInstance;

// The labels of the player's special blocks, by special slot.
constexpr std::array<const char*, 5> kSpecialLabels{"SPAttack1", "SPAttack2", "SPAttack3",
                                                    "SPAttack4", "SPAttack5"};

// The action blocks of `fighter`'s controller in order: the label and the clip's instance. The
// special block carries the fighter's own special label.
constexpr std::array<Block, kPlayerActionBlocks> playerActionBlocks(Fighter fighter) {
  return {{
      {"Punchs", kMoveInstance},
      {"PowerHit", kMoveInstance},
      {"KichroundH", kMoveInstance},
      {"kickSwipe", kMoveInstance},
      {"Jump", kMoveInstance},
      {"LowBlock", kHeldBlockInstance},
      {"BackBlock", kHeldBlockInstance},
      {"CounterAtk", kMoveInstance},
      {kSpecialLabels.at(specialSlot(fighter) - 1), kSpecialMoveInstance},
      {"MissCounterAtk", kMoveInstance},
      {"P1AttackHigh", kMoveInstance},
      {"P1AttackMid", kMoveInstance},
      {"P1AttackLow", kMoveInstance},
      {"P1AttackHardHit", kMoveInstance},
      {"P1AttackPower", kMoveInstance},
      {"PlayerSPHit1", kHitSpecialInstance},
      {"PlayerSPHit2", kHitSpecialInstance},
      {"PlayerSPHit3", kHitSpecialInstance},
      {"PlayerSPHit4", kHitSpecialInstance},
      {"PlayerSPHit5", kHitSpecialInstance},
      {"SPHitAttackAI1", kMoveInstance},
      {"roundWinner", kRoundControlInstance},
      {"roundLoser", kRoundControlInstance},
  }};
}

// One controller per stage fighter, named after its fighter.
constexpr std::array<PlayerControllerRow, 5> kPlayerControllers{{
    {controllers::kDodaraPlayerControllerClass, Fighter::Dodara},
    {"_1VezazaController", Fighter::Brax},
    {"_1VectorController", Fighter::Zuzizi},
    {"_1PantherController", Fighter::Dovevov},
    {"_1OwlController", Fighter::Vod},
}};

// The opponent's blocks by kind, the same on every opponent's controller.
constexpr Block kRoundLoserBlock{"roundLoser", kMoveInstance};
constexpr Block kRoundWinnerBlock{"roundWinner", kMoveInstance};
constexpr Block kCounteredBlock{"MissCounterAtk", kMoveInstance};
constexpr std::array<Block, 4> kAttackBlocks{{
    {"HightAttack", kMoveInstance},
    {"MidAttack", kMoveInstance},
    {"LowAttack", kMoveInstance},
    {"PowerAttack", kMoveInstance},
}};
constexpr std::array<Block, kOpponentHitBlocks> kHitBlocks{{
    {"HitKicksRoundH", kHitChooserInstance},
    {"HitKicksSwipe", kHitChooserInstance},
    {"HitPunchJab", kHitChooserInstance},
    {"HitPunchBody", kHitChooserInstance},
    {"HitPower", kHitChooserInstance},
    {"HitKicksBkSweep", kHitChooserInstance},
}};
constexpr Block kOwnSpecialBlock{"AISpecialAttack", kSpecialMoveInstance};
// One special-hit block per player special, by special slot. The second block's fifth frame
// also plays its sequence.
constexpr std::array<SpecialHitBlock, 5> kSpecialHitBlocks{{
    {"SPBraxAttack1", false},
    {"SPBraxAttack2", true},
    {"SPBraxAttack3", false},
    {"SPBraxAttack4", false},
    {"SPBraxAttack5", false},
}};

// The hit-reaction choosers of one opponent, in hit-block order: each is drawn from the mix of
// its block, with that opponent's own reactions.
constexpr std::array<const char*, kOpponentHitBlocks> kDodaraChoosers{
    "_2DodaraRandomRoundH", "_2DodaraRandomSwipe", "_2DodaraRandomJab",
    "_2DodaraRandomBody",   "_2DodaraRandomPower", "_2DodaraRandomBKSweep_401"};
constexpr std::array<const char*, kOpponentHitBlocks> kVezazaChoosers{
    "_2VezazaRandomRoundH", "_2VezazaRandomSwipe", "_2VezazaRandomJab",
    "_2VezazaRandomBody",   "_2VezazaRandomPower", "_2VezazaRandomBKSweep"};
constexpr std::array<const char*, kOpponentHitBlocks> kVectorChoosers{
    "_2VectorRandomRoundH", "_2VectorRandomSwipe", "_2VectorRandomJab",
    "_2VectorRandomBody",   "_2VectorRandomPower", "_2VectorRandomBKSweep"};
constexpr std::array<const char*, kOpponentHitBlocks> kPantherChoosers{
    "_2PantherRandomRoundH", "_2PantherRandomSwipe", "_2PantherRandomJab",
    "_2PantherRandomBody",   "_2PantherRandomPower", "_2PantherRandomBKSweep"};
constexpr std::array<const char*, kOpponentHitBlocks> kOwlChoosers{
    "_2OwlRandomRoundH", "_2OwlRandomSwipe", "_2OwlRandomJab",
    "_2OwlRandomBody",   "_2OwlRandomPower", "_2OwlRandomBKSweep"};

constexpr OpponentControllerRow opponentRow(
    Fighter opponent, const std::array<const char*, kOpponentHitBlocks>& choosers) {
  // The controller's class name is a string literal, so its view ends in a terminator.
  return {controllers::opponentControllerClass(opponent).data(),
          opponent,
          controllers::kDecisionCycleClass,
          choosers,
          kSpecialHitBlocks,
          {}};
}

// One controller per opponent, with its hit-reaction choosers.
constexpr std::array<OpponentControllerRow, 5> kOpponentControllers{{
    opponentRow(Fighter::Dodara, kDodaraChoosers),
    opponentRow(Fighter::Brax, kVezazaChoosers),
    opponentRow(Fighter::Zuzizi, kVectorChoosers),
    opponentRow(Fighter::Dovevov, kPantherChoosers),
    opponentRow(Fighter::Vod, kOwlChoosers),
}};

using clipkit::StateRow;
using engine::ClipRef;

// A block's row: its label, on the frame the table fixes for it (0: none), and the clip, if it
// has one, on all five frames.
StateRow blockRow(const Block& block, const char* clip, int frame = 0) {
  return {.first = {block.label, frame, clip != nullptr ? clip : ""}, .instance = block.instance};
}

ClipRef stageOf(ClipRef controller) {
  return controller.parent();
}
ClipRef cycleOf(ClipRef controller) {
  return controller.child(controllers::kDecisionCycleInstance);
}
void haltCycle(ClipRef self) {
  cycleOf(self).gotoAndStop(1);
}
void restAndPlayCycle(ClipRef self) {
  self.stop();
  cycleOf(self).play();
}

// The first frames the tables fix: the player's pre-round, layout and first action blocks, and
// the opponent's first block of each kind.
constexpr int kPreRoundFrame = 1;
constexpr int kStanceFrame = 6;
constexpr int kPauseFrame = 11;
constexpr int kFirstActionFrame = 16;

constexpr int kLoserFrame = 16;
constexpr int kWinnerFrame = 21;
constexpr int kCounteredFrame = 26;
constexpr int kFirstAttackFrame = 31;
constexpr int kFirstHitFrame = 51;
constexpr int kOwnSpecialFrame = 81;
constexpr int kFirstSpecialHitFrame = 86;
constexpr int kSpecialHitRestFrame = 4;

// The player's controller: pre-round (an empty script on frame 1), the two layout blocks, then
// the action blocks with the stage fighter's clips.
clipkit::StateTable playerTable(const PlayerControllerRow& row) {
  clipkit::StateTable table(row.className);
  const auto layout = [](ClipRef self) { zones::applyPlayerNeutralLayout(stageOf(self)); };
  table.row({.first = {"", kPreRoundFrame}, .setUp = [](ClipRef /*self*/) {}})
      .row({.first = {"Stance1", kStanceFrame}, .setUp = layout})
      .row({.first = {"gamePause", kPauseFrame}, .setUp = layout});
  int fixed = kFirstActionFrame;
  for (const Block& block : playerActionBlocks(row.fighter)) {
    table.row(blockRow(block, moves::playerBlockClass(row.fighter, block.label), fixed));
    fixed = 0;
  }
  return table;
}

// The opponent's controller, block by block.
clipkit::StateTable opponentTable(const OpponentControllerRow& row) {
  clipkit::StateTable table(row.className);
  const auto clipOf = [&row](const Block& block) {
    return moves::opponentBlockClass(row.opponent, block.label);
  };

  // Pre-round: the cycle waits in its own pre-round section.
  table.row({.first = {"", kPreRoundFrame},
             .setUp = [](ClipRef self) { cycleOf(self).gotoAndPlay("stopCharacter"); }});

  // Layout blocks: the neutral layout, and at the end the cycle plays on.
  const auto layout = [](ClipRef self) { zones::applyOpponentNeutralLayout(stageOf(self)); };
  table.row({.first = {"Stance1", kStanceFrame}, .setUp = layout, .last = restAndPlayCycle})
      .row({.first = {"gamePause", kPauseFrame}, .setUp = layout, .last = restAndPlayCycle});

  // Round-end blocks: the cycle's guard re-sends the label every five ticks.
  StateRow loser = blockRow(kRoundLoserBlock, clipOf(kRoundLoserBlock), kLoserFrame);
  loser.last = restAndPlayCycle;
  StateRow winner = blockRow(kRoundWinnerBlock, clipOf(kRoundWinnerBlock), kWinnerFrame);
  winner.last = restAndPlayCycle;
  table.row(std::move(loser)).row(std::move(winner));

  // Countered: the block sound and every probe back to ready.
  StateRow countered = blockRow(kCounteredBlock, cycle::kCounteredClass, kCounteredFrame);
  countered.setUp = [](ClipRef self) {
    shell::cue(self, "sfxBlock");
    zones::applyOpponentLayoutWithoutBlocks(stageOf(self));
  };
  table.row(std::move(countered));

  // Attack blocks only rest: a block that played the cycle would draw again mid-attack.
  int fixed = kFirstAttackFrame;
  for (const Block& block : kAttackBlocks) {
    table.row(blockRow(block, clipOf(block), fixed));
    fixed = 0;
  }

  // Hit blocks: the second halt of a landed hit, then the chooser's answer plays.
  fixed = kFirstHitFrame;
  for (std::size_t i = 0; i < kHitBlocks.size(); ++i) {
    StateRow hit = blockRow(kHitBlocks.at(i), row.hitChoosers.at(i), fixed);
    hit.setUp = haltCycle;
    table.row(std::move(hit));
    fixed = 0;
  }

  // Own special: close the zones; at the end empty the meter and restart the cycle.
  StateRow special = blockRow(kOwnSpecialBlock, clipOf(kOwnSpecialBlock), kOwnSpecialFrame);
  special.setUp = [](ClipRef self) { zones::applyOpponentClosing(stageOf(self)); };
  special.last = [](ClipRef self) {
    self.stop();
    panel::panelBar(stageOf(self), "SpecialBarAICtr").gotoAndStop(1);
    haltCycle(self);
  };
  table.row(std::move(special));

  // Special-hit blocks rest on their fourth frame; the fifth, reached only by a step from
  // outside, rests too, and may also play its sequence.
  fixed = kFirstSpecialHitFrame;
  for (const SpecialHitBlock& hitBlock : row.specialHits) {
    const Block block{hitBlock.label, kHitSpecialInstance};
    StateRow hit = blockRow(block, clipOf(block), fixed);
    hit.setUp = haltCycle;
    hit.scripts = {{kSpecialHitRestFrame, clipkit::rest}};
    if (hitBlock.fifthFramePlaysSequence) {
      hit.last = [](ClipRef self) {
        self.stop();
        self.child(kHitSpecialInstance).play();
      };
    }
    table.row(std::move(hit));
    fixed = 0;
  }
  return table;
}

}  // namespace

std::span<const PlayerControllerRow> playerControllers() {
  return kPlayerControllers;
}
std::span<const OpponentControllerRow> opponentControllers() {
  return kOpponentControllers;
}

clipkit::StateLayout playerControllerLayout(const PlayerControllerRow& row) {
  return playerTable(row).layOut();
}
clipkit::StateLayout opponentControllerLayout(const OpponentControllerRow& row) {
  return opponentTable(row).layOut();
}

engine::ClipClass makePlayerController(const PlayerControllerRow& row) {
  engine::ClassBuilder builder(row.className);
  playerTable(row).addTo(builder);
  return builder.build();
}

engine::ClipClass makeOpponentController(const OpponentControllerRow& row) {
  const clipkit::StateTable table = opponentTable(row);
  const int frames = table.layOut().frameCount();
  engine::ClassBuilder builder(row.className);
  builder.child(controllers::kDecisionCycleInstance, row.cycleClass, 1, frames);
  table.addTo(builder);
  for (const ExtraChild& extra : row.extras) {
    builder.child(extra.instance, extra.className, 1, frames, extra.x, extra.y);
  }
  return builder.build();
}

}  // namespace versus::controller

namespace versus::parts {

namespace {

// The opponent's hit-reaction choosers, each with the mix of its hit block. A block without a
// mix gets no chooser, which the registry's check reports as an unknown class.
void registerHitChoosers(engine::Registry& registry, const controller::OpponentControllerRow& row) {
  for (std::size_t i = 0; i < controller::kHitBlocks.size(); ++i) {
    const cycle::HitMix* mix = cycle::findHitMix(controller::kHitBlocks.at(i).label);
    if (mix != nullptr) {
      registry.add(cycle::makeHitChooser(row.hitChoosers.at(i), row.opponent, *mix));
    }
  }
}

}  // namespace

void registerControllers(engine::Registry& registry) {
  registry.addFamily(controller::playerControllers(), controller::makePlayerController);
  for (const controller::OpponentControllerRow& row : controller::opponentControllers()) {
    registry.add(controller::makeOpponentController(row));
    registerHitChoosers(registry, row);
  }
}

}  // namespace versus::parts
