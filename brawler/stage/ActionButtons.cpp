// The counter, jump and dash buttons (their state tables are in brawler/stage/ButtonTables.h): one
// live state each, whose tap sends the fighter one move by its facing. They write no command word.
#include "brawler/stage/ButtonTables.h"
#include "brawler/stage/Parts.h"

namespace brawler::stage {

void registerActionButtons(engine::Registry& registry) {
  for (const ButtonDefinition* button :
       {&kCounterButtonDefinition, &kJumpButtonDefinition, &kDashButtonDefinition}) {
    registerButton(registry, *button);
  }
}

}  // namespace brawler::stage
