#include "session/FightGame.h"

#include "brawler/Brawler.h"
#include "versus/Versus.h"

namespace session {

Game makeGame(const shell::Settings& settings) {
  Game game;
  game.name = shell::kGameName;
  game.rootClass = shell::kRootClass;
  game.holderPath = shell::kHolderPath;
  game.registerClasses = [settings](engine::Registry& registry) {
    // The versus and brawler classes first: the shell fills only the places no real class has
    // taken.
    versus::registerClasses(registry);
    brawler::registerClasses(registry);
    shell::registerClasses(registry, settings);
  };
  return game;
}

}  // namespace session
