#pragma once
// What the opponents' clips reach outside themselves: the holder, the stage, the panel, the
// player, the facing value, the pause and the walls.
#include <optional>
#include <string_view>

#include "clipkit/StateTable.h"
#include "engine/Runtime.h"

namespace brawler::opponents {

using clipkit::Facing;
using engine::ClipRef;

ClipRef holder(ClipRef from);
ClipRef stage(ClipRef from);
ClipRef panel(ClipRef from);
// The player's wrapper `Player1` on the stage, and its fighter clip.
ClipRef player(ClipRef from);
ClipRef fighter(ClipRef from);
// An opponent slot of the stage; absent while the fight frame holds no opponent there.
ClipRef slot(ClipRef from, std::string_view slotName);

// The player's facing value, read as every twin choice reads it: 0 faces right (so does an
// empty text), 1 faces left, anything else (a walking-shot word) neither.
std::optional<Facing> playerFacing(ClipRef from);
const char* pick(Facing facing, const char* right, const char* left);

// The brawler pause has its menu open (frames 6 to 45 of the pause clip): the fighters stand
// paused behind it, so an opponent takes no label but the pause's own and hits nobody.
bool pauseOpen(ClipRef from);
// The running script is the pause clip's: its pause and its resume.
bool sentByPause(ClipRef from);

// The wall test of the run and step-back controllers: the opponent's whole box, its own and
// every part's, but for the bullet in flight, against the named wall of the panel.
bool clipTouchesWall(ClipRef opponent, std::string_view wall);
// The knock-back's wall test: the hurt zone alone.
bool hurtZoneTouchesWall(ClipRef opponent, std::string_view wall);

// Moves a clip sideways or up and down by a number of pixels.
void moveX(ClipRef clip, double dx);
void moveY(ClipRef clip, double dy);

}  // namespace brawler::opponents
