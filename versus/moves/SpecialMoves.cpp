/*
 * Builds the attacking half of a special exchange; the victim's special-hit sequence is the other
 * half. `specialMove` lays all scripts on their frames at build time. In play, a player's clip
 * closes some of the player's zones and raises the cover, either side's clip strikes through its
 * probe, and the hit path may then wait for the victim's sequence to send the controller away. A
 * clip that reaches its last frame sends the controller to "Stance1" itself.
 */
#include "versus/moves/SpecialMoves.h"

#include <array>
#include <span>

#include "clipkit/StateBlock.h"
#include "shell/Sounds.h"
#include "versus/engine/Zones.h"

namespace versus::moves {

namespace {

using engine::ClipRef;
namespace zones = versus::zones;

// A shorter list than the one a special hit closes on the player: the power, special and block
// zones stay where they are.
constexpr std::array<const char*, 3> kClosedByPlayerSpecial{"HighHitAttack", "MidHitAttack",
                                                            "LowHitAttack"};

const char* victimController(Side side) {
  return side == Side::Player ? "aiController" : "Player1Controller";
}

void strikeFrames(engine::ClassBuilder& clip, const SpecialMoveRow& row) {
  const bool player = row.side == Side::Player;
  // Both bounds are inclusive: strikes from 20 to 22 would give three scripts, each starting and
  // placing the probe anew.
  for (int frame = row.firstStrike; frame <= row.lastStrike; ++frame) {
    clip.script(frame, [probe = row.probe, player](ClipRef self) {
      const ClipRef stage = kBlockClipToStage.of(self);
      // This zone belongs to the player's set, so it is started just when the player is the
      // target.
      if (!player) clipkit::startZone(stage.child("BlockSpecialHitAttack"));
      clipkit::startZone(stage.child(probe));
      clipkit::placeZoneX(stage, probe, player ? zones::kOpponentHurtLine : zones::kPlayerHurtLine);
    });
  }
  if (player) {
    clip.script(row.lastStrike + kSpecialProbeBackAfter, [probe = row.probe](ClipRef self) {
      clipkit::placeZoneX(kBlockClipToStage.of(self), probe, zones::kPlayerProbeReady);
    });
  }
}

engine::Script hitPathStep(SpecialStep step, Side side) {
  switch (step) {
    case SpecialStep::Rest:
      return clipkit::rest;
    case SpecialStep::HideCover:
      return [](ClipRef self) { panel::setCover(kBlockClipToStage.of(self), false); };
    case SpecialStep::StepOpponentController:
      // Steps `aiController` whatever `side` is, whereas PantherMov picks the victim's controller.
      return [](ClipRef self) { kBlockClipToStage.of(self).child("aiController").nextFrame(); };
    case SpecialStep::PantherMov:
      // Dropped when the victim's controller shows no sequence at that moment.
      return [victim = victimController(side)](ClipRef self) {
        // In the special-4 sequences this label stands on the pause frame, 43, so the victim's
        // clip is held there.
        kBlockClipToStage.of(self).child(victim).child("HitSpecial").gotoAndStop("pantherMov");
      };
    case SpecialStep::End:
      break;
  }
  return [](ClipRef self) { clipkit::endMove(self, self.parent(), "Stance1"); };
}

}  // namespace

// A special that leaves its controller's block (the release of the victim's sequence, the pause,
// a hit, the wait option) is removed at once and leaves its zones and the cover as they stand.
engine::ClipClass specialMove(const SpecialMoveRow& row) {
  const bool player = row.side == Side::Player;
  engine::ClassBuilder clip(row.className);
  clip.frames(row.end);
  for (const TimedCue& cue : row.cues) {
    if (cue.frame == 0) continue;
    clip.script(cue.frame, [label = cue.cue](ClipRef self) { shell::cue(self, label); });
  }
  if (player) {
    clip.script(row.cover, [](ClipRef self) {
      const ClipRef stage = kBlockClipToStage.of(self);
      clipkit::placeZonesX(stage, kClosedByPlayerSpecial, zones::kPlayerClosed);
      panel::setCover(stage, true);
    });
  }
  strikeFrames(clip, row);
  for (const SpecialTimedStep& step : row.hitPath) {
    // Frame 0 marks an unused slot, so rows may have hit paths of different lengths.
    if (step.frame != 0) clip.script(step.frame, hitPathStep(step.step, row.side));
  }
  // The label does not stop playback: a hit path placed before it must rest or end first, or the
  // clip runs on into the missed stretch.
  clip.label("missedSP", row.missedSp);
  if (player) {
    clip.script(row.tail, [](ClipRef self) { panel::setCover(kBlockClipToStage.of(self), false); });
  } else {
    // Restarts the opponent's attack cycle, which the player's special-1 hit sequence stops.
    clip.script(row.tail,
                [](ClipRef self) { self.parent().child("AIRandomAttack").gotoAndPlay(1); });
  }
  clip.script(row.end, [](ClipRef self) { clipkit::endMove(self, self.parent(), "Stance1"); });
  return clip.build();
}

void registerSpecialMoves(engine::Registry& registry) {
  registry.addFamily(std::span<const SpecialMoveRow>(kSpecialMoves), specialMove);
}

}  // namespace versus::moves
