#pragma once
// What every clip of the brawler's stage and panel reaches: the holder, the fighter, the panel's
// parts, the facing value, the opponent slots and the arming of touch targets.
#include <optional>
#include <string_view>

#include "clipkit/Facing.h"
#include "clipkit/StateBlock.h"
#include "engine/Runtime.h"
#include "engine/Text.h"

namespace brawler::stage {

using engine::ClipRef;

// The shared state holder, the stage, the panel and the player's fighter, from any clip.
ClipRef holder(ClipRef from);
ClipRef stage(ClipRef from);
ClipRef panel(ClipRef from);
ClipRef fighter(ClipRef from);
// The input shield over the panel's buttons.
ClipRef shield(ClipRef from);

// An opponent slot of the stage: absent while the current fight frame holds no opponent there,
// and on a stage that holds no opponent at all.
ClipRef opponentSlot(ClipRef stage, std::string_view slot);

// The facing value, read as every twin choice reads it: "0" faces right (so does an empty text),
// "1" left, and a walking-shot word neither.
using clipkit::Facing;
using clipkit::facingOf;
using clipkit::pick;
std::optional<Facing> facing(ClipRef from);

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
