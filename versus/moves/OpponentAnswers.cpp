#include "versus/moves/OpponentAnswers.h"

#include <span>

#include "shell/Sounds.h"
#include "versus/engine/Zones.h"

namespace versus::moves {

namespace {

using engine::ClipRef;
namespace zones = versus::zones;

// The opponent's zones an answer closes on its frame 2; the power and special probes keep
// their place.
void closeOpponentZones(ClipRef stage) {
  clipkit::placeZonesX(stage, zones::kOpponentHurtZones, zones::kOpponentClosed);
}

}  // namespace

// While an answer plays, the decision cycle stays halted (the landed hit halted it), so nothing
// of the opponent's own cuts a reaction short and a health step on frame E lands.
engine::ClipClass opponentReaction(const OpponentReactionSetRow& set, std::size_t column) {
  const ReactionCell& cell = set.cells.at(column);
  const OpponentReactionKindInfo& kind = kOpponentReactionKinds.at(column);
  engine::ClassBuilder clip(cell.className);
  clip.frames(kind.end);
  clip.script(2, [impact = kind.impactCue, early = cell.earlySteps](ClipRef self) {
    const ClipRef stage = kAnswerToStage.of(self);
    shell::cue(self, impact);
    clipkit::stepBar(panel::panelBar(stage, "AIHealth"), early);
    clipkit::stepBar(panel::panelBar(stage, "SpecialBarP1Ctr"), 1);
    closeOpponentZones(stage);
    clipkit::placeZonesX(stage, zones::kOpponentStrikeProbes, zones::kOpponentClosed);
  });
  for (int frame : cell.painFrames) {
    if (frame == 0) continue;
    clip.script(frame, [cue = set.painCue](ClipRef self) { shell::cue(self, cue); });
  }
  clip.script(kind.end, [late = cell.lateSteps](ClipRef self) {
    self.stop();
    clipkit::stepBar(panel::panelBar(kAnswerToStage.of(self), "AIHealth"), late);
    kAnswerToController.of(self).gotoAndPlay("Stance1");
  });
  return clip.build();
}

// A defence's zones test from its frame 3 against the player's probe, which still stands on the
// opponent's hurt line where its strike left it.
engine::ClipClass opponentDefence(const OpponentDefenceRow& row) {
  engine::ClassBuilder clip(row.className);
  clip.frames(row.end);
  clip.script(2, [row](ClipRef self) {
    const ClipRef stage = kAnswerToStage.of(self);
    if (row.dodgeCue) shell::cue(self, "sfxDodge");
    if (row.counter) {
      clipkit::startZone(stage.child("CounterAIHitAttack"));
      clipkit::placeZoneX(stage, "CounterAIHitAttack", zones::kOpponentHurtLine);
    }
    closeOpponentZones(stage);
    for (std::size_t i = 0; i < zones::kOpponentBlockZones.size(); ++i) {
      if (!row.blockZones.at(i)) continue;
      clipkit::placeZoneX(stage, zones::kOpponentBlockZones.at(i), zones::kOpponentHurtLine);
      clipkit::startZone(stage.child(zones::kOpponentBlockZones.at(i)));
    }
  });
  if (row.counter) {
    clip.script(kCounterDefenceReopenFrame, [](ClipRef self) {
      const ClipRef stage = kAnswerToStage.of(self);
      kAnswerToController.of(self).child("AIRandomAttack").gotoAndPlay(1);
      clipkit::placeZoneX(stage, "CounterAIHitAttack", zones::kOpponentCounterParked);
      clipkit::placeZonesX(stage, zones::kOpponentHurtZones, zones::kOpponentHurtLine);
    });
  }
  clip.script(row.end, [](ClipRef self) {
    clipkit::endMove(self, kAnswerToController.of(self), "Stance1");
  });
  return clip.build();
}

void registerOpponentAnswers(engine::Registry& registry) {
  for (const OpponentReactionSetRow& set : kOpponentReactionSets) {
    for (std::size_t column = 0; column < kOpponentReactionKinds.size(); ++column) {
      registry.add(opponentReaction(set, column));
    }
  }
  registry.addFamily(std::span<const OpponentDefenceRow>(kOpponentDefences), opponentDefence);
}

}  // namespace versus::moves
