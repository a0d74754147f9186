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

// Ladder screens: one wide button in the middle; the way back to the main menu of the lost
// screens and the last ending page in the bottom right corner, where the main menu, which comes
// up under it, has no button.
inline constexpr Spot kLadderMainButton{300, 250, 200, 60};
inline constexpr Spot kLadderMenuButton{642, 410, 150, 60};
// The ending's text page fills the screen above the buttons.
inline constexpr Spot kEndingText{100, 40, 600, 190};

// The pause clip's buttons, relative to the pause clip (which the panel places at the top
// centre, versus::panel::kPauseSpot). The resume button takes the pause button's place; the
// menu is a bar across the middle of the screen, clear of the covered button strip and of the
// training fight's lesson buttons on the right, which stay live: its second resume button on the
// left, its heading in the middle and the way out on the right, beside the column of the main
// menu's buttons, which comes up under it.
inline constexpr Spot kPauseButton{0, 0, 80, 40};
inline constexpr Spot kPauseMenuPanel{-215, 182, 510, 100};
inline constexpr Spot kPauseResumeButton{-205, 202, 140, 60};
inline constexpr Spot kPauseMenuButton{145, 202, 140, 60};

}  // namespace versus::layout
