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

}  // namespace brawler::stage
