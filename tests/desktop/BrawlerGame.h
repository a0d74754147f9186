#pragma once
// The whole game on the brawler screen, for the brawler's screenshot tests.
#include <string>

#include "brawler/Names.h"
#include "session/FightGame.h"
#include "shell/Game.h"
#include "tests/support/RecordedGame.h"

namespace brawlertest {

class Game : public testsupport::RecordedGame {
 public:
  Game() : RecordedGame(session::makeGame(shell::builtInSettings())) {}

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
  engine::ClipRef holder() const { return find(shell::kHolderPath); }
  bool tapPanel(const std::string& path) { return tap(panel().at(path)); }
};

}  // namespace brawlertest
