// The counter, jump and dash buttons (their state tables are in brawler/stage/ButtonTables.h): one
// live state each, whose tap sends the fighter one move by its facing. They write no command word.
#include "brawler/stage/ButtonTables.h"
#include "brawler/stage/Layout.h"
#include "brawler/stage/Parts.h"

namespace brawler::stage {

void registerActionButtons(engine::Registry& registry) {
  using namespace layout;
  registry.add(targetClass(kCounterTarget, kCounterButton.width, kCounterButton.height));
  registry.add(targetClass(kJumpTarget, kJumpButton.width, kJumpButton.height));
  registry.add(targetClass(kDashTarget, kDashButton.width, kDashButton.height));
  registry.add(buttonClass(kCounterButtonDefinition));
  registry.add(buttonClass(kJumpButtonDefinition));
  registry.add(buttonClass(kDashButtonDefinition));
}

}  // namespace brawler::stage
