#pragma once
// Who fights on a versus stage, read from the game's own tables: the stage table gives each
// stage's fighter and its ladder of opponents, the controller tables each controller's fighter.
// Also the few helpers every versus look shares.
#include <optional>
#include <string>
#include <string_view>

#include "art/Fighters.h"
#include "art/Looks.h"
#include "art/Widgets.h"
#include "engine/Runtime.h"
#include "versus/engine/Stages.h"

namespace art::fight {

using versus::stages::kFights;

// The player's fighter of a stage class (the tutorial's included); none for any other class.
std::optional<Fighter> stageFighter(std::string_view stageClass);
// The fighter a controller class acts, on either side or in the tutorial; none for any other.
std::optional<Fighter> controllerFighter(std::string_view controllerClass);

// The versus stage a clip stands on: the nearest ancestor (or the clip itself) whose class is a
// stage class; an empty reference when there is none.
engine::ClipRef stageAbove(const engine::ClipRef& clip);
bool isTutorial(const engine::ClipRef& stage);

// The fight (1 to 5) whose pre-fight, fight, won or lost screen a stage frame is; 0 elsewhere.
int fightOfFrame(int stageFrame);

// The player's fighter of a stage: by its class, else by its player controller's class.
Fighter playerOf(const engine::ClipRef& stage);
// The opponent of fight `fight` (the tutorial's fight for 0), by the stage's ladder.
Fighter opponentOf(const engine::ClipRef& stage, int fight);
// The opponent of the fight the stage shows or leads to.
Fighter opponentOf(const engine::ClipRef& stage);

std::string upperName(Fighter fighter);

// --- drawing helpers ---

// The drawing helpers every look shares (art/Widgets.h).
using art::childBox;
using art::ease;
using art::ramp;
using art::rootPen;

}  // namespace art::fight
