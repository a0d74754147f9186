#pragma once
// The brawler's stage and controls: the stage `gameOn` with its fight cycle, the control panel
// `ButtonControl` with its buttons, walls, shield, bars and pause.
#include "engine/ClipClass.h"

namespace brawler::stage {

void registerClasses(engine::Registry& registry);

}  // namespace brawler::stage
