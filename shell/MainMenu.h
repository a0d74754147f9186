#pragma once
// The main menu's controls: the title with its start button, the upgrade and help buttons, the
// sound switch, the social link and the exit control with its lifecycle handlers.
#include "engine/ClipClass.h"
#include "shell/Game.h"

namespace shell {

void registerMainMenu(engine::Registry& registry, const Settings& settings);

}  // namespace shell
