// The manoeuvre clips: dash, short dash, jump, jump attack, fly kick, counter, armour and the
// dormant hides, each in a right and a left twin, as one template and a table of its members.
#include "brawler/fighter/MotionControllers.h"
#include "brawler/fighter/MoveClips.h"
#include "shell/Sounds.h"

namespace brawler::fighter {

namespace {

using engine::ClassBuilder;

// How a clip ends on its last frame, after resting there.
enum class Ending {
  Stance,       // the stance of the clip's side
  RunOrStance,  // the run of the side while its run button is held (`RightLeftJump`), else stance
  None,         // rests and sends nothing (hide 1)
};

struct ManoeuvreRow {
  const char* move;
  const char* stateRight;
  const char* stateLeft;
  const char* classRight;
  const char* classLeft;
  bool dodgeCue;   // "sfxDodge" on frame 1
  int startFrame;  // the frame that starts the controller; 0: none
  const char* controllerRight;
  const char* controllerLeft;
  int tallyFrame;  // `totalFlyKicks` plus 1; 0: none
  int hitFrame;    // 0: none
  const char* hitLabel;
  int jumpButtonFrame;  // sends `jumpButton` to rest on its state 5; 0: none
  bool hidesShield;     // on the last frame, and when the clip is cut short (dashes)
  int lastRight;
  int lastLeft;
  Ending ending;
};

// clang-format off
constexpr ManoeuvreRow kManoeuvres[] = {
    {"dash", "RightDash", "LeftDash", "RightDash_761", "LeftDash_793",
     true, 2, "DashRightControl", "DashLefttControl", 0, 0, nullptr, 0, true, 27, 27,
     Ending::Stance},
    {"short dash", "RightDash2", "LeftDash2", "RightDashStealth_757", "LeftDashStealth_789",
     true, 2, "DashRightControl2", "DashLefttControl2", 0, 10, "runFLYKICKHIT", 0, true, 16, 16,
     Ending::Stance},
    {"jump", "jumpRight", "jumpLeft", "RightJump_762", "LeftJump_794",
     true, 5, "JUMPControl", "JUMPControl", 0, 0, nullptr, 20, false, 24, 24,
     Ending::RunOrStance},
    {"jump attack", "jumpRightAttack1", "jumpLeftAttack1",
     "RightJumpAttack_763", "LeftJumpAttackStealth_795",
     false, 5, "JUMPKickControl", "JUMPKickControl", 13, 13, "flyKICKHIT", 0, false, 20, 20,
     Ending::RunOrStance},
    {"fly kick", "FlyKickRight", "FlyKickLeft", "RightFlyKick_764", "LeftFlyKick_796",
     false, 0, nullptr, nullptr, 7, 8, "runFLYKICKHIT", 0, false, 16, 16,
     Ending::RunOrStance},
    {"counter", "RightCounter", "LeftCounter", "RightCounter_758", "LeftCounter_790",
     true, 0, nullptr, nullptr, 0, 0, nullptr, 0, false, 15, 15, Ending::Stance},
    {"armour", "RightArmour", "LeftArmour", "RightArmourMovie_754", "LeftArmourMovie_786",
     false, 0, nullptr, nullptr, 0, 0, nullptr, 0, false, 29, 29, Ending::Stance},
    // One class serves both hide-1 states; it never ends by itself.
    {"hide 1 (dormant)", "RightHide1", "LeftHide1", nullptr, "LeftHide1Stealth_787",
     true, 0, nullptr, nullptr, 0, 0, nullptr, 0, false, 10, 10, Ending::None},
    {"hide 2 (dormant)", "RightHide2", "LeftHide2", "RightHide2Stealth_756", "LeftHide2Stealth_788",
     true, 0, nullptr, nullptr, 0, 0, nullptr, 0, false, 11, 14, Ending::Stance},
};
// clang-format on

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
                [](ClipRef self) { panelPart(self, "jumpButton").gotoAndStop(5); });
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
