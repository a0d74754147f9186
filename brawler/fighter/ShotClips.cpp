// The shot clips: the single, repeat, sweep and walking shots and the walking-shot end, each in
// a right and a left twin, and the dormant left stealth shot, as one template over the member
// table of brawler/fighter/MoveTables.h.
#include "brawler/fighter/MoveClips.h"
#include "brawler/fighter/MoveTables.h"
#include "shell/Sounds.h"

namespace brawler::fighter {

namespace {

using engine::ClassBuilder;

// The label a burst clip restarts on: its state's own name ("LeftShot2" in the stealth shot).
const char* burstLabel(Facing own) {
  return pick(own, kBurstLabelRight, kBurstLabelLeft);
}

// One bullet: counted, sent flying, tested two frames later by the hit tester, and heard.
void fire(ClipRef self, Facing own, bool countsBurst, bool cuedHere) {
  countUp(self, kTotalAmmo);
  if (countsBurst) countUp(self, kBulletShots);
  fighterOfMove(self).child("bulletControl").gotoAndPlay(pick(own, "rightBullet", "leftBullet"));
  sendHit(self, "shotHIT");
  if (cuedHere) shell::cue(self, "sfxPowerShot");
}

void runChain(ClipRef self, Facing own, const ShotChain& chain) {
  if (!held(self, chain.field).is(chain.word)) return;
  if (chain.gunShotFirst != nullptr) hold(self, kGunShot, chain.gunShotFirst);
  fighterOfMove(self).gotoAndPlay(pick(own, chain.nextRight, chain.nextLeft));
}

// Each press before the test fires once more; the burst ends when a test sees exactly five
// counted bullets, which overrides a pending press.
void burstTest(ClipRef self, Facing own) {
  if (held(self, kGunShot).is(kBurstWord)) {
    hold(self, kGunShot, "shot1");
    self.gotoAndPlay(burstLabel(own));
  }
  if (held(self, kBulletShots).equals(5)) {
    hold(self, kGunShot, "shot0");
    self.gotoAndPlay("EndShot2");
  }
}

const char* walkingShotEnd(Facing own) {
  return pick(own, "RightShot7", "LeftShot7");
}

bool endPoll(ClipRef self, Facing own) {
  if (!held(self, kGunShot).is("endshot")) return false;
  fighterOfMove(self).gotoAndPlay(walkingShotEnd(own));
  return true;
}

void addBurst(ClassBuilder& clip, const Burst& burst, Facing own) {
  clip.label(burstLabel(own), 1).label("EndShot2", burst.endLabelFrame);
  clip.script(burst.test, [own](ClipRef self) { burstTest(self, own); });
  clip.script(burst.endLabelFrame, [](ClipRef self) { hold(self, kGunShot, "shot0"); });
}

void addWalkingLoop(ClassBuilder& clip, const WalkingLoop& walking, Facing own) {
  for (int poll : walking.polls) clip.script(poll, [own](ClipRef self) { endPoll(self, own); });
  clip.script(walking.loopFrom, [own, loopTo = walking.loopTo](ClipRef self) {
    self.stop();
    if (!endPoll(self, own)) self.gotoAndPlay(loopTo);
  });
}

engine::ClipClass shotClip(const ShotRow& row, Facing own) {
  const bool right = own == Facing::Right;
  const int end = right ? row.endRight : row.endLeft;
  ClassBuilder clip(pick(own, row.classRight, row.classLeft));
  clip.frames(end != 0 ? end : row.walking.loopFrom);
  if (row.burst.test != 0) addBurst(clip, row.burst, own);
  if (row.cueFrame != 0) {
    clip.script(row.cueFrame, [](ClipRef self) { shell::cue(self, "sfxPowerShot"); });
  }
  for (int frame : row.fireFrames) {
    if (frame == 0) continue;
    clip.script(frame, [own, counts = row.countsBurst, cuedHere = row.cueFrame == 0](ClipRef self) {
      fire(self, own, counts, cuedHere);
    });
  }
  for (const ShotChain& chain : row.chains) {
    if (chain.frame == 0) continue;
    clip.script(chain.frame, [own, &chain](ClipRef self) { runChain(self, own, chain); });
  }
  if (row.walking.loopFrom != 0) addWalkingLoop(clip, row.walking, own);
  if (end != 0) {
    const char* label = right ? row.endLabelRight : row.endLabelLeft;
    clip.script(end, [own, label](ClipRef self) {
      endMove(self, label != nullptr ? label : stanceLabel(own));
    });
  }
  return clip.build();
}

}  // namespace

void registerShotClips(engine::Registry& registry) {
  for (const ShotRow& row : kShots) {
    if (row.classRight != nullptr) registry.add(shotClip(row, Facing::Right));
    if (row.classLeft != nullptr) registry.add(shotClip(row, Facing::Left));
  }
}

}  // namespace brawler::fighter
