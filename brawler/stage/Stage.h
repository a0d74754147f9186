#pragma once
// The brawler's stage and controls: the stage `gameOn` with its fight cycle, the control panel
// `ButtonControl` with its buttons, walls, shield, bars and pause.
#include "engine/ClipClass.h"

namespace brawler::stage {

// The classes of the stage and the panel that a person sees (the buttons' are in
// brawler/stage/ButtonTables.h, the pause's in brawler/stage/PauseTable.h), and the stage's score.
inline constexpr const char* kStageClass = "Game_Level2_671";
inline constexpr const char* kScore = "Score";
inline constexpr const char* kPanelClass = "_1MainGameButtons_631";
inline constexpr const char* kShieldClass = "BrawlerInputShield";
inline constexpr const char* kMarkClass = "BrawlerShieldMark";
inline constexpr const char* kLifeBarClass = "Life_InterfaceP1_660";
inline constexpr const char* kStaminaBarClass = "StaminaBar_661";
// The arena walls: zones only, whose overlaps stop the fighters' runs.
inline constexpr const char* kLeftWallClass = "BrawlerLeftWall";
inline constexpr const char* kRightWallClass = "BrawlerRightWall";

// The player's bars: the life bar's frame is the damage taken, its knock-out on frame 18 of 20
// (the two after it guard it); the stamina bar fills as far as frame 34 of 35.
inline constexpr int kLifeBarFrames = 20;
inline constexpr int kLifeBarKnockOut = 18;
inline constexpr int kStaminaBarFrames = 35;
inline constexpr int kStaminaBarFull = 34;

void registerClasses(engine::Registry& registry);

}  // namespace brawler::stage
