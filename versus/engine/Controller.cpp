#include "versus/engine/Controller.h"

#include "engine/Runtime.h"
#include "shell/Sounds.h"
#include "versus/engine/ControllerParts.h"
#include "versus/engine/DecisionCycle.h"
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

// One controller per stage fighter. Only Dodara's class name is fixed; the others' follow it.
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
// One special-hit block per player special, by special slot.
constexpr std::array<Block, 5> kSpecialHitBlocks{{
    {"SPBraxAttack1", kHitSpecialInstance},
    {"SPBraxAttack2", kHitSpecialInstance},
    {"SPBraxAttack3", kHitSpecialInstance},
    {"SPBraxAttack4", kHitSpecialInstance},
    {"SPBraxAttack5", kHitSpecialInstance},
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
          110,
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

int blockEnd(int first) {
  return first + kBlockLength - 1;
}

// The block's label on its first frame and its clip, if it has one, on all five frames.
void addBlock(engine::ClassBuilder& builder, int first, const Block& block, const char* clip) {
  builder.label(block.label, first);
  if (clip != nullptr) builder.child(block.instance, clip, first, blockEnd(first));
}

// A block of the player's controller, with the stage fighter's clip.
void addPlayerBlock(engine::ClassBuilder& builder, int first, const Block& block, Fighter fighter) {
  addBlock(builder, first, block, moves::playerBlockClass(fighter, block.label));
}

// A block of the opponent's controller that shows the opponent's own move clip.
void addOpponentBlock(engine::ClassBuilder& builder, int first, const Block& block,
                      Fighter opponent) {
  addBlock(builder, first, block, moves::opponentBlockClass(opponent, block.label));
}

void rest(engine::ClipRef self) {
  self.stop();
}

engine::ClipRef stageOf(engine::ClipRef controller) {
  return controller.parent();
}
engine::ClipRef cycleOf(engine::ClipRef controller) {
  return controller.child(controllers::kDecisionCycleInstance);
}
void haltCycle(engine::ClipRef self) {
  cycleOf(self).gotoAndStop(1);
}
void restAndPlayCycle(engine::ClipRef self) {
  self.stop();
  cycleOf(self).play();
}

constexpr int kStanceBlock = 6;
constexpr int kPauseBlock = 11;
constexpr int kFirstActionBlock = 16;

}  // namespace

std::span<const PlayerControllerRow> playerControllers() {
  return kPlayerControllers;
}
std::span<const OpponentControllerRow> opponentControllers() {
  return kOpponentControllers;
}

engine::ClipClass makePlayerController(const PlayerControllerRow& row) {
  engine::ClassBuilder builder(row.className);
  builder.frames(kPlayerFrames).script(1, [](engine::ClipRef /*self*/) {}).script(5, rest);
  const auto layout = [](engine::ClipRef self) { zones::applyPlayerNeutralLayout(stageOf(self)); };
  builder.label("Stance1", kStanceBlock).script(kStanceBlock, layout);
  builder.label("gamePause", kPauseBlock).script(kPauseBlock, layout);
  builder.script(blockEnd(kStanceBlock), rest).script(blockEnd(kPauseBlock), rest);
  int first = kFirstActionBlock;
  for (const Block& block : playerActionBlocks(row.fighter)) {
    addPlayerBlock(builder, first, block, row.fighter);
    builder.script(blockEnd(first), rest);
    first += kBlockLength;
  }
  return builder.build();
}

engine::ClipClass makeOpponentController(const OpponentControllerRow& row) {
  engine::ClassBuilder builder(row.className);
  builder.frames(row.frameCount)
      .child(controllers::kDecisionCycleInstance, row.cycleClass, 1, row.frameCount);

  // Pre-round: the cycle waits in its own pre-round section.
  builder.script(1, [](engine::ClipRef self) { cycleOf(self).gotoAndPlay("stopCharacter"); })
      .script(5, rest);

  // Layout blocks: the neutral layout, and at the end the cycle plays on.
  const auto layout = [](engine::ClipRef self) {
    zones::applyOpponentNeutralLayout(stageOf(self));
  };
  builder.label("Stance1", kStanceBlock).script(kStanceBlock, layout);
  builder.label("gamePause", kPauseBlock).script(kPauseBlock, layout);
  builder.script(blockEnd(kStanceBlock), restAndPlayCycle)
      .script(blockEnd(kPauseBlock), restAndPlayCycle);

  // Round-end blocks: the cycle's guard re-sends the label every five ticks.
  constexpr int kLoserFirst = 16;
  constexpr int kWinnerFirst = 21;
  addOpponentBlock(builder, kLoserFirst, kRoundLoserBlock, row.opponent);
  addOpponentBlock(builder, kWinnerFirst, kRoundWinnerBlock, row.opponent);
  builder.script(blockEnd(kLoserFirst), restAndPlayCycle)
      .script(blockEnd(kWinnerFirst), restAndPlayCycle);

  // Countered: the block sound and every probe back to ready.
  constexpr int kCounteredFirst = 26;
  addBlock(builder, kCounteredFirst, kCounteredBlock, cycle::kCounteredClass);
  builder
      .script(kCounteredFirst,
              [](engine::ClipRef self) {
                shell::cue(self, "sfxBlock");
                zones::applyOpponentLayoutWithoutBlocks(stageOf(self));
              })
      .script(blockEnd(kCounteredFirst), rest);

  // Attack blocks only rest: a block that played the cycle would draw again mid-attack.
  int first = 31;
  for (const Block& block : kAttackBlocks) {
    addOpponentBlock(builder, first, block, row.opponent);
    builder.script(blockEnd(first), rest);
    first += kBlockLength;
  }

  // Hit blocks: the second halt of a landed hit, then the chooser's answer plays.
  for (std::size_t i = 0; i < kHitBlocks.size(); ++i) {
    addBlock(builder, first, kHitBlocks.at(i), row.hitChoosers.at(i));
    builder.script(first, haltCycle).script(blockEnd(first), rest);
    first += kBlockLength;
  }

  // Own special: close the zones; at the end empty the meter and restart the cycle.
  addOpponentBlock(builder, first, kOwnSpecialBlock, row.opponent);
  builder.script(first, [](engine::ClipRef self) { zones::applyOpponentClosing(stageOf(self)); })
      .script(blockEnd(first), [](engine::ClipRef self) {
        self.stop();
        stageOf(self).at("gamrButtons.healthBarFull.SpecialBarAICtr").gotoAndStop(1);
        haltCycle(self);
      });
  first += kBlockLength;

  // Special-hit blocks rest on their fourth frame; the fifth, reached only by a step from
  // outside, rests too, and the second block's fifth also plays its sequence.
  for (std::size_t i = 0; i < row.specialHits.size(); ++i) {
    addOpponentBlock(builder, first, row.specialHits[i], row.opponent);
    builder.script(first, haltCycle).script(first + 3, rest);
    if (i == 1) {
      builder.script(blockEnd(first), [](engine::ClipRef self) {
        self.stop();
        self.child(kHitSpecialInstance).play();
      });
    } else {
      builder.script(blockEnd(first), rest);
    }
    first += kBlockLength;
  }

  for (const ExtraChild& extra : row.extras) {
    builder.child(extra.instance, extra.className, 1, row.frameCount, extra.x, extra.y);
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
