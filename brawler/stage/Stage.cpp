/*
 * Fills one registry with the stage and panel classes, part by part.
 */
#include "brawler/stage/Stage.h"

#include "brawler/stage/Parts.h"

namespace brawler::stage {

void registerClasses(engine::Registry& registry) {
  // Adds the panel, which names its pause child's class before registerPause adds that class.
  registerStageAndPanel(registry);
  registerAttackButtons(registry);
  registerActionButtons(registry);
  registerMoveButtons(registry);
  registerPause(registry);
  registerBars(registry);
}

}  // namespace brawler::stage
