#include "versus/engine/Controller.h"

#include "engine/Runtime.h"
#include "shell/Sounds.h"
#include "versus/engine/ControllerParts.h"
#include "versus/engine/DecisionCycle.h"
#include "versus/engine/Zones.h"

namespace versus::controller {

namespace {

using controllers::kHeldBlockInstance;
using controllers::kHitChooserInstance;
using controllers::kHitSpecialInstance;
using controllers::kMoveInstance;
using controllers::kRoundControlInstance;
using controllers::kSpecialMoveInstance;

// The Dodara member rows of the player's side, shown on every stage until the stage's own
// fighter's clips land; only the special label is the stage fighter's. The player-side
// special-hit sequences not built yet leave their blocks showing the stance.
constexpr std::array<BlockClip, 23> dodaraPlayerBlocks(const char* specialLabel) {
  return {{
      {"Punchs", kMoveInstance, "_1Dodara3Uppercut_594"},
      {"PowerHit", kMoveInstance, "_1Dodara1PowerPunch_597"},
      {"KichroundH", kMoveInstance, "_1DodaraKickRoundHouse_595"},
      {"kickSwipe", kMoveInstance, "_1DodarakickSwipe_596"},
      {"Jump", kMoveInstance, "_1DodaraBlockJump_591"},
      {"LowBlock", kHeldBlockInstance, "_1DodaraBlockLow_593"},
      {"BackBlock", kHeldBlockInstance, "_1DodaraBlockBack_592"},
      {"CounterAtk", kMoveInstance, "_1DodaraCounterAttack_589"},
      {specialLabel, kSpecialMoveInstance, "_3RuvaveSpecial1_604"},
      {"MissCounterAtk", kMoveInstance, "_1DodaraCounterMiss_590"},
      {"P1AttackHigh", kMoveInstance, "_1DodaraP1AttackHigh_601"},
      {"P1AttackMid", kMoveInstance, "_1DodaraP1AttackMid_599"},
      {"P1AttackLow", kMoveInstance, "_1DodaraP1AttackLow_598"},
      {"P1AttackHardHit", kMoveInstance, "_1DodaraP1AttackHardHit_600"},
      {"P1AttackPower", kMoveInstance, "_1DodaraStancePower_602"},
      {"PlayerSPHit1", kHitSpecialInstance, nullptr},  // DodaraSPhit1_605
      {"PlayerSPHit2", kHitSpecialInstance, nullptr},  // DodaraHitSPVector2_606
      {"PlayerSPHit3", kHitSpecialInstance, "_1OwlHitSPRuvave2_579"},
      {"PlayerSPHit4", kHitSpecialInstance, nullptr},  // DodaraHitSPPanther2_608
      {"PlayerSPHit5", kHitSpecialInstance, nullptr},  // _1OwlHitSPOwl2_581
      // No sender names a face-kick label; this is the one label no other clip serves.
      {"SPHitAttackAI1", kMoveInstance, "_1DodaraStanceFaceKick_603"},
      {"roundWinner", kRoundControlInstance, "DodaraWins_587"},
      {"roundLoser", kRoundControlInstance, "DodaraLoses_588"},
  }};
}

// One controller per stage fighter. Only Dodara's class name is fixed; the others' follow it.
constexpr std::array<PlayerControllerRow, 5> kPlayerControllers{{
    {"_1DodaraController_585", Fighter::Dodara, dodaraPlayerBlocks("SPAttack3")},
    {"_1VezazaController", Fighter::Brax, dodaraPlayerBlocks("SPAttack1")},
    {"_1VectorController", Fighter::Zuzizi, dodaraPlayerBlocks("SPAttack2")},
    {"_1PantherController", Fighter::Dovevov, dodaraPlayerBlocks("SPAttack4")},
    {"_1OwlController", Fighter::Vod, dodaraPlayerBlocks("SPAttack5")},
}};

// The opponent-side special-hit sequences of the Dodara opponent, one block per player special.
constexpr std::array<BlockClip, 5> kDodaraSpecialHits{{
    {"SPBraxAttack1", kHitSpecialInstance, nullptr},  // _1OwlHitSPPOut_346
    {"SPBraxAttack2", kHitSpecialInstance, nullptr},  // _1OwlHitSPVector_347
    {"SPBraxAttack3", kHitSpecialInstance, "_1OwlHitSPRuvave_349"},
    {"SPBraxAttack4", kHitSpecialInstance, nullptr},  // DodaraHitSPPanther_422
    {"SPBraxAttack5", kHitSpecialInstance, nullptr},  // _1OwlHitSPOwl_352
}};

constexpr std::array<OpponentControllerRow, 1> kOpponentControllers{{
    {controllers::kDodaraOpponentControllerClass,
     110,
     controllers::kDecisionCycleClass,
     {"roundLoser", kMoveInstance, "_2DodaraRoundLose_395"},
     {"roundWinner", kMoveInstance, nullptr},
     {"MissCounterAtk", kMoveInstance, cycle::kCounteredClass},
     {{
         {"HightAttack", kMoveInstance, "_2DodaraStanceRoundHouse_399"},
         {"MidAttack", kMoveInstance, "_2DodaraStanceJab_397"},
         {"LowAttack", kMoveInstance, "_2DodaraStanceKickSwip_398"},
         {"PowerAttack", kMoveInstance, "_2DodaraPowerHit_400"},
     }},
     {{
         {"HitKicksRoundH", kHitChooserInstance, "_2DodaraRandomRoundH"},
         {"HitKicksSwipe", kHitChooserInstance, "_2DodaraRandomSwipe"},
         {"HitPunchJab", kHitChooserInstance, "_2DodaraRandomJab"},
         {"HitPunchBody", kHitChooserInstance, "_2DodaraRandomBody"},
         {"HitPower", kHitChooserInstance, "_2DodaraRandomPower"},
         {"HitKicksBkSweep", kHitChooserInstance, "_2DodaraRandomBKSweep_401"},
     }},
     {"AISpecialAttack", kSpecialMoveInstance, "_3RuvaveSpecial2_417"},
     kDodaraSpecialHits,
     {}},
}};

int blockEnd(int first) {
  return first + kBlockLength - 1;
}

// The block's label on its first frame and its clip on all five frames.
void addBlock(engine::ClassBuilder& builder, int first, const BlockClip& block) {
  builder.label(block.label, first);
  if (block.className != nullptr) {
    builder.child(block.instance, block.className, first, blockEnd(first));
  }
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
  for (const BlockClip& block : row.blocks) {
    addBlock(builder, first, block);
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
  constexpr int kLoserBlock = 16;
  constexpr int kWinnerBlock = 21;
  addBlock(builder, kLoserBlock, row.roundLoser);
  addBlock(builder, kWinnerBlock, row.roundWinner);
  builder.script(blockEnd(kLoserBlock), restAndPlayCycle)
      .script(blockEnd(kWinnerBlock), restAndPlayCycle);

  // Countered: the block sound and every probe back to ready.
  constexpr int kCounteredBlock = 26;
  addBlock(builder, kCounteredBlock, row.countered);
  builder
      .script(kCounteredBlock,
              [](engine::ClipRef self) {
                shell::cue(self, "sfxBlock");
                zones::applyOpponentLayoutWithoutBlocks(stageOf(self));
              })
      .script(blockEnd(kCounteredBlock), rest);

  // Attack blocks only rest: a block that played the cycle would draw again mid-attack.
  int first = 31;
  for (const BlockClip& block : row.attacks) {
    addBlock(builder, first, block);
    builder.script(blockEnd(first), rest);
    first += kBlockLength;
  }

  // Hit blocks: the second halt of a landed hit, then the chooser's answer plays.
  for (const BlockClip& block : row.hitBlocks) {
    addBlock(builder, first, block);
    builder.script(first, haltCycle).script(blockEnd(first), rest);
    first += kBlockLength;
  }

  // Own special: close the zones; at the end empty the meter and restart the cycle.
  addBlock(builder, first, row.ownSpecial);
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
    addBlock(builder, first, row.specialHits[i]);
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

void registerControllers(engine::Registry& registry) {
  registry.addFamily(controller::playerControllers(), controller::makePlayerController);
  registry.addFamily(controller::opponentControllers(), controller::makeOpponentController);
}

}  // namespace versus::parts
