#pragma once
// The real game: every clip class of the shell, the versus game and the brawler, on the shell's
// root.
#include "session/GameSession.h"
#include "shell/Game.h"

namespace session {

Game makeGame(const shell::Settings& settings);

}  // namespace session
