#include "versus/moves/SpecialHits.h"

#include <array>
#include <span>

#include "clipkit/StateBlock.h"
#include "shell/Sounds.h"
#include "versus/engine/Zones.h"
#include "versus/moves/MoveSets.h"

namespace versus::moves {

namespace {

using engine::ClipRef;
namespace zones = versus::zones;

// The zones a special hit takes out of the other side's reach. The player keeps the low hurt
// and block zones; the opponent keeps its power and special probes.
constexpr std::array<const char*, 10> kPlayerSetClosed{
    "HighHitAttack",       "MidHitAttack",          "PowerHitAttack",     "P1Specialhit1",
    "P1Specialhit2",       "P1Specialhit3",         "BlockHighHitAttack", "BlockMidHitAttack",
    "BlockPowerHitAttack", "BlockSpecialHitAttack",
};

void closeVictimZones(ClipRef stage, Side victim) {
  if (victim == Side::Player) {
    clipkit::placeZonesX(stage, kPlayerSetClosed, zones::kPlayerClosed);
  } else {
    clipkit::placeZonesX(stage, zones::kOpponentHurtZones, zones::kOpponentClosed);
    clipkit::placeZonesX(stage, zones::kOpponentStrikeProbes, zones::kOpponentClosed);
  }
}

const char* attackerController(Side victim) {
  return victim == Side::Player ? "aiController" : "Player1Controller";
}

const char* victimHealth(Side victim) {
  return victim == Side::Player ? "Player1Health" : "AIHealth";
}

// The player's sequences cover the buttons from the tick the special lands: a command tapped
// before frame 2 would take the controller off the block, and the attacker's special would
// wait on its wait frame for a release that never comes.
void openingFrames(engine::ClassBuilder& clip, const SpecialHitRow& row) {
  if (row.victim == Side::Player) {
    clip.script(1, [](ClipRef self) { panel::setCover(kBlockClipToStage.of(self), true); });
  }
  clip.script(2, [row](ClipRef self) {
    const ClipRef stage = kBlockClipToStage.of(self);
    if (row.cue != nullptr) shell::cue(self, row.cue);
    if (row.shape == SpecialHitShape::PlayerSpecial1) {
      clipkit::stepBar(panel::panelBar(stage, "SpecialBarAICtr"), 1);
      panel::setCover(stage, true);
      stage.child("aiController").child("AIRandomAttack").stop();
      return;
    }
    closeVictimZones(stage, row.victim);
    if (row.victim == Side::Player) panel::setCover(stage, true);
  });
}

// The fight rests on P while the insert plays; the insert's last frame steps the sequence to
// P+1, which releases the attacker from its special's wait frame.
void pauseFrames(engine::ClassBuilder& clip, const SpecialHitRow& row) {
  if (row.pantherMov) clip.label("pantherMov", row.pause);
  clip.child(kInsertInstance, row.insert, row.pause, row.pause);
  clip.script(row.pause, [effect = row.effect](ClipRef self) {
    self.stop();
    kBlockClipToStage.of(self).child("BGStage").gotoAndPlay(effect);
  });
  clip.script(row.pause + 1, [attacker = attackerController(row.victim)](ClipRef self) {
    self.play();
    const ClipRef stage = kBlockClipToStage.of(self);
    stage.child(attacker).gotoAndPlay("Stance1");
    stage.child("BGStage").gotoAndPlay("noSpecial");
  });
}

// A knock-out by one of the three steps: on the player's side the controller goes to
// "roundLoser" within the step and the sequence is removed, so the later steps and the end are
// not done; on the opponent's side the sequence stays and finishes.
void damageAndEndFrames(engine::ClassBuilder& clip, const SpecialHitRow& row) {
  const bool special1 = row.shape == SpecialHitShape::PlayerSpecial1;
  const bool hideFirst = !special1 || row.coverOffBeforeDamage;
  clip.script(row.damage, [hideFirst, health = victimHealth(row.victim)](ClipRef self) {
    const ClipRef stage = kBlockClipToStage.of(self);
    if (hideFirst) panel::setCover(stage, false);
    clipkit::stepBar(panel::panelBar(stage, health), kSpecialHitSteps);
  });
  clip.script(row.end, [special1](ClipRef self) {
    if (special1) panel::setCover(kBlockClipToStage.of(self), false);
    clipkit::endMove(self, self.parent(), "Stance1");
  });
}

}  // namespace

engine::ClipClass specialHit(const SpecialHitRow& row) {
  engine::ClassBuilder clip(row.className);
  clip.frames(row.end);
  openingFrames(clip, row);
  if (row.shape == SpecialHitShape::Pausing) pauseFrames(clip, row);
  damageAndEndFrames(clip, row);
  return clip.build();
}

engine::ClipClass specialHitInsert(const SpecialHitInsertRow& row) {
  engine::ClassBuilder clip(row.className);
  clip.frames(row.last);
  for (const TimedCue& cue : row.cues) {
    if (cue.frame == 0) continue;
    clip.script(cue.frame, [label = cue.cue](ClipRef self) { shell::cue(self, label); });
  }
  clip.script(row.last, [](ClipRef self) {
    self.stop();
    self.parent().nextFrame();
  });
  return clip.build();
}

engine::ClipClass background() {
  engine::ClassBuilder clip(kBackgroundClass);
  clip.frames(static_cast<int>(kBackgroundLabels.size()) * kBackgroundSegment);
  int first = 1;
  for (const char* label : kBackgroundLabels) {
    clip.label(label, first);
    clip.script(first + kBackgroundSegment - 1, clipkit::rest);
    first += kBackgroundSegment;
  }
  return clip.build();
}

void registerSpecialHits(engine::Registry& registry) {
  registry.addFamily(std::span<const SpecialHitRow>(kSpecialHits), specialHit);
  registry.addFamily(std::span<const SpecialHitInsertRow>(kSpecialHitInserts), specialHitInsert);
  registry.add(background());
}

}  // namespace versus::moves
