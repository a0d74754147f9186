#pragma once
// The brawler pause `pausedBtn` as a table: its frames, the targets each frame arms and the combo
// pages with their tabs. The pause clip is built from it, and the looks draw its frames by it.
#include <array>

#include "brawler/Screen.h"

namespace brawler::stage {

inline constexpr const char* kPauseClass = "GamePauseMovie_664";
inline constexpr const char* kTabsClass = "CombosBtnMov_627";
inline constexpr const char* kBackClass = "ExitCombos_669";

// Frames of the pause clip.
inline constexpr int kPauseFrames = 45;
inline constexpr int kPauseIdle = 5;       // the pause button, armed
inline constexpr int kPausePausing = 6;    // the fighters paused and hidden; plays on to the menu
inline constexpr int kPauseMenu = 10;      // the menu, armed
inline constexpr int kPauseResuming = 11;  // the fighters back, then to the idle frame
inline constexpr int kFirstComboPage = 16;
inline constexpr int kComboPageLength = 5;
// The fighters and opponents take no label but the pause's own while it stands on these frames.
static_assert(kPausePausing == screen::kPauseOpenFirst && kPauseFrames == screen::kPauseOpenLast);

// The targets: the pause button on the idle frame, the menu's three on the menu frame.
inline constexpr const char* kPauseButtonTarget = "PauseBtn";
inline constexpr const char* kMainMenuTarget = "selectBtn";
inline constexpr const char* kResumeTarget = "play2Btn";
inline constexpr const char* kCombosTarget = "CombosBtn";
// The tabs and the back button are unnamed on the combo pages; these are the names they get.
inline constexpr const char* kTabsInstance = "comboTabs";
inline constexpr const char* kBackInstance = "comboBack";
inline constexpr const char* kComboBackTarget = "CombosShowBtn";

// The combo pages, one per tab: each starts at its label and rests on its last frame.
struct ComboPage {
  const char* tab;
  const char* label;
};
inline constexpr std::array<ComboPage, 6> kComboPages{{
    {"btn1", "basicMoves"},
    {"btn2", "KickMoves"},
    {"btn3", "PunchMoves"},
    {"btn4", "shootingMoves"},
    {"btn5", "flyKickMoves"},
    {"btn6", "PowerUps"},
}};

}  // namespace brawler::stage
