/*
 * Makes button classes, puts tap handlers on button children and finds the state holder from a
 * clip's root.
 */
#include "shell/Controls.h"

#include <utility>

#include "shell/Game.h"

namespace shell {

// Only the spot's size is used; its position belongs to the placement.
engine::ClipClass buttonClass(std::string name, const layout::Spot& spot) {
  return engine::ClassBuilder(std::move(name)).box(0, 0, spot.width, spot.height).button().build();
}

void arm(engine::ClipRef control, std::string_view button, std::string handlerName,
         engine::Handler onTap) {
  control.child(button).on(engine::PointerEvent::Tap, std::move(handlerName), std::move(onTap));
}

engine::ClipRef holder(engine::ClipRef from) {
  return from.root().child(kHolderPath);
}

}  // namespace shell
