// The hit master of each opponent: it stands its opponent on the ground line when the opponent
// comes onto the stage, then runs the opponent's bite, shot and counter tests against the
// player's fighter.
#include <array>

#include "brawler/opponents/Common.h"
#include "brawler/opponents/Layout.h"
#include "brawler/opponents/Parts.h"
#include "clipkit/StateBlock.h"

namespace brawler::opponents {

namespace {

using engine::ClassBuilder;

// The set-up hides the support clips and the zones; the life bar, the bullet and the movies stay
// visible.
constexpr std::array<const char*, 3> kHiddenZones{kHurtZone, kCounterZone, kAttackZone};

void setUp(ClipRef self, const char* slotName) {
  const ClipRef opponent = slot(self, slotName);
  const ClipRef lifeBar = opponent.child(kLifeBar);
  lifeBar.setY(layout::kLifeBarY);
  lifeBar.setX(layout::kLifeBarX);
  const engine::Text ground = stage(self).child("aiYposition").text("aiYposition");
  const double groundY = ground.number().value_or(opponent.y());
  opponent.setY(groundY);
  self.setNumber(kGroundLine, groundY);
  for (const char* child : kSupportClips) opponent.child(child).setVisible(false);
  for (const char* zone : kHiddenZones) opponent.child(zone).setVisible(false);
  self.play();
}

// A landed test sends the player's fighter the label of its facing. While the pause menu is
// open the fighter stands paused behind it, and no test lands.
void sendToPlayer(ClipRef self, const char* label) {
  if (!pauseOpen(self)) fighter(self).gotoAndPlay(label);
}

void sendByFacing(ClipRef self, const PlayerLabels& labels) {
  if (const auto facing = heldFacing(self)) {
    sendToPlayer(self, pick(*facing, labels.facingRight, labels.facingLeft));
  }
}

ClipRef playerHurtZone(ClipRef self) {
  return fighter(self).child(kPlayerHurtZone);
}

void armAttackZone(ClipRef self) {
  self.parent().child(kAttackZone).setY(kAttackBoxArmed);
}

void parkAttackZone(ClipRef self) {
  self.stop();
  self.parent().child(kAttackZone).setY(kAttackBoxParked);
}

// A bite or shot test: it arms the attack zone and, where the zone of the opponent meets the
// player's hurt zone, has `send` send the player its label; then it plays on.
template <typename Send>
void touchTest(ClipRef self, const char* zone, Send send) {
  armAttackZone(self);
  if (self.parent().child(zone).overlaps(playerHurtZone(self))) send(self);
  self.play();
}

void biteTest(ClipRef self) {
  touchTest(self, kAttackZone, [](ClipRef s) { sendByFacing(s, kBiteLabels); });
}

void shotTest(ClipRef self) {
  touchTest(self, kBullet, [](ClipRef s) { sendByFacing(s, kShotLabels); });
}

void counterTest(ClipRef self) {
  if (self.parent().child(kCounterZone).overlaps(fighter(self).child(kPlayerAttackBox))) {
    sendByFacing(self, kCounterLabels);
  }
}

// Frames that no label reaches: a bite test that sends the player a fixed label.
void fixedBiteTest(ClipRef self, const char* label) {
  touchTest(self, kAttackZone, [label](ClipRef s) { sendToPlayer(s, label); });
}

engine::ClipClass hitMasterClass(const OpponentClassRow& opponent) {
  ClassBuilder builder(supportClass(opponent, kHitMaster));
  builder.frames(kHitMasterFrames)
      .label("aiPunch", 6)
      .label("aiShot", 16)
      .label("aiCounter", 26)
      .script(1, [slotName = opponent.slot](ClipRef self) { setUp(self, slotName); })
      .script(clipkit::kIdleFrame, clipkit::rest)
      .script(6, biteTest)
      .script(10, parkAttackZone)
      .script(16, clipkit::playOn)
      .script(18, shotTest)
      .script(20, parkAttackZone);
  for (int frame = 26; frame <= 29; ++frame) {
    builder.script(frame, [](ClipRef self) {
      counterTest(self);
      self.play();
    });
  }
  builder
      .script(30,
              [](ClipRef self) {
                self.stop();
                counterTest(self);
                armAttackZone(self);
              })
      .script(31, [](ClipRef self) { fixedBiteTest(self, "HitZombieLeft"); })
      .script(35, parkAttackZone)
      .script(36, [](ClipRef self) { fixedBiteTest(self, "HitZombieRight"); })
      .script(40, parkAttackZone);
  return builder.build();
}

}  // namespace

void registerHitMasters(engine::Registry& registry) {
  for (const OpponentClassRow& opponent : kOpponentClasses) {
    registry.add(hitMasterClass(opponent));
  }
}

}  // namespace brawler::opponents
