#pragma once
// The whole game on the brawler screen, for the brawler's screenshot tests.
#include <string>

#include "brawler/Brawler.h"
#include "brawler/Names.h"
#include "shell/Game.h"
#include "tests/support/RecordedGame.h"
#include "versus/Versus.h"

namespace brawlertest {

class Game : public testsupport::RecordedGame {
 public:
  Game()
      : RecordedGame(testsupport::gameOf(
            [](engine::Registry& registry) {
              versus::registerClasses(registry);
              brawler::registerClasses(registry);
              shell::registerClasses(registry, shell::builtInSettings());
            },
            shell::kRootClass)) {}

  // From the resting main menu onto the brawler screen, the first fight on.
  void enter() {
    tick(12);
    root().gotoAndPlay("QVK2Game");
    tick(10);
  }
  engine::ClipRef stage() const { return find(brawler::kStage); }
  engine::ClipRef panel() const { return find(brawler::kPanel); }
  engine::ClipRef fighter() const { return find(brawler::kFighterPath); }
  engine::ClipRef opponent(const char* slot) const { return stage().optionalChild(slot); }
  engine::ClipRef holder() const { return find("PlayerInfoHolder"); }
  bool tapPanel(const std::string& path) { return tap(panel().at(path)); }
};

}  // namespace brawlertest
