// The button panel `gamrButtons` and its HUD holder `healthBarFull`.
//
// Why one panel class per fighter, each of ONE frame (see also Panel.h): the panel has no
// scripts, and the stage sends it its label with go-to-and-play just after starting
// `BTNSpeical1` on the first fight frame. Spans decide what survives a go-to: a child survives
// only if its span covers both frames. A panel of several frames would be left playing by that
// go-to and walk on (wrapping at its end) through frames that drop and re-create the special
// buttons, and a single class cannot carry five fighters' `BTNSpeical1` on its frame 1 into
// five different frames. With one frame, the label is a go-to onto the frame already shown:
// nothing is created or removed, the arming started just before runs on, and a playing
// one-frame clip never moves. The label stays on that frame so the stage's send is valid; a
// wrong fighter's label is unknown to the panel and changes nothing.
//
// Stacking, bottom to top: command buttons, special buttons, the input cover over both, then
// `healthBarFull` with the pause clip last, so the pause stands above the cover.
#include <string>

#include "engine/ClipClass.h"
#include "versus/Versus.h"
#include "versus/engine/PanelParts.h"

namespace versus {

namespace {

using engine::ClassBuilder;

engine::ClipClass hudClass() {
  ClassBuilder hud(panel::kHudClass);
  for (const panel::HudPlacement& clip : panel::kHudClips) {
    hud.child(clip.instance, clip.className, 1, 1, clip.spot.x, clip.spot.y);
  }
  hud.child("gamePause", panel::kPauseClass, 1, 1, panel::kPauseSpot.x, panel::kPauseSpot.y);
  return hud.build();
}

engine::ClipClass panelClass(const panel::SpecialSetRow& set) {
  ClassBuilder buttons{std::string(panel::panelClass(set.fighter))};
  buttons.label(std::string(panel::panelLabel(set.fighter)), 1);
  for (const panel::CommandButtonRow& command : panel::kCommandButtons) {
    buttons.child(command.instance, command.className, 1, 1, command.x, panel::kCommandRowY);
  }
  for (std::size_t slot = 0; slot < set.buttonClasses.size(); ++slot) {
    buttons.child(panel::kSpecialButtonInstances.at(slot), set.buttonClasses.at(slot), 1, 1,
                  panel::kSpecialButtonX.at(slot), panel::kSpecialRowY);
  }
  buttons.child("hideButtons", panel::kCoverClass, 1, 1, panel::kCoverSpot.x, panel::kCoverSpot.y);
  buttons.child("healthBarFull", panel::kHudClass, 1, 1);
  return buttons.build();
}

}  // namespace

void registerHudAndButtons(engine::Registry& registry) {
  panel::registerHealthAndRounds(registry);
  panel::registerSpecials(registry);
  panel::registerCommandsAndCover(registry);
  registry.add(hudClass());
  for (const panel::SpecialSetRow& set : panel::kSpecialSets) registry.add(panelClass(set));
}

}  // namespace versus
