#pragma once
// The clip kit: game-neutral helpers that the game folders share, on top of the engine. Each
// header documents its part:
//   clipkit/StateBlock.h  the five-frame state block; rest, play-on and guard frame scripts; the
//                         idle clip started at frame 6 and halted on frame 5
//   clipkit/Facing.h      facing twins: a facing read from a text value, the twin it picks
//   clipkit/StateTable.h  a clip's states laid out from a table, with facing twins at a fixed
//                         offset, checked against the frames the table fixes
//   clipkit/Chooser.h     the random frame chooser: floor(r x N), 0 meaning the first frame
//   clipkit/FrameBar.h    frame bars stepped on or back by n, stopping when the stepping clip goes
//   clipkit/Zones.h       hit zones: start and placement
//   clipkit/Boxes.h       a clip's box given as one box; classes that are only a box
//   clipkit/Walls.h       wall tests of a moving clip without one of its parts (a bullet); the
//                         wall stop of a step frame and the nudge that a wall takes back
//   clipkit/Sender.h      the clip whose script or handler runs now, for admissions
//   clipkit/Moves.h       the end of a move: rest, then send the controller its follow-up
//   clipkit/Ancestors.h   ancestor lookups, declared once per way up a game's tree
// The kit knows no game: no fighter, stage or instance name of any game stands in it.
#include "clipkit/Ancestors.h"
#include "clipkit/Boxes.h"
#include "clipkit/Chooser.h"
#include "clipkit/Facing.h"
#include "clipkit/FrameBar.h"
#include "clipkit/Moves.h"
#include "clipkit/Sender.h"
#include "clipkit/StateBlock.h"
#include "clipkit/StateTable.h"
#include "clipkit/Walls.h"
#include "clipkit/Zones.h"
