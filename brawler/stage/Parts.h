#pragma once
// The parts of the brawler's stage and panel, each registered from its own file.
#include "engine/ClipClass.h"

namespace brawler::stage {

void registerStageAndPanel(engine::Registry& registry);  // stage, panel, shield, walls
void registerAttackButtons(engine::Registry& registry);  // punch, kick, gun
void registerActionButtons(engine::Registry& registry);  // counter, jump, dash
void registerMoveButtons(engine::Registry& registry);    // direction buttons and their timers
void registerPause(engine::Registry& registry);          // pause and combo list
void registerBars(engine::Registry& registry);           // life bar, stamina bar, heal button

// The touch targets' classes, one per button (each state's target is one of them).
inline constexpr const char* kPunchTarget = "BrawlerPunchTarget";
inline constexpr const char* kKickTarget = "BrawlerKickTarget";
inline constexpr const char* kGunTarget = "BrawlerGunTarget";
inline constexpr const char* kCounterTarget = "BrawlerCounterTarget";
inline constexpr const char* kJumpTarget = "BrawlerJumpTarget";
inline constexpr const char* kDashTarget = "BrawlerDashTarget";
inline constexpr const char* kRunLeftTarget = "BrawlerRunLeftTarget";
inline constexpr const char* kRunRightTarget = "BrawlerRunRightTarget";

}  // namespace brawler::stage
