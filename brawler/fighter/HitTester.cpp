#include "brawler/fighter/HitTester.h"

#include "brawler/fighter/Children.h"
#include "brawler/fighter/Layout.h"
#include "clipkit/Ancestors.h"
#include "clipkit/StateBlock.h"
#include "clipkit/StateTable.h"

namespace brawler::fighter {

namespace {

using engine::ClassBuilder;

// The hit tester is a child of the fighter whose zones it tests.
constexpr clipkit::Ancestor kFighterOfHitTester{1};
ClipRef fighterOf(ClipRef hitTester) {
  return kFighterOfHitTester.of(hitTester);
}

constexpr int kCounterTests = 4;  // the counter tests on four ticks in a row
constexpr double kFallPush = 15;
constexpr double kWalkShotPush = 5;

enum class Test {
  AttackBox,  // `hitBox` against each opponent's `hitArea1`, on the block's first frame
  Bullet,     // `bulletControl` against `hitArea1`, two frames in, then the walking-shot step
  Counter,    // `hitArea2Counter` against each opponent's `hitBox`, on four frames
};

// The eight test blocks. The labels sent are named after the opponent's facing: the first when
// the player faces left (`RightLeft` 1), the second when it faces right (`RightLeft` 0).
// Of the three fall labels, "upperCUTHIT" names the block that pushes the opponent 15 px away.
struct HitBlock {
  const char* label;
  int first;
  Test test;
  const char* facingLeft;
  const char* facingRight;
  bool parksAtEnd;  // the body block parks `hitBox` on its last frame
  bool pushes;      // 15 px away from the player after the label
};

constexpr HitBlock kBlocks[] = {
    {"bodyHIT", 6, Test::AttackBox, "aiBodyHITRight", "aiBodyHITLeft", true, false},
    {"sweepKICKHIT", 11, Test::AttackBox, "aiFallRight2", "aiFallLeft2", false, false},
    {"shotHIT", 16, Test::Bullet, "aiShotHITRight", "aiShotHITLeft", false, false},
    {"faceHIT", 21, Test::AttackBox, "aiFaceHITRight", "aiFaceHITLeft", false, false},
    {"runFLYKICKHIT", 26, Test::AttackBox, "aiFallRight", "aiFallLeft", false, false},
    {"flyKICKHIT", 41, Test::AttackBox, "aiFallRight", "aiFallLeft", false, false},
    {"counterAttack", 46, Test::Counter, "aiCounterRight", "aiCounterLeft", false, false},
    {"upperCUTHIT", 51, Test::AttackBox, "aiFallRight", "aiFallLeft", false, true},
};
constexpr int kFrames = 55;

const char* reactionLabel(const HitBlock& block, Facing facing) {
  return pick(facing, block.facingRight, block.facingLeft);
}

void armAttackBox(ClipRef fighter) {
  fighter.child("hitBox").setY(layout::kAttackBoxArmedY);
}

void testAttackBox(ClipRef self, const HitBlock& block) {
  const ClipRef fighter = fighterOf(self);
  armAttackBox(fighter);
  const ClipRef attackBox = fighter.child("hitBox");
  for (const char* slot : kOpponentSlots) {
    const ClipRef opponent = opponentSlot(self, slot);
    if (!opponent || !attackBox.overlaps(opponent.child("hitArea1"))) continue;
    const std::optional<Facing> facing = heldFacing(self);
    if (!facing) continue;
    opponent.gotoAndPlay(reactionLabel(block, *facing));
    if (block.pushes) {
      opponent.setX(opponent.x() + (*facing == Facing::Right ? kFallPush : -kFallPush));
    }
  }
}

// The walking shot's own step: it sends by `walkShot`, and skips when `walkShot` names the side
// opposite to the facing (a turned walking shot), which step a has already answered.
void walkingShotStep(ClipRef self, ClipRef opponent) {
  const engine::Text walkShot = held(self, kWalkShot);
  const engine::Text facing = held(self, kFacing);
  if (walkShot.equals(1) && !facing.equals(1)) {
    opponent.gotoAndPlay("aiShotHITLeft");
    opponent.setX(opponent.x() + kWalkShotPush);
  } else if (walkShot.equals(2) && !facing.equals(0)) {
    opponent.gotoAndPlay("aiShotHITRight");
    opponent.setX(opponent.x() - kWalkShotPush);
  }
}

void testBullet(ClipRef self, const HitBlock& block) {
  const ClipRef fighter = fighterOf(self);
  armAttackBox(fighter);
  const ClipRef bullet = fighter.child("bulletControl");
  for (const char* slot : kOpponentSlots) {
    const ClipRef opponent = opponentSlot(self, slot);
    if (!opponent) continue;
    if (bullet.overlaps(opponent.child("hitArea1"))) {
      if (const std::optional<Facing> facing = heldFacing(self)) {
        opponent.gotoAndPlay(reactionLabel(block, *facing));
      }
    }
    if (bullet.overlaps(opponent.child("hitArea1"))) walkingShotStep(self, opponent);
  }
}

void testCounter(ClipRef self, const HitBlock& block) {
  const ClipRef counterZone = fighterOf(self).child("hitArea2Counter");
  for (const char* slot : kOpponentSlots) {
    const ClipRef opponent = opponentSlot(self, slot);
    if (!opponent || !counterZone.overlaps(opponent.child("hitBox"))) continue;
    if (const std::optional<Facing> facing = heldFacing(self)) {
      opponent.gotoAndPlay(reactionLabel(block, *facing));
    }
  }
}

// A test block as a state row: the attack box and the counter zone test on its first frame (the
// counter zone on the next three too), the bullet once it has flown. The last frame rests; the
// body block's also parks `hitBox`.
clipkit::StateRow blockRow(const HitBlock& block) {
  clipkit::StateRow row{.first = clipkit::Side{block.label, block.first}};
  switch (block.test) {
    case Test::AttackBox:
      row.setUp = [&block](ClipRef self) { testAttackBox(self, block); };
      break;
    case Test::Bullet:
      row.scripts.push_back(
          {1 + kShotTestDelay, [&block](ClipRef self) { testBullet(self, block); }});
      break;
    case Test::Counter:
      row.setUp = [&block](ClipRef self) { testCounter(self, block); };
      for (int frame = 2; frame <= kCounterTests; ++frame) {
        row.scripts.push_back({frame, row.setUp});
      }
      break;
  }
  if (block.parksAtEnd) {
    row.last = [](ClipRef self) {
      clipkit::rest(self);
      const ClipRef attackBox = fighterOf(self).child("hitBox");
      attackBox.setX(layout::kAttackBoxParkedX);
      attackBox.setY(layout::kAttackBoxParkedY);
    };
  }
  return row;
}

// The idle block's first frame: hides the fighter's hit tester, zones and motion controllers,
// and plays on to rest on frame 5.
void startHitTester(ClipRef self) {
  self.play();
  const ClipRef fighter = fighterOf(self);
  for (const FighterChildRow& child : kFighterChildren) {
    if (child.atStart == AtStart::Hidden) fighter.child(child.instance).setVisible(false);
  }
}

}  // namespace

void registerHitTester(engine::Registry& registry) {
  clipkit::StateTable table("HitController_753", kFrames);
  table.row({.first = clipkit::Side{"", 1}, .setUp = startHitTester});
  // Each block stands on the first frame its row gives; frames no block takes are left as gaps.
  int next = clipkit::kStartFrame;
  for (const HitBlock& block : kBlocks) {
    if (block.first > next) table.gap(block.first - next);
    table.row(blockRow(block));
    next = clipkit::blockLastFrame(block.first) + 1;
  }
  ClassBuilder clip("HitController_753");
  table.addTo(clip);
  registry.add(clip.build());
}

}  // namespace brawler::fighter
