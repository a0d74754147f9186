/*
 * Registers the brawler's looks by handing the one registry to each part's add function in turn.
 */
#include "art/brawler/BrawlerLooks.h"

#include "art/brawler/BrawlerParts.h"

namespace art {

void registerBrawlerLooks(Looks& looks) {
  brawl::addStreetLooks(looks);
  brawl::addRuvaveLooks(looks);
  brawl::addOpponentLooks(looks);
  brawl::addControlLooks(looks);
  brawl::addPauseLooks(looks);
}

}  // namespace art
