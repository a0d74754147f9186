#pragma once
// Where the brawler's stage and panel clips stand on the 800 x 480 screen and the boxes they are
// drawn into. The stage and the panel both stand at the screen's origin (the root places them);
// every spot below is in its parent's coordinates. A button's touch targets sit at the button's
// origin with the box (0, 0, width, height).
#include "shell/Layout.h"

namespace brawler::stage::layout {

using shell::layout::Spot;

// --- the stage `gameOn` ---

inline constexpr Spot kStageBox{0, 0, 800, 480};
// The player's wrapper `Player1` when the screen is entered: left of centre, facing the
// opponents, who come in from the right. Its y is the one the stage's first frame writes.
inline constexpr Spot kPlayerStart{200, 5, 0, 0};
// The text holder `aiYposition` (the ground line and the strength level) and where the stage's
// `Score` text is drawn.
inline constexpr Spot kStageTexts{0, 0, 0, 0};
inline constexpr Spot kScoreText{360, 12, 120, 32};

// --- the panel `ButtonControl` ---

// The arena walls. Their placements are the panel's first-frame values; each box reaches from
// the clip's origin so that the inner edges stand 23.25 px from the left and 20 px from the right
// of the screen, and they span the screen's height at any of the fighters' heights.
inline constexpr Spot kLeftWall{-776.75, -426.75, 800, 1333.5};
inline constexpr Spot kRightWall{391.25, -426.75, 800, 1333.5};
inline constexpr double kRightWallBoxX = 388.75;  // the right wall's box starts this far right

// The control strip along the bottom: the direction buttons on the left, the attack buttons on
// the right and the one-move buttons above them.
inline constexpr Spot kRunLeftButton{12, 392, 90, 80};
inline constexpr Spot kRunRightButton{112, 392, 90, 80};
inline constexpr Spot kGunButton{528, 392, 80, 80};
inline constexpr Spot kKickButton{618, 392, 80, 80};
inline constexpr Spot kPunchButton{708, 392, 80, 80};
inline constexpr Spot kCounterButton{528, 302, 80, 80};
inline constexpr Spot kDashButton{618, 302, 80, 80};
inline constexpr Spot kJumpButton{708, 302, 80, 80};

// The input shield lies over the whole control strip (every button above) and leaves the top of
// the screen free: the pause button, the life bar and the heal button stay clear of it.
inline constexpr Spot kShield{0, 292, 800, 188};
// The marks Btn2 to Btn9, each of the mark's size and drawn at the top left corner of its button:
// the one-move buttons, the attack buttons and the direction buttons.
inline constexpr Spot kMarkSize{0, 0, 24, 24};
inline constexpr const Spot* kMarks[] = {
    &kCounterButton, &kDashButton,  &kJumpButton,    &kGunButton,
    &kKickButton,    &kPunchButton, &kRunLeftButton, &kRunRightButton,
};

// The player's bars at the top left: the life bar, the stamina bar under it and the heal button
// to their right (both relative to the life bar).
inline constexpr Spot kLifeBar{12, 12, 240, 20};
inline constexpr Spot kStaminaBarSpot{0, 26, 180, 10};
inline constexpr Spot kHealButtonSpot{250, 0, 56, 44};

// The pause clip `pausedBtn` at the top right; its menu and combo pages are placed relative to
// it. The menu is a row across the middle of the screen, above the shield, its buttons in the
// order of a fight's pause: RESUME first, the way out last, on the right, beside the column of
// the main menu's buttons, which comes up under it.
inline constexpr Spot kPause{730, 12, 58, 44};
inline constexpr Spot kPauseButton{0, 0, 58, 44};
inline constexpr Spot kMenuResumeButton{-640, 190, 200, 56};
inline constexpr Spot kMenuCombosButton{-430, 190, 200, 56};
inline constexpr Spot kMenuMainButton{-220, 190, 200, 56};
// The combo pages: six tabs in a row under the title, and the back button at the top right, in
// the pause button's corner, clear of the title, the tabs and the page's moves.
inline constexpr Spot kComboTabs{-630, 60, 0, 0};
inline constexpr Spot kComboTab{0, 0, 96, 40};
inline constexpr double kComboTabPitch = 104;
inline constexpr Spot kComboBack{-42, 0, 100, 44};

}  // namespace brawler::stage::layout
