// The player's reactions: body hit, face hit, the dormant knock-down and the counter miss, each in
// a right and a left twin, and the one knock-out clip of both sides.
#include "brawler/fighter/MoveClips.h"
#include "clipkit/FrameBar.h"
#include "shell/Sounds.h"

namespace brawler::fighter {

namespace {

using engine::ClassBuilder;

constexpr int kDamageFrame = 5;
constexpr int kDamageSteps = 3;  // life-bar frames per hit taken

struct ReactionRow {
  const char* reaction;
  const char* stateRight;
  const char* stateLeft;
  const char* classRight;
  const char* classLeft;
  int frames;         // the last frame rests and sends the stance of the side
  const char* cue;    // on `allAttacks`, frame 1; nullptr: none
  const char* tally;  // frame 5
  bool takesDamage;   // frame 5, after the tally
};

constexpr ReactionRow kReactions[] = {
    {"body hit", "HitBodyRight", "HitBodyLeft", "RuvaveBodyRight_818", "RuvaveBodyLeft_822", 15,
     "sfxFacePunch", kTotalHit, true},
    {"face hit", "HitFaceRight", "HitFaceLeft", "RuvaveHitFaceRight_820", "RuvaveHitFaceLeft_824",
     19, "sfxFacePunch", kTotalHit, true},
    {"knock-down (dormant)", "HitZombieRight", "HitZombieLeft", "_1RuvaveDropRight_819",
     "_1RuvaveDropLeft_823", 33, "sfxSwipe", kTotalHit, true},
    {"counter miss", "HitCounterRight", "HitCounterLeft", "RuvaveCounterMissRight_821",
     "RuvaveCounterMissLeft_825", 35, nullptr, kTotalMiss, false},
};

// One damage is three frames on of the life bar. A step that reaches the knock-out sends the
// fighter to it, which removes this clip: its remaining steps are then not made.
void takeDamage(ClipRef reaction) {
  clipkit::stepBar(panelPart(reaction, kPlayerLifeBar), kDamageSteps);
}

engine::ClipClass reactionClip(const ReactionRow& row, Facing own) {
  ClassBuilder clip(pick(own, row.classRight, row.classLeft));
  clip.frames(row.frames);
  if (row.cue != nullptr) clip.script(1, [cue = row.cue](ClipRef self) { shell::cue(self, cue); });
  clip.script(kDamageFrame, [&row](ClipRef self) {
    countUp(self, row.tally);
    if (row.takesDamage) takeDamage(self);
  });
  clip.script(row.frames, [own](ClipRef self) { endMove(self, stanceLabel(own)); });
  return clip.build();
}

// The knock-out: the fighter's set-up has taken this clip's slow-down; the clip shields the
// buttons, gives the slow-down back on frame 30 (its removal would too) and on frame 50 steps
// the root past the brawler screen, to the exit frame that leads back to the main menu.
constexpr int kKnockOutFrames = 50;
constexpr int kSlowdownEnds = 30;

engine::ClipClass knockOutClip() {
  return ClassBuilder(kKnockOutClip)
      .frames(kKnockOutFrames)
      .script(1,
              [](ClipRef self) {
                self.play();
                shield(self).setVisible(true);
              })
      .script(kSlowdownEnds,
              [](ClipRef self) {
                self.giveBackSlowdown();
                self.play();
              })
      .script(kKnockOutFrames,
              [](ClipRef self) {
                self.stop();
                shield(self).setVisible(false);
                self.root().nextFrame();
              })
      .build();
}

}  // namespace

void registerReactionClips(engine::Registry& registry) {
  for (const ReactionRow& row : kReactions) {
    registry.add(reactionClip(row, Facing::Right));
    registry.add(reactionClip(row, Facing::Left));
  }
  registry.add(knockOutClip());
}

}  // namespace brawler::fighter
