#pragma once
// What the opponents' clips reach outside themselves: the brawler screen (brawler/Screen.h), the
// opponent slot of their own and the walls.
#include <string_view>

#include "brawler/Screen.h"
#include "clipkit/Facing.h"
#include "engine/Runtime.h"

namespace brawler::opponents {

using clipkit::Facing;
using clipkit::pick;
using engine::ClipRef;

using screen::fighter;
using screen::heldFacing;
using screen::holder;
using screen::panel;
using screen::pauseOpen;
using screen::player;
using screen::sentByPause;
using screen::stage;

// The slot of the opponent whose support clip asks: the stage always places it.
ClipRef slot(ClipRef from, std::string_view slotName);

// The wall test of the run and step-back controllers: the opponent's whole box, its own and
// every part's, but for the bullet in flight, against the named wall of the panel.
bool clipTouchesWall(ClipRef opponent, std::string_view wall);
// The knock-back's wall test: the hurt zone alone.
bool hurtZoneTouchesWall(ClipRef opponent, std::string_view wall);

// Moves a clip sideways or up and down by a number of pixels.
void moveX(ClipRef clip, double dx);
void moveY(ClipRef clip, double dy);

}  // namespace brawler::opponents
