#pragma once
// Where every shell clip stands on the 800 x 480 screen and the box it is drawn into. Each
// control is placed at its `x`, `y` in its parent's coordinates; its button child sits at the
// control's origin with the box (0, 0, width, height), the back button's box (kBackButtonBox)
// aside. Screen backgrounds have full-screen boxes and take no touches.
#include "platform/Web.h"

namespace shell::layout {

struct Spot {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

inline constexpr Spot kFullScreen{0, 0, 800, 480};

// Main menu (placed on the root).
inline constexpr Spot kTitle{150, 20, 500, 100};
// The start button is a child of the title: relative to it, at root (300, 135).
inline constexpr Spot kStartButton{150, 115, 200, 60};
inline constexpr Spot kUpgradeButton{300, 205, 200, 50};
inline constexpr Spot kHelpButton{300, 265, 200, 50};
inline constexpr Spot kExitButton{300, 325, 200, 50};
inline constexpr Spot kSoundSwitch{20, 20, 64, 64};
inline constexpr Spot kSocialButton{716, 20, 64, 64};

// The advert panel stands at the root's origin; its notice and views are drawn into the web
// view's rectangle, which is given in screen pixels.
inline constexpr platform::Rect kAdvertRect{160, 395.2, 480, 80};

// Character select (the screen at the root's origin).
inline constexpr Spot kPreview{250, 60, 300, 280};
// The fighter-button row is a child of the preview: relative to it, at root (100, 360).
inline constexpr Spot kFighterButtonRow{-150, 300, 600, 60};
inline constexpr double kFighterButtonWidth = 110;
inline constexpr double kFighterButtonHeight = 60;
inline constexpr double kFighterButtonPitch = 120;  // from one button's left edge to the next
inline constexpr Spot kReadyButton{600, 200, 150, 60};
// The back control of both screens. Its button hangs below the control's origin: on the
// second-mode page, whose control stands in the top left corner, it keeps clear of the main
// menu's sound switch there, which a double click on BACK would reach. On the character select
// it stands under the fighter's card.
inline constexpr Spot kBackButtonBox{0, 80, 120, 50};
inline constexpr Spot kSelectBackControl{20, 204, 0, 0};

// Second-mode page (the page at the root's origin).
inline constexpr Spot kPlayBrawlerButton{300, 300, 200, 60};
inline constexpr Spot kPageBackControl{20, 20, 0, 0};

}  // namespace shell::layout
