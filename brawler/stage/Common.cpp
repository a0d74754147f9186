/*
 * Attaches a handler to a button's child under a name chosen by the kind of input, so a press and
 * a release on one target do not share a name.
 */
#include "brawler/stage/Common.h"

#include <utility>

namespace brawler::stage {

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
