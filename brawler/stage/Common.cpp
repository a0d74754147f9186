#include "brawler/stage/Common.h"

#include <utility>

#include "brawler/Names.h"
#include "shell/Controls.h"

namespace brawler::stage {

ClipRef holder(ClipRef from) {
  return shell::holder(from);
}

ClipRef stage(ClipRef from) {
  return from.root().child(kStage);
}

ClipRef panel(ClipRef from) {
  return from.root().child(kPanel);
}

ClipRef fighter(ClipRef from) {
  return from.root().at(kFighterPath);
}

ClipRef shield(ClipRef from) {
  return panel(from).at("hideButtons.hideFrame");
}

ClipRef opponentSlot(ClipRef stage, std::string_view slot) {
  return stage.optionalChild(slot);
}

std::optional<Facing> facing(ClipRef from) {
  return facingOf(holder(from).text(kFacing));
}

namespace {
const char* handlerName(engine::PointerEvent event) {
  switch (event) {
    case engine::PointerEvent::Press:
      return "statePress";
    case engine::PointerEvent::Release:
      return "stateRelease";
    case engine::PointerEvent::Tap:
      break;
  }
  return "stateTap";
}
}  // namespace

void armTarget(ClipRef button, std::string_view target, engine::PointerEvent event,
               engine::Handler handler) {
  button.child(target).on(event, handlerName(event), std::move(handler));
}

}  // namespace brawler::stage
