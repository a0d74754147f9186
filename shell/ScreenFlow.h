#pragma once
// The root timeline `ScreenFlow`: ten five-frame screen sections and the brawler's exit frame.
#include "engine/ClipClass.h"

namespace shell {

void registerScreenFlow(engine::Registry& registry);

// The second-mode page, from which the brawler is played.
void registerSecondModePage(engine::Registry& registry);

}  // namespace shell
