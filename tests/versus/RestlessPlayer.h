#pragma once
// The way into a versus run, and a restless player confined to it, for the soak and the
// benchmarks.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "VersusHarness.h"
#include "engine/Runtime.h"
#include "tests/support/RestlessPlayer.h"

namespace versustest {

// From a launch that is not the first, through the character select (the fighter's button) to
// the run's pre-fight screen of fight 1. False if a screen did not offer its button.
inline bool enterRun(Harness& game, std::string_view fighterButton) {
  game.find("PlayerInfoHolder").setText("TotalGamePlays", engine::Text("1"));
  game.tick(12);
  if (!game.tap("Chapter1")) return false;
  game.tick(4);
  if (!game.tap(fighterButton)) return false;
  game.tick(3);
  if (!game.tap("myReady")) return false;
  game.tick(8);
  return game.stage().frame() == 5;
}

// Taps the pre-fight screen's Start button: the fight begins.
inline bool startFight(Harness& game) {
  return game.tap("VsGame.startFightBtn.selectBtn");
}

// The buttons that end the run: the pause menu's menu button and the menu buttons of the lost
// screens and of the ending. True for them and for anything inside them.
inline bool leavesTheRun(engine::ClipRef clip) {
  for (engine::ClipRef at = clip; at; at = at.parent()) {
    if (at.name() == "selectBtn" && at.parent().name() == "gamePause") return true;
    const std::string& className = at.clipClass()->name;
    if (className == "GameMenuMovieBtn_208" || className == "NextFightMovieBtn7_497") return true;
  }
  return false;
}

// Also keeps out of the pause, so that every tick of a fight is fought.
inline bool leavesTheFight(engine::ClipRef clip) {
  for (engine::ClipRef at = clip; at; at = at.parent()) {
    if (at.name() == "gamePause") return true;
  }
  return leavesTheRun(clip);
}

// The shared restless player, by default kept out of the buttons that leave the run.
class RestlessPlayer : public testsupport::RestlessPlayer {
 public:
  RestlessPlayer(engine::Runtime& runtime, std::uint64_t seed, Avoid avoid = leavesTheRun)
      : testsupport::RestlessPlayer(runtime, seed, std::move(avoid)) {}
};

}  // namespace versustest
