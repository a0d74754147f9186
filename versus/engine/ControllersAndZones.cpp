/*
 * Passes one registry through five part registrars in turn, so one call covers zones, decision
 * cycle and controllers.
 */
#include "versus/Versus.h"
#include "versus/engine/ControllerParts.h"

namespace versus {

void registerControllersAndZones(engine::Registry& registry) {
  parts::registerZoneClasses(registry);
  parts::registerInteractionClips(registry);
  parts::registerDecisionCycle(registry);
  parts::registerControllers(registry);
  parts::registerTraining(registry);
}

}  // namespace versus
