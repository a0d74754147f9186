// The counter, jump and dash buttons: one live state each, whose tap sends the fighter one move by
// its facing. They write no command word.
#include <array>

#include "brawler/stage/ButtonStates.h"
#include "brawler/stage/Layout.h"
#include "brawler/stage/Parts.h"

namespace brawler::stage {

namespace {

// Counter button `stealthBtn`. Frames 6 and 7 toggle the fighter's hiding.
constexpr std::array<StateRow, 4> kCounterStates{{
    // frame  label   target        a tap
    {5, nullptr, "selectBTN", byFacing(Move{"RightCounter", "LeftCounter"})},
    {6, nullptr, "selectBTN", byFacing(Move{"RightHide1", "LeftHide1"}, Then::StepOn)},
    {7, nullptr, "selectBTN2", byFacing(Move{"RightHide2", "LeftHide2"}, Then::StepBack)},
    {8, nullptr, nullptr, nothing()},
}};

// Jump button `jumpButton`.
constexpr std::array<StateRow, 3> kJumpStates{{
    // frame  label   target        a tap
    {5, nullptr, "selectBTN", byFacing(Move{"jumpRight", "jumpLeft"})},
    {6, nullptr, "selectBTN2", byFacing(Move{"jumpRight", "jumpLeft"})},
    {7, nullptr, nullptr, nothing()},
}};

// Dash button `dashBtn`.
constexpr std::array<StateRow, 2> kDashStates{{
    // frame  label   target        a tap
    {5, nullptr, "DashBTN", byFacing(Move{"RightDash", "LeftDash"})},
    {6, nullptr, nullptr, nothing()},
}};

}  // namespace

void registerActionButtons(engine::Registry& registry) {
  using namespace layout;
  registry.add(targetClass(kCounterTarget, kCounterButton.width, kCounterButton.height));
  registry.add(targetClass(kJumpTarget, kJumpButton.width, kJumpButton.height));
  registry.add(targetClass(kDashTarget, kDashButton.width, kDashButton.height));
  registry.add(buttonClass({"AttactBlockBtnMove_645", kCounterTarget, kCounterStates}));
  registry.add(buttonClass({"JumpBtnMove_643", kJumpTarget, kJumpStates}));
  registry.add(buttonClass({"RollBtnMove_636", kDashTarget, kDashStates}));
}

}  // namespace brawler::stage
