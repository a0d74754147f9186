// The punch, kick and gun buttons. Each state's tap writes the command word that the current move
// reads at its combo frame, or starts a move of its own; the fighter's set-ups and move clips move
// the buttons from state to state.
#include <array>

#include "brawler/Names.h"
#include "brawler/stage/ButtonStates.h"
#include "brawler/stage/Common.h"
#include "brawler/stage/Layout.h"
#include "brawler/stage/Parts.h"

namespace brawler::stage {

namespace {

constexpr Word punchWord(const char* text) {
  return {kPunchAction, text};
}
constexpr Word kickWord(const char* text) {
  return {kRightKicks, text};
}
constexpr Word gunWord(const char* text) {
  return {kGunShot, text};
}

// Punch button `xButton`.
constexpr std::array<StateRow, 10> kPunchStates{{
    // frame  label           target          a tap
    {5, "punch1", "selectBTN1", byFacing(punchWord("punch1"), Move{"RightPunch1", "LeftPunch1"})},
    {6, "punch2", "selectBTN2", writes(punchWord("punch2"))},
    {7, "punch3", "selectBTN3", writes(punchWord("punch3"))},
    {8, "punch4", "selectBTN4", writes(punchWord("punch4"))},
    {9, "punch5", "selectBTN5", writes(punchWord("punch5"))},
    {12, "punch6Sweep", "selectBTN6", writes(punchWord("punch6Sweep"))},
    {15, "punch7RoundH", "selectBTN7", writes(punchWord("punch7RoundH"))},
    {19, "punch1punch", "selectBTN11", writes(punchWord("punch1"))},
    {25, "stealthShot1", "selectBTNst1",
     byFacing(gunWord("shot1"), Move{"stlealthShotRight", "stlealthShotLeft"})},
    {30, "stealthShot2", "selectBTNst2", byFacing(gunWord("shot2"))},
}};

// Kick button `BtnCircle`.
constexpr std::array<StateRow, 12> kKickStates{{
    // frame  label         target            a tap
    {5, nullptr, "selectBTN1", byFacing(Move{"RightKick1", "LeftKick1"}, kickWord("Kick1"))},
    {6, nullptr, "selectBTN2", writes(kickWord("Kick2"))},
    {7, nullptr, "selectBTN3", writes(kickWord("Kick3"))},
    {8, nullptr, "selectBTN4", writes(kickWord("Kick4"))},
    {9, nullptr, "selectBTN5", writes(kickWord("Kick5"))},
    {10, "mainKick", "selectBTN6", writes(kickWord("Kick0"))},
    {11, "Punch1Kick", "selectPKBTN1", writes(kickWord("Punch1Kick"))},
    {15, "Punch2Kick", "selectPKBTN2", writes(kickWord("Punch2Kick"))},
    {19, "Punch3Kick", "selectPKBTN3", writes(kickWord("Punch3Kick"))},
    {23, "Punch4Kick", "selectPKBTN4", writes(kickWord("Punch4Kick"))},
    {27, "fly5Kick", "selectFKick1", byFacing(Move{"FlyKickRight", "FlyKickLeft"})},
    {31, nullptr, nullptr, nothing()},
}};

// The release of the gun's hold state ends the walking shot: it halts the walk and the run and
// asks the walking-shot clip to finish. Outside the walking shot it does nothing.
void endWalkingShot(ClipRef button) {
  const engine::Text facingValue = holder(button).text(kFacing);
  if (!facingValue.is("walkshotRight") && !facingValue.is("walkshotLeft")) return;
  const ClipRef player = fighter(button);
  for (const char* controller :
       {"WalkRightControl", "WalkLeftControl", "RunRightControl", "RunLeftControl"}) {
    halt(player.child(controller));
  }
  holder(button).setText(kGunShot, "endshot");
}

// Gun button `BtnArrows`.
constexpr std::array<StateRow, 11> kGunStates{{
    // frame  label          target          a tap (a press and a release on "runShot")
    {4, nullptr, nullptr, nothing()},
    {5, nullptr, "selectBTN1", byFacing(gunWord("shot1"), Move{"RightShot1", "LeftShot1"})},
    {6, nullptr, "selectBTN2", byFacing(gunWord("shot2"))},
    {7, nullptr, "selectBTN3", byFacing(gunWord("shot3"))},
    {8, nullptr, "selectBTN4", byFacing(gunWord("shot4"))},
    {9, nullptr, "selectBTN5", byFacing(gunWord("shot5"))},
    {10, "runShot", "selectBTN01",
     held(byFacing(gunWord("shot1"), Move{"RightShot6", "LeftShot6"}), endWalkingShot)},
    {15, "jumpFlykick", "selectBTN02", byFacing(Move{"jumpRightAttack1", "jumpLeftAttack1"})},
    {21, nullptr, "selectBTNst1",
     byFacing(gunWord("shot1"), Move{"stlealthShotRight", "stlealthShotLeft"})},
    {26, nullptr, "selectBTNst2", byFacing(gunWord("shot2"))},
    {31, nullptr, nullptr, nothing()},
}};

}  // namespace

void registerAttackButtons(engine::Registry& registry) {
  registry.add(targetClass(kPunchTarget, layout::kPunchButton.width, layout::kPunchButton.height));
  registry.add(targetClass(kKickTarget, layout::kKickButton.width, layout::kKickButton.height));
  registry.add(targetClass(kGunTarget, layout::kGunButton.width, layout::kGunButton.height));
  registry.add(buttonClass({"AttackXBtnControl_656", kPunchTarget, kPunchStates}));
  registry.add(buttonClass({"AttactSQBtnMove_654", kKickTarget, kKickStates}));
  registry.add(buttonClass({"JumpAttackBtnMove_648", kGunTarget, kGunStates}));
}

}  // namespace brawler::stage
