#include "versus/moves/PlayerActions.h"

#include <algorithm>
#include <array>
#include <span>

#include "clipkit/StateBlock.h"
#include "shell/Sounds.h"
#include "versus/engine/Zones.h"

namespace versus::moves {

namespace {

using engine::ClipRef;
namespace zones = versus::zones;

void coverFrame(engine::ClassBuilder& clip, int frame, bool shown) {
  if (frame == 0) return;
  clip.script(frame, [shown](ClipRef self) { panel::setCover(kBlockClipToStage.of(self), shown); });
}

void endFrame(engine::ClassBuilder& clip, int frame) {
  clip.script(frame, [](ClipRef self) { clipkit::endMove(self, self.parent(), "Stance1"); });
}

// A strike: the kind's probe goes onto the opponent's hurt line and is started, and stays there
// until the next neutral layout, so a defence drawn after the hit still finds it.
void strikeFrames(engine::ClassBuilder& clip, const PlayerActionRow& row) {
  const char* probe = playerActionKind(row.kind).probe;
  const bool swipe = row.kind == PlayerActionKind::KickSwipe;
  if (row.dodge != 0) {
    clip.script(row.dodge, [swipe](ClipRef self) {
      shell::cue(self, "sfxDodge");
      // High attacks pass over a swipe kick until the next neutral layout.
      if (swipe)
        clipkit::placeZoneX(kBlockClipToStage.of(self), "HighHitAttack", zones::kPlayerClosed);
    });
  }
  clip.script(row.strike, [probe, voice = row.strikeVoice](ClipRef self) {
    if (voice != nullptr) shell::cue(self, voice);
    const ClipRef stage = kBlockClipToStage.of(self);
    clipkit::startZone(stage.child(probe));
    clipkit::placeZoneX(stage, probe, zones::kOpponentHurtLine);
  });
}

constexpr std::array<const char*, 6> kBackBlockClosed{
    "HighHitAttack", "MidHitAttack",  "PowerHitAttack",
    "P1Specialhit1", "P1Specialhit2", "P1Specialhit3",
};
constexpr std::array<const char*, 4> kBackBlockLive{"BlockHighHitAttack", "BlockMidHitAttack",
                                                    "BlockPowerHitAttack", "BlockSpecialHitAttack"};
constexpr std::array<const char*, 2> kLowBlockClosed{"HighHitAttack", "LowHitAttack"};
constexpr std::array<const char*, 1> kLowBlockLive{"BlockLowHitAttack"};
constexpr std::array<const char*, 2> kJumpClosed{"LowHitAttack", "PowerHitAttack"};

// A held block never covers the buttons: any command replaces it at once. It rests on H while
// the button is held; the release sends it to "playCharacter" on H+1, from where it runs out.
void heldBlockFrames(engine::ClassBuilder& clip, const PlayerActionRow& row) {
  const bool back = row.kind == PlayerActionKind::BlockBack;
  clip.script(kActionSetUpFrame, [back](ClipRef self) {
    const ClipRef stage = kBlockClipToStage.of(self);
    if (back) {
      clipkit::placeZonesX(stage, kBackBlockClosed, zones::kPlayerClosed);
      clipkit::placeZonesX(stage, kBackBlockLive, zones::kPlayerHurtLine);
    } else {
      clipkit::placeZonesX(stage, kLowBlockClosed, zones::kPlayerClosed);
      clipkit::placeZonesX(stage, kLowBlockLive, zones::kPlayerHurtLine);
    }
  });
  clip.script(row.hold, clipkit::rest);
  clip.label("playCharacter", row.hold + 1);
  clip.script(row.hold + 1, clipkit::playOn);
}

void jumpFrames(engine::ClassBuilder& clip) {
  clip.script(kActionSetUpFrame, [](ClipRef self) {
    shell::cue(self, "sfxDodge");
    clipkit::placeZonesX(kBlockClipToStage.of(self), kJumpClosed, zones::kPlayerClosed);
  });
}

// The counter stance closes every hurt zone while its counter zone tests (frames 3 to 10), and
// takes the probes off the line so that an earlier strike's probe is out of the opponent's reach.
void counterStanceFrames(engine::ClassBuilder& clip) {
  clip.script(kActionSetUpFrame, [](ClipRef self) {
    const ClipRef stage = kBlockClipToStage.of(self);
    clipkit::startZone(stage.child("CounterHitAttack"));
    clipkit::placeZoneX(stage, "CounterHitAttack", zones::kPlayerHurtLine);
    clipkit::placeZonesX(stage, zones::kPlayerHurtZones, zones::kPlayerClosed);
    clipkit::placeZonesX(stage, zones::kPlayerProbes, zones::kPlayerClosed);
  });
  clip.script(kCounterReopenFrame, [](ClipRef self) {
    const ClipRef stage = kBlockClipToStage.of(self);
    clipkit::placeZoneX(stage, "CounterHitAttack", zones::kPlayerCounterParked);
    clipkit::placeZonesX(stage, zones::kPlayerHurtZones, zones::kPlayerHurtLine);
  });
}

}  // namespace

const PlayerActionKindInfo& playerActionKind(PlayerActionKind kind) {
  return *std::find_if(kPlayerActionKinds.begin(), kPlayerActionKinds.end(),
                       [kind](const PlayerActionKindInfo& info) { return info.kind == kind; });
}

engine::ClipClass playerAction(const PlayerActionRow& row) {
  engine::ClassBuilder clip(row.className);
  clip.frames(row.end);
  // Scripts of one frame run in the order added: cover, the kind's work, cues, uncover, end.
  coverFrame(clip, row.cover, true);
  switch (row.kind) {
    case PlayerActionKind::PowerPunch:
    case PlayerActionKind::Uppercut:
    case PlayerActionKind::KickRoundHouse:
    case PlayerActionKind::KickSwipe:
      strikeFrames(clip, row);
      break;
    case PlayerActionKind::BlockBack:
    case PlayerActionKind::BlockLow:
      heldBlockFrames(clip, row);
      break;
    case PlayerActionKind::BlockJump:
      jumpFrames(clip);
      break;
    case PlayerActionKind::CounterAttack:
      counterStanceFrames(clip);
      break;
    case PlayerActionKind::CounterMiss:
      // The stun moves no zone: the countered probe stays where it is until "Stance1".
      break;
  }
  if (row.extraCue.frame != 0) {
    clip.script(row.extraCue.frame,
                [cue = row.extraCue.cue](ClipRef self) { shell::cue(self, cue); });
  }
  coverFrame(clip, row.uncover, false);
  endFrame(clip, row.end);
  return clip.build();
}

void registerPlayerActions(engine::Registry& registry) {
  registry.addFamily(std::span<const PlayerActionRow>(kPlayerActions), playerAction);
}

}  // namespace versus::moves
