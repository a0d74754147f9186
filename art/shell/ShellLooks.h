#pragma once
#include "art/Looks.h"

namespace art {

// The looks of the shell's screens: main menu, character select and second-mode page.
void addShellLooks(Looks& looks);

}  // namespace art
