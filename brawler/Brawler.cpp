/*
 * Passes one registry through the three brawler folders in turn.
 */
#include "brawler/Brawler.h"

#include "brawler/fighter/Fighter.h"
#include "brawler/opponents/Opponents.h"
#include "brawler/stage/Stage.h"

namespace brawler {

void registerClasses(engine::Registry& registry) {
  stage::registerClasses(registry);
  // Also adds the wrapper, zones and move clips.
  fighter::registerClasses(registry);
  opponents::registerClasses(registry);
}

}  // namespace brawler
