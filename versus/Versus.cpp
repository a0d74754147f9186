/*
 * Fills one registry from four parts; the controllers refer to move clips by class name.
 */
#include "versus/Versus.h"

namespace versus {

void registerClasses(engine::Registry& registry) {
  registerStagesAndFlow(registry);
  registerControllersAndZones(registry);
  registerHudAndButtons(registry);
  registerMoveSets(registry);
}

}  // namespace versus
