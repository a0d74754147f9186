#pragma once
#include "art/Looks.h"

namespace art {

// The looks of everything the brawler shows: the street, the score, Ruvave and the two
// opponents with their bullets and life bars, the control panel with its buttons, bars and
// shield, the pause with its menu and the combo list.
void registerBrawlerLooks(Looks& looks);

}  // namespace art
