/*
 * Passes one registry through the stage, ladder, pause and announcer registrations in turn.
 */
#include "versus/Versus.h"
#include "versus/engine/Announcer.h"
#include "versus/engine/Ladder.h"
#include "versus/engine/Pause.h"
#include "versus/engine/Stages.h"

namespace versus {

void registerStagesAndFlow(engine::Registry& registry) {
  stages::registerStages(registry);
  // The tutorial stage has no row in kStages, so registerStages does not add it.
  stages::registerTutorialStage(registry);
  ladder::registerLadder(registry);
  pause::registerPause(registry);
  announcer::registerAnnouncer(registry);
}

}  // namespace versus
