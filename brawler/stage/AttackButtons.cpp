// The punch, kick and gun buttons (their state tables are in brawler/stage/ButtonTables.h). Each
// state's tap writes the command word that the current move reads at its combo frame, or starts a
// move of its own; the fighter's set-ups and move clips move the buttons from state to state.
#include "brawler/Names.h"
#include "brawler/stage/ButtonTables.h"
#include "brawler/stage/Common.h"
#include "brawler/stage/Parts.h"

namespace brawler::stage {

// The release of the gun's hold state ends the walking shot: it halts the walk and the run and
// asks the walking-shot clip to finish. Outside the walking shot it does nothing.
void endWalkingShot(engine::ClipRef button) {
  if (!walkingShotSide(holder(button).text(kFacing))) return;
  const engine::ClipRef player = fighter(button);
  const DirectionTwins& twin = kDirectionTwins;
  for (const char* controller : {twin.walkController.right, twin.walkController.left,
                                 twin.runController.right, twin.runController.left}) {
    halt(player.child(controller));
  }
  holder(button).setText(kGunShot, "endshot");
}

void registerAttackButtons(engine::Registry& registry) {
  for (const ButtonDefinition* button :
       {&kPunchButtonDefinition, &kKickButtonDefinition, &kGunButtonDefinition}) {
    registerButton(registry, *button);
  }
}

}  // namespace brawler::stage
