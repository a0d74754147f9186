#include "app/Launch.h"

#include <iostream>

#include "versus/Versus.h"

namespace app {

driver::Game makeGame(const shell::Settings& settings) {
  driver::Game game;
  game.name = shell::kGameName;
  game.rootClass = shell::kRootClass;
  game.holderPath = shell::kHolderPath;
  game.registerClasses = [settings](engine::Registry& registry) {
    // The versus classes first: the shell fills only the places no real class has taken.
    versus::registerClasses(registry);
    shell::registerClasses(registry, settings);
  };
  return game;
}

#ifndef FIGHTGAME_HAS_DESKTOP
int runDesktop(const driver::Game&, const DesktopOptions&) {
  std::cerr << "fightgame: this build has no desktop front end; run with --script FILE\n";
  return 2;
}

decltype(driver::Options::screenshot) screenshotRenderer() { return {}; }
#endif

}  // namespace app
