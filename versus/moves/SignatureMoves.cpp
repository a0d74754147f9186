/*
 * Turns the rows of the special-move table into timed clips, each standing on a block of its
 * side's controller. A clip plays its cues, holds its probe on the other side's hurt line during
 * the strike frames, and then follows either the row's hit path or the stretch from "missedSP" to
 * its end. The scripts share no variables: they act on zones, controllers and the cover, all
 * reached through the stage.
 */
#include "versus/moves/SignatureMoves.h"

#include <array>
#include <span>

#include "shell/Sounds.h"
#include "versus/engine/Zones.h"

namespace versus::moves {

namespace {

using engine::ClipRef;
namespace zones = versus::zones;

// The clip's parent is its controller and the controller's parent is the stage, hence two levels.
ClipRef stageOf(ClipRef self) {
  return self.up(2);
}

constexpr std::array<const char*, 3> kClosedByPlayerSpecial{"HighHitAttack", "MidHitAttack",
                                                            "LowHitAttack"};

// `side` is the attacker's, so a Player special yields the opponent's controller.
const char* victimController(Side side) {
  return side == Side::Player ? "aiController" : "Player1Controller";
}

void strikeFrames(engine::ClassBuilder& clip, const SpecialMoveRow& row) {
  const bool player = row.side == Side::Player;
  for (int frame = row.firstStrike; frame <= row.lastStrike; ++frame) {
    clip.script(frame, [probe = row.probe, player](ClipRef self) {
      const ClipRef stage = stageOf(self);
      if (!player) zones::start(stage.child("BlockSpecialHitAttack"));
      zones::start(stage.child(probe));
      zones::place(stage, probe, player ? zones::kOpponentHurtLine : zones::kPlayerHurtLine);
    });
  }
  if (player) {
    // Counted from the last strike frame. The opponent's probe gets no such step here.
    clip.script(row.lastStrike + kSpecialProbeBackAfter, [probe = row.probe](ClipRef self) {
      zones::place(stageOf(self), probe, zones::kPlayerProbeReady);
    });
  }
}

engine::Script hitPathStep(SpecialStep step, Side side) {
  switch (step) {
    case SpecialStep::Rest:
      // Holds the clip on its wait frame. The release comes from outside: a pausing special hit
      // sends the attacker's controller to "Stance1" on the frame after its pause, which removes
      // this clip.
      return [](ClipRef self) { self.stop(); };
    case SpecialStep::HideCover:
      return [](ClipRef self) { kit::setCover(stageOf(self), false); };
    case SpecialStep::StepOpponentController:
      return [](ClipRef self) { stageOf(self).child("aiController").nextFrame(); };
    case SpecialStep::PantherMov:
      // Dropped when the victim's controller shows no sequence at that moment.
      return [victim = victimController(side)](ClipRef self) {
        stageOf(self).child(victim).child("HitSpecial").gotoAndStop("pantherMov");
      };
    case SpecialStep::End:
      break;
  }
  // Serves End, and would also end the move for a value that no case names.
  return [](ClipRef self) { kit::endMove(self, self.parent()); };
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
      const ClipRef stage = stageOf(self);
      kit::placeAll(stage, kClosedByPlayerSpecial, zones::kPlayerClosed);
      kit::setCover(stage, true);
    });
  }
  strikeFrames(clip, row);
  for (const SpecialTimedStep& step : row.hitPath) {
    if (step.frame != 0) clip.script(step.frame, hitPathStep(step.step, row.side));
  }
  clip.label("missedSP", row.missedSp);
  if (player) {
    // Takes down the cover raised on `row.cover`. A hit path that ends before this frame needs a
    // HideCover step of its own.
    clip.script(row.tail, [](ClipRef self) { kit::setCover(stageOf(self), false); });
  } else {
    clip.script(row.tail,
                [](ClipRef self) { self.parent().child("AIRandomAttack").gotoAndPlay(1); });
  }
  clip.script(row.end, [](ClipRef self) { kit::endMove(self, self.parent()); });
  return clip.build();
}

void registerSpecialMoves(engine::Registry& registry) {
  registry.addFamily(std::span<const SpecialMoveRow>(kSpecialMoves), specialMove);
}

}  // namespace versus::moves
