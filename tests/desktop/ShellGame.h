#pragma once
// The real game shell on recording services, for tests that draw or drive it.
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/RecordedGame.h"
#include "tests/support/ShellOnlyGame.h"

class ShellGame {
 public:
  ShellGame()
      : game_(testsupport::shellOnlyGame(), testsupport::RecordedGameOptions{.traceSaves = false}) {
  }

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
