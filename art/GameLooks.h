#pragma once
#include "art/Looks.h"

namespace art {

// Every look of the game, registered once.
const Looks& gameLooks();

}  // namespace art
