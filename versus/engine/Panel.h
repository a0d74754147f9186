#pragma once
// The button panel `gamrButtons` of a versus fight scene: what a stage needs to place it.
//
// The panel holds the command buttons, the special buttons `BTNSpeical1..3`, the input cover
// `hideButtons` and the HUD holder `healthBarFull` (bars, meters, round markers and the pause
// clip `gamePause`). It has no scripts, yet the stage sends it its fighter's label with
// go-to-and-play right after arming `BTNSpeical1`. A panel with several frames would play on
// from the label and, wrapping at its end, walk through frames whose spans drop and re-create
// the special buttons; and one class cannot keep five fighters' `BTNSpeical1` alive from its
// frame 1 into five different frames. So each fighter has its own panel class with ONE frame
// that carries the fighter's label: the stage's label send is a go-to onto the frame already
// shown (nothing is created or removed, every button keeps its state) and a playing one-frame
// clip never moves. A stage places `gamrButtons` with the class of its player fighter; the
// tutorial, which sends no label, places the panel of the fighter it gives the player.
#include <string_view>

#include "engine/Runtime.h"
#include "shell/Layout.h"
#include "versus/engine/Fight.h"

namespace versus::panel {

inline constexpr const char* kPanelInstance = "gamrButtons";

// The input cover over the command and special buttons, shown or hidden.
inline void setCover(engine::ClipRef stage, bool shown) {
  stage.child(kPanelInstance).child("hideButtons").setVisible(shown);
}

// A bar or meter of the panel's HUD ("Player1Health", "SpecialBarAICtr").
inline engine::ClipRef panelBar(engine::ClipRef stage, std::string_view bar) {
  return stage.child(kPanelInstance).child("healthBarFull").child(bar);
}

// Where the stage places the panel (its origin is the screen's).
inline constexpr double kPanelX = 0;
inline constexpr double kPanelY = 0;

// The panel class for a player fighter.
constexpr std::string_view panelClass(Fighter fighter) {
  switch (fighter) {
    case Fighter::Brax:
      return "GamrButtonsVezaza";
    case Fighter::Zuzizi:
      return "GamrButtonsVector";
    case Fighter::Dodara:
      return "GamrButtonsRuvave";
    case Fighter::Dovevov:
      return "GamrButtonsPanther";
    case Fighter::Vod:
      return "GamrButtonsOwl";
  }
  return "";
}

// The label a stage sends its panel on every fight frame.
constexpr std::string_view panelLabel(Fighter fighter) {
  switch (fighter) {
    case Fighter::Brax:
      return "SPAttack1Vezaza";
    case Fighter::Zuzizi:
      return "SPAttack2Vector";
    case Fighter::Dodara:
      return "SPAttack3Ruvave";
    case Fighter::Dovevov:
      return "SPAttack4Panther";
    case Fighter::Vod:
      return "SPAttack5Owl";
  }
  return "";
}

// Instance names of the command buttons on the panel (scenarios tap `gamrButtons.punchBtn`).
inline constexpr const char* kPunchButton = "punchBtn";
inline constexpr const char* kPowerHitButton = "powerHitBtn";
inline constexpr const char* kRoundhouseButton = "roundHouseBtn";
inline constexpr const char* kKickButton = "kickBtn";
inline constexpr const char* kFirstCounterButton = "comeOnBtn";
inline constexpr const char* kSecondCounterButton = "noWayBtn";
inline constexpr const char* kJumpButton = "jumpBtn";
inline constexpr const char* kLowBlockButton = "lowBlockBtn";
inline constexpr const char* kBackBlockButton = "backBlockBtn";

// The pause clip, defined with the stages; the panel places it in `healthBarFull`.
inline constexpr const char* kPauseClass = "GamePauseMovie_185";
// The pause clip's origin in `healthBarFull` (whose origin is the panel's): the top centre.
inline constexpr shell::layout::Spot kPauseSpot{360, 8, 80, 40};

// The input cover's rectangle on the panel: the strip of command and special buttons at the
// bottom of the screen. The pause clip stands above the cover in drawing order anyway, but its
// button and its menu's buttons should stay above this strip (y < kCoverSpot.y) so that no part
// of the menu ever sits over a covered button.
inline constexpr shell::layout::Spot kCoverSpot{0, 340, 800, 140};

}  // namespace versus::panel
