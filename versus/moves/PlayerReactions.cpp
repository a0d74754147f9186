#include "versus/moves/PlayerReactions.h"

#include <algorithm>
#include <span>

#include "shell/Sounds.h"
#include "versus/engine/Zones.h"

namespace versus::moves {

namespace {

using engine::ClipRef;

}  // namespace

const PlayerReactionKindInfo& playerReactionKind(PlayerReactionKind kind) {
  return *std::find_if(kPlayerReactionKinds.begin(), kPlayerReactionKinds.end(),
                       [kind](const PlayerReactionKindInfo& info) { return info.kind == kind; });
}

// A damage step that knocks out sends the controller to "roundLoser" within the step, which
// removes the reaction: whatever it still had to do on that frame is then not done.
engine::ClipClass playerReaction(const PlayerReactionRow& row) {
  const PlayerReactionKindInfo& kind = playerReactionKind(row.kind);
  engine::ClassBuilder clip(row.className);
  clip.frames(kind.end);
  clip.script(2, [cue = kind.impactCue](ClipRef self) { shell::cue(self, cue); });
  clip.script(kind.meter, [early = row.earlySteps](ClipRef self) {
    const ClipRef stage = kBlockClipToStage.of(self);
    clipkit::stepBar(panel::panelBar(stage, "Player1Health"), early);
    clipkit::stepBar(panel::panelBar(stage, "SpecialBarAICtr"), 1);
    panel::setCover(stage, true);
  });
  const bool ownPainFrames = row.painFrames[0] != 0;
  for (int frame : ownPainFrames ? row.painFrames : std::array<int, 2>{kind.pain, 0}) {
    if (frame == 0) continue;
    clip.script(frame, [cue = row.painCue](ClipRef self) { shell::cue(self, cue); });
  }
  if (kind.layout != 0) {
    // The long reactions give the player's zones back before their end, so a block or dodge
    // that was held when the hit landed stops protecting three frames before "Stance1".
    clip.script(kind.layout,
                [](ClipRef self) { zones::applyPlayerNeutralLayout(kBlockClipToStage.of(self)); });
  }
  clip.script(kind.end, [late = row.lateSteps](ClipRef self) {
    const ClipRef stage = kBlockClipToStage.of(self);
    clipkit::stepBar(panel::panelBar(stage, "Player1Health"), late);
    panel::setCover(stage, false);
    clipkit::endMove(self, self.parent(), "Stance1");
  });
  return clip.build();
}

void registerPlayerReactions(engine::Registry& registry) {
  registry.addFamily(std::span<const PlayerReactionRow>(kPlayerReactions), playerReaction);
}

}  // namespace versus::moves
