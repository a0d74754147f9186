#pragma once
// The game shell alone, for tests and benchmarks that draw or drive its screens without the
// versus and brawler classes.
#include "session/GameSession.h"
#include "shell/Game.h"

namespace testsupport {

// The shell alone as a game, with the real game's name, root and holder.
inline session::Game shellOnlyGame() {
  session::Game game;
  game.name = shell::kGameName;
  game.rootClass = shell::kRootClass;
  game.holderPath = shell::kHolderPath;
  game.registerClasses = [](engine::Registry& registry) {
    shell::registerClasses(registry, shell::builtInSettings());
  };
  return game;
}

}  // namespace testsupport
