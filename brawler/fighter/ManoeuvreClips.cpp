// The manoeuvre clips: dash, short dash, jump, jump attack, fly kick, counter, armour and the
// dormant hides, each in a right and a left twin, as one template over the member table of
// brawler/fighter/MoveTables.h.
#include "brawler/fighter/MotionControllers.h"
#include "brawler/fighter/MoveClips.h"
#include "brawler/fighter/MoveTables.h"
#include "shell/Sounds.h"

namespace brawler::fighter {

namespace {

using engine::ClassBuilder;

const char* runLabel(Facing own) {
  return pick(own, "RunRight1", "RunLeft1");
}

// The run of the side while its run button is held: `RightLeftJump` 1 right, 2 left.
const char* runOrStance(ClipRef self, Facing own) {
  const bool running = held(self, kRightLeftJump).equals(own == Facing::Right ? 1 : 2);
  return running ? runLabel(own) : stanceLabel(own);
}

// A dash cut short (removed before its last frame) hides the shield at its removal, before the
// next state's set-up runs, unless the pause has shown it for its menu. The dash's own last
// frame hides it first, so the hide at its removal then changes nothing.
void hideShieldWhenCutShort(ClipRef dash) {
  dash.onRemove([root = engine::ClipHandle(dash.root())] {
    const ClipRef from = root.get();
    if (from && !pauseOpen(from)) shield(from).setVisible(false);
  });
}

void addEnding(ClassBuilder& clip, const ManoeuvreRow& row, Facing own, int last) {
  clip.script(last, [&row, own](ClipRef self) {
    self.stop();
    if (row.hidesShield) shield(self).setVisible(false);
    if (row.ending == Ending::Stance) endMove(self, stanceLabel(own));
    if (row.ending == Ending::RunOrStance) endMove(self, runOrStance(self, own));
  });
}

engine::ClipClass manoeuvreClip(const ManoeuvreRow& row, Facing own, const char* className) {
  const int last = own == Facing::Right ? row.lastRight : row.lastLeft;
  ClassBuilder clip(className);
  clip.frames(last);
  clip.script(1, [&row](ClipRef self) {
    if (row.dodgeCue) shell::cue(self, "sfxDodge");
    if (row.hidesShield) hideShieldWhenCutShort(self);
  });
  if (row.startFrame != 0) {
    clip.script(row.startFrame,
                [controller = pick(own, row.controllerRight, row.controllerLeft)](ClipRef self) {
                  startController(fighterOfMove(self).child(controller));
                });
  }
  if (row.tallyFrame != 0) {
    clip.script(row.tallyFrame, [](ClipRef self) { countUp(self, kTotalFlyKicks); });
  }
  if (row.hitFrame != 0) {
    clip.script(row.hitFrame, [label = row.hitLabel](ClipRef self) { sendHit(self, label); });
  }
  if (row.jumpButtonFrame != 0) {
    clip.script(row.jumpButtonFrame,
                [](ClipRef self) { panelPart(self, kJumpButtonInstance).gotoAndStop(5); });
  }
  addEnding(clip, row, own, last);
  return clip.build();
}

}  // namespace

void registerManoeuvreClips(engine::Registry& registry) {
  for (const ManoeuvreRow& row : kManoeuvres) {
    if (row.classRight != nullptr) {
      registry.add(manoeuvreClip(row, Facing::Right, row.classRight));
    }
    registry.add(manoeuvreClip(row, Facing::Left, row.classLeft));
  }
}

}  // namespace brawler::fighter
