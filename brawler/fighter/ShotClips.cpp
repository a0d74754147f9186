// The shot clips: the single, repeat, sweep and walking shots and the walking-shot end, each in
// a right and a left twin, and the dormant left stealth shot, as one template and a member table.
#include <array>
#include <span>

#include "brawler/fighter/MoveClips.h"
#include "shell/Sounds.h"

namespace brawler::fighter {

namespace {

using engine::ClassBuilder;

// A chain to the next move of the clip's own side: when `field` holds `word` on `frame`, first
// `gunShot` is written `gunShotFirst` (if any), then the fighter goes to the next move.
struct ShotChain {
  int frame = 0;
  const char* field = nullptr;
  const char* word = nullptr;
  const char* nextRight = nullptr;
  const char* nextLeft = nullptr;
  const char* gunShotFirst = nullptr;
};

// A clip that fires again for each gun press: its burst test on `test`, its labels on frame 1
// (the state's own name) and on `endLabelFrame` ("EndShot2"), which writes `gunShot` "shot0".
struct Burst {
  int test = 0;
  int endLabelFrame = 0;
};

// The walking shot's end poll frames and its loop: `loopFrom` rests and polls, then goes back to
// `loopTo` and plays.
struct WalkingLoop {
  std::array<int, 5> polls{};
  int loopFrom = 0;
  int loopTo = 0;
};

struct ShotRow {
  const char* move;
  const char* stateRight;  // nullptr: no twin on that side
  const char* stateLeft;
  const char* classRight;
  const char* classLeft;
  int cueFrame;  // "sfxPowerShot"; 0: cued on each fire frame itself
  std::array<int, 2> fireFrames;
  bool countsBurst;  // `BulletShots` plus 1 on each bullet
  std::array<ShotChain, 2> chains;
  Burst burst;
  WalkingLoop walking;
  int endRight;  // 0: the clip never ends by itself
  int endLeft;
  const char* endLabelRight;  // nullptr: the stance of the side
  const char* endLabelLeft;
};

// clang-format off
constexpr ShotRow kShots[] = {
    {"single shot (shot 1)", "RightShot1", "LeftShot1", "RightShot1_765", "LeftShot1_798",
     12, {13}, false,
     {{{13, kGunShot, "shot2", "RightShot2", "LeftShot2"},
       {16, kRightKicks, "Kick0", "RightKick1", "LeftKick1", "shot0"}}},
     {}, {}, 20, 22, nullptr, nullptr},
    {"repeat shot (shot 2)", "RightShot2", "LeftShot2", "RightShot2_766", "LeftShot2_799",
     0, {8}, true, {}, {15, 16}, {}, 23, 23, nullptr, nullptr},
    {"sweep shot (shot 5)", "RightShot5", "LeftShot5", "RightShot5_767", "LeftShot5_800",
     9, {10}, false, {{{17, kRightKicks, "Kick4", "RightKick4", "LeftKick4"}}},
     {}, {}, 21, 21, nullptr, nullptr},
    {"walking shot (shot 6)", "RightShot6", "LeftShot6", "RightShot6_768", "LeftShot6_801",
     0, {15, 40}, false, {}, {}, {{12, 24, 31, 36, 43}, 48, 25}, 0, 0, nullptr, nullptr},
    {"walking-shot end (shot 7)", "RightShot7", "LeftShot7", "RightShot7_769", "LeftShot7_802",
     0, {}, false, {}, {}, {}, 9, 10, nullptr, nullptr},
    {"stealth shot (dormant, left only)", nullptr, "stlealthShotLeft", nullptr,
     "LeftShot2Stealth_797", 0, {11}, true, {}, {21, 22}, {}, 0, 31, nullptr, "LeftStance3"},
};
// clang-format on

// The label a burst clip restarts on: its state's own name ("LeftShot2" in the stealth shot).
const char* burstLabel(Facing own) {
  return pick(own, "RightShot2", "LeftShot2");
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
  if (held(self, kGunShot).is("shot2")) {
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
