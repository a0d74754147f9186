#pragma once
// What every clip of the brawler's stage and panel reaches: the brawler screen and the arming of
// touch targets.
#include <string_view>

#include "brawler/Screen.h"
#include "clipkit/Facing.h"
#include "clipkit/StateBlock.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace brawler::stage {

using engine::ClipRef;

// The brawler screen: the holder, the stage, the panel and its input shield, the player's fighter,
// the opponent slots and the held facing ("0" faces right, so does an empty text, "1" left, a
// walking-shot word neither).
using screen::fighter;
using screen::heldFacing;
using screen::holder;
using screen::opponentSlot;
using screen::panel;
using screen::shield;
using screen::stage;

using clipkit::Facing;
using clipkit::facingOf;
using clipkit::pick;

// The fighter's motion controllers and the panel's timers idle on frame 5 (halted there); the
// fighter's are started by playing them from there.
using clipkit::halt;
using clipkit::kIdleFrame;

// Arms a state's touch target: the state's handler for that kind of input, attached under a fixed
// name so that entering the state again keeps one handler. Touches already arrive one per finger
// on every platform the game runs on, so there is no separate touch-point mode to set here.
void armTarget(ClipRef button, std::string_view target, engine::PointerEvent event,
               engine::Handler handler);

}  // namespace brawler::stage
