#pragma once
// The real game shell on recording services, for tests that draw or drive it.
#include <string>
#include <string_view>
#include <vector>

#include "shell/Game.h"
#include "tests/support/RecordedGame.h"

// The shell alone as a game, with the real game's name, root and holder.
inline app::Game shellOnlyGame() {
  app::Game game;
  game.name = shell::kGameName;
  game.rootClass = shell::kRootClass;
  game.holderPath = shell::kHolderPath;
  game.registerClasses = [](engine::Registry& registry) {
    shell::registerClasses(registry, shell::builtInSettings());
  };
  return game;
}

class ShellGame {
 public:
  ShellGame() : game_(shellOnlyGame(), testsupport::RecordedGameOptions{.traceSaves = false}) {}

  engine::Runtime& runtime() { return game_.runtime(); }
  platform::RecordingWeb& web() { return game_.web(); }
  const std::vector<std::string>& trace() const { return game_.trace; }

  void ticks(int count) { game_.tick(count); }
  engine::ClipRef find(std::string_view path) const { return game_.find(path); }
  // A tap at the centre of the clip, as a finger would make it.
  void tap(std::string_view path) { game_.tap(path); }
  // The character select, as a later launch's start press would show it.
  void openCharacterSelect() {
    game_.root().gotoAndPlay("gameArcade");
    ticks(8);
  }

 private:
  testsupport::RecordedGame game_;
};
