// The player's bars: the life bar `Player1Health`, whose frame is the damage taken and whose
// knock-out frames send the fighter its knock-out; inside it the stamina bar `staminaBar`, which
// fills as the player's hits land and offers the heal button `helathBtn`, weak and then strong.
#include <array>
#include <string_view>

#include "brawler/stage/ButtonTables.h"
#include "brawler/stage/Common.h"
#include "brawler/stage/Layout.h"
#include "brawler/stage/Parts.h"
#include "brawler/stage/Stage.h"
#include "clipkit/Ancestors.h"
#include "clipkit/FrameBar.h"

namespace brawler::stage {

namespace {

using engine::ClassBuilder;

constexpr const char* kStaminaBar = "staminaBar";

constexpr int kPastKnockOut = kLifeBarKnockOut + 1;
static_assert(kPastKnockOut + 1 == kLifeBarFrames);

constexpr int kWeakOffer = 22;
constexpr int kStrongOffer = 33;
constexpr int kStaminaOver = kStaminaBarFull + 1;
static_assert(kStaminaOver == kStaminaBarFrames);

constexpr int kWeakHealState = kHealStates[0].frame;
constexpr int kStrongHealState = kHealStates[1].frame;
constexpr int kWeakHealSteps = 5;
constexpr int kStrongHealSteps = 10;

// The life bar holds the stamina bar and the heal button.
constexpr clipkit::Ancestor kLifeBarOfPart{1};

void sendKnockOut(ClipRef lifeBar) {
  if (const auto side = heldFacing(lifeBar)) {
    fighter(lifeBar).gotoAndPlay(pick(*side, "RightKO", "LeftKO"));
  }
}

// The fighter's knock-out runs while it shows its knock-out label.
bool knockedOut(ClipRef from) {
  const std::string_view label = fighter(from).label();
  return label == "RightKO" || label == "LeftKO";
}

// A heal spends all stamina, sends the fighter to its armour and moves the life bar back. While
// the knock-out runs it does nothing: the knock-out cannot be left early.
void heal(ClipRef button, int lifeSteps) {
  if (knockedOut(button)) return;
  const auto side = heldFacing(button);
  if (!side) return;
  const ClipRef lifeBar = kLifeBarOfPart.of(button);
  lifeBar.child(kStaminaBar).gotoAndStop(1);
  fighter(button).gotoAndPlay(pick(*side, "RightArmour", "LeftArmour"));
  clipkit::stepBarBack(lifeBar, lifeSteps);
}

engine::ClipClass lifeBarClass() {
  using namespace layout;
  ClassBuilder bar(kLifeBarClass);
  bar.frames(kLifeBarFrames)
      .box(0, 0, kLifeBar.width, kLifeBar.height)
      .child(kStaminaBar, kStaminaBarClass, 1, kLifeBarFrames, kStaminaBarSpot.x, kStaminaBarSpot.y)
      .child(kHealButtonDefinition.instance, kHealButtonDefinition.className, 1, kLifeBarFrames,
             kHealButtonDefinition.spot.x, kHealButtonDefinition.spot.y);
  for (int frame = 1; frame < kLifeBarKnockOut; ++frame) {
    bar.script(frame, clipkit::rest);
  }
  bar.script(kLifeBarKnockOut, [](ClipRef self) {
    self.stop();
    sendKnockOut(self);
  });
  bar.script(kPastKnockOut, [](ClipRef self) {
    self.stop();
    sendKnockOut(self);
    self.prevFrame();
  });
  bar.script(kLifeBarFrames, clipkit::guard);
  return bar.build();
}

void offerHeal(ClipRef stamina, int state) {
  const ClipRef button = kLifeBarOfPart.of(stamina).child(kHealButtonDefinition.instance);
  button.setVisible(true);
  button.gotoAndStop(state);
}

engine::ClipClass staminaBarClass() {
  using namespace layout;
  ClassBuilder bar(kStaminaBarClass);
  bar.frames(kStaminaBarFrames).box(0, 0, kStaminaBarSpot.width, kStaminaBarSpot.height);
  bar.script(1, [](ClipRef self) {
    self.stop();
    kLifeBarOfPart.of(self).child(kHealButtonDefinition.instance).setVisible(false);
  });
  for (int frame = 2; frame < kStaminaOver; ++frame) {
    bar.script(frame, clipkit::rest);
  }
  bar.script(kWeakOffer, [](ClipRef self) { offerHeal(self, kWeakHealState); });
  bar.script(kStrongOffer, [](ClipRef self) { offerHeal(self, kStrongHealState); });
  bar.script(kStaminaOver, clipkit::guard);
  return bar.build();
}

}  // namespace

void weakHeal(ClipRef button) {
  heal(button, kWeakHealSteps);
}
void strongHeal(ClipRef button) {
  heal(button, kStrongHealSteps);
}

void registerBars(engine::Registry& registry) {
  registerButton(registry, kHealButtonDefinition);
  registry.add(lifeBarClass());
  registry.add(staminaBarClass());
}

}  // namespace brawler::stage
