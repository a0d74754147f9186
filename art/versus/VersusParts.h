#pragma once
// The versus looks, one registration per part of the fight (internal to art/versus).
#include <string_view>

#include "art/Looks.h"
#include "art/Scene.h"
#include "engine/Runtime.h"

namespace art::fight {

void addFighterLooks(Looks& looks);   // both fighters, block flashes, special-hit blows
void addArenaLooks(Looks& looks);     // the stage backgrounds and their special effects
void addHudLooks(Looks& looks);       // health bars, special meters, round markers, pause
void addPanelLooks(Looks& looks);     // command and special buttons, the input cover
void addScreenLooks(Looks& looks);    // ladder screens and buttons, announcer, banner
void addTutorialLooks(Looks& looks);  // lesson panel and buttons, the opponent's calls

// The note of the lesson the tutorial on `stage` shows, on the button strip; nothing on a stage
// that shows none. The strip draws it, so that it lies on the strip and under its buttons.
void drawLessonNote(const Pen& screen, const engine::ClipRef& stage);
// The arena of a stage class, drawn over the whole screen with its floor from `floorY` down;
// the ladder screens show it behind their panels.
void drawArena(const Pen& screen, std::string_view stageClass, double floorY);
inline constexpr double kArenaFloorY = 312;

}  // namespace art::fight
