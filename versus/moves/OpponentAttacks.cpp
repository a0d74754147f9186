#include "versus/moves/OpponentAttacks.h"

#include <algorithm>
#include <span>

#include "shell/Sounds.h"
#include "versus/engine/Zones.h"

namespace versus::moves {

namespace {

using engine::ClipRef;
namespace zones = versus::zones;

}  // namespace

const OpponentAttackKindInfo& opponentAttackKind(OpponentAttackKind kind) {
  return *std::find_if(kOpponentAttackKinds.begin(), kOpponentAttackKinds.end(),
                       [kind](const OpponentAttackKindInfo& info) { return info.kind == kind; });
}

// The sweep closes the opponent's own roundhouse hurt zone from D to R. A player's roundhouse
// probe that tests on the very tick of D or R meets the sweep's script in the same tick, and
// the engine runs a parent's child subtrees in placement order: the stage places its
// controllers before its zones, so the sweep (below `aiController`) moves the zone before
// `RHinteraction` tests. The probe therefore misses on the tick of D and lands on the tick of
// R: the zone is closed for exactly the ticks D to R-1.
engine::ClipClass opponentAttack(const OpponentAttackRow& row) {
  const OpponentAttackKindInfo& kind = opponentAttackKind(row.kind);
  const bool sweep = row.kind == OpponentAttackKind::KickSwip;
  engine::ClassBuilder clip(row.className);
  clip.frames(row.end);
  if (row.dodge != 0 && kind.dodgeCue) {
    clip.script(row.dodge, [sweep](ClipRef self) {
      shell::cue(self, "sfxDodge");
      if (sweep)
        clipkit::placeZoneX(kBlockClipToStage.of(self), "rounhHousehit", zones::kOpponentClosed);
    });
  }
  clip.script(row.strike, [kind, voice = row.strikeVoice](ClipRef self) {
    if (voice != nullptr) shell::cue(self, voice);
    const ClipRef stage = kBlockClipToStage.of(self);
    for (const char* block : kind.blockZones) {
      if (block != nullptr) clipkit::startZone(stage.child(block));
    }
    clipkit::startZone(stage.child(kind.probe));
    clipkit::placeZoneX(stage, kind.probe, zones::kPlayerHurtLine);
  });
  if (row.extraCue.frame != 0) {
    clip.script(row.extraCue.frame,
                [cue = row.extraCue.cue](ClipRef self) { shell::cue(self, cue); });
  }
  clip.script(row.reset, [probe = kind.probe, sweep](ClipRef self) {
    const ClipRef stage = kBlockClipToStage.of(self);
    clipkit::placeZoneX(stage, probe, zones::kOpponentProbeReady);
    if (sweep) clipkit::placeZoneX(stage, "rounhHousehit", zones::kOpponentHurtLine);
  });
  clip.script(row.end, [](ClipRef self) { clipkit::endMove(self, self.parent(), "Stance1"); });
  return clip.build();
}

void registerOpponentAttacks(engine::Registry& registry) {
  registry.addFamily(std::span<const OpponentAttackRow>(kOpponentAttacks), opponentAttack);
}

}  // namespace versus::moves
