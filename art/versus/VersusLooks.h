#pragma once
#include "art/Looks.h"

namespace art {

// The looks of everything a versus fight shows: the stages' arenas, both fighters, the display,
// the button panel, the pause, the ladder screens, the round announcer and the tutorial.
void registerVersusLooks(Looks& looks);

}  // namespace art
