#pragma once
// The real game: every clip class of the shell and the versus game, on the shell's root.
#include "app/GameSession.h"
#include "shell/Game.h"

namespace app {

Game makeGame(const shell::Settings& settings);

}  // namespace app
