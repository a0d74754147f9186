#include "versus/moves/RoundEnds.h"

#include <span>

#include "clipkit/StateBlock.h"
#include "shell/Sounds.h"

namespace versus::moves {

namespace {

using engine::ClipRef;

}  // namespace

// At a side's second round win the round marker stops the player's clip (near its frame 60),
// before it can start another intro, and relays the fight result instead.
engine::ClipClass roundEnd(const RoundEndRow& row) {
  engine::ClassBuilder clip(row.className);
  clip.frames(row.frames);
  if (row.banner != 0) {
    clip.script(kBannerFrame, [banner = row.banner](ClipRef self) {
      kBlockClipToStage.of(self).child("YouWinLose").gotoAndPlay(banner);
    });
  }
  if (row.voice.frame != 0) {
    clip.script(row.voice.frame, [cue = row.voice.cue](ClipRef self) { shell::cue(self, cue); });
  }
  if (row.nextRound != 0) {
    // The intro's next frame resets both controllers, which removes this clip.
    clip.script(row.nextRound,
                [](ClipRef self) { kBlockClipToStage.of(self).child("playRound").play(); });
  }
  // The pose holds on the last frame (the opponent's lost clip on its rest frame) rather than
  // wrapping into the banner and voice again.
  clip.script(row.rest != 0 ? row.rest : row.frames, clipkit::rest);
  return clip.build();
}

void registerRoundEnds(engine::Registry& registry) {
  registry.addFamily(std::span<const RoundEndRow>(kRoundEnds), roundEnd);
}

}  // namespace versus::moves
