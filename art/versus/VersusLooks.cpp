/*
 * Hands the caller's one registry to each part of the fight in turn, to add its looks there.
 */
#include "art/versus/VersusLooks.h"

#include "art/versus/VersusParts.h"

namespace art {

void registerVersusLooks(Looks& looks) {
  fight::addArenaLooks(looks);
  fight::addFighterLooks(looks);
  fight::addHudLooks(looks);
  fight::addPanelLooks(looks);
  fight::addScreenLooks(looks);
  fight::addTutorialLooks(looks);
}

}  // namespace art
