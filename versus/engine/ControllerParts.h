#pragma once
// What the files of the controllers and zones share: the registration of each part and the way
// from a stage to the decision cycle.
#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "versus/engine/Controllers.h"

namespace versus::parts {

using controllers::kSpecialMoveInstance;

// The opponent's decision cycle, from the stage.
inline engine::ClipRef decisionCycle(engine::ClipRef stage) {
  return stage.child(controllers::kOpponentControllerInstance)
      .child(controllers::kDecisionCycleInstance);
}

// Gives a zone class the box every zone shares.
inline void zoneBox(engine::ClassBuilder& builder) {
  builder.box(scene::kZoneBoxX, scene::kZoneBoxY, scene::kZoneBoxWidth, scene::kZoneBoxHeight);
}

void registerZoneClasses(engine::Registry& registry);       // hurt zones, markers, idle clip
void registerInteractionClips(engine::Registry& registry);  // probes, block and counter zones
void registerDecisionCycle(engine::Registry& registry);     // cycle, choosers, triggers
void registerControllers(engine::Registry& registry);       // both sides' controllers
void registerTraining(engine::Registry& registry);          // the tutorial's opponent side

}  // namespace versus::parts
