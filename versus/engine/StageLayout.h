#pragma once
// Where the stage's own clips stand on the 800 x 480 screen: the fighters, the announcer and
// banner, the ladder screens' buttons and the pause menu. The stage stands at the screen's
// origin; the zones keep their own lines (versus/engine/Zones.h) and the panel its own spots
// (versus/engine/Panel.h).
#include "shell/Layout.h"

namespace versus::layout {

using shell::layout::Spot;

// The fight scene, in stage coordinates. The fighters' feet stand above the button strip.
inline constexpr Spot kPlayerFighter{240, 320, 0, 0};
inline constexpr Spot kOpponentFighter{560, 320, 0, 0};
inline constexpr Spot kRoundAnnouncer{250, 120, 300, 90};
inline constexpr Spot kResultBanner{250, 220, 300, 70};

// Ladder screens: one wide button in the middle, a second one below it on the lost screens and
// the last ending page.
inline constexpr Spot kLadderMainButton{300, 250, 200, 60};
inline constexpr Spot kLadderMenuButton{300, 330, 200, 60};
// The ending's text page fills the screen above the buttons.
inline constexpr Spot kEndingText{100, 40, 600, 190};

// The pause clip's buttons, relative to the pause clip (which the panel places at the top
// centre, versus::panel::kPauseSpot). The resume button takes the pause button's place; the
// menu's second resume button and its menu button stand in the middle of the screen, clear of
// the covered button strip.
inline constexpr Spot kPauseButton{0, 0, 80, 40};
inline constexpr Spot kPauseMenuPanel{-110, 80, 300, 220};
inline constexpr Spot kPauseResumeButton{-60, 120, 200, 60};
inline constexpr Spot kPauseMenuButton{-60, 210, 200, 60};

}  // namespace versus::layout
