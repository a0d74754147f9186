#pragma once
// The sender: the clip whose script or handler is running now (the innermost one). A clip's
// admission (engine::Admission) asks it to take some go-tos from one sender only: a pause that
// alone may move the fighters it paused.
#include "engine/Runtime.h"

namespace clipkit {

// Whether the innermost running script or handler is `sender`'s; false between scripts.
inline bool sentBy(engine::ClipRef from, engine::ClipRef sender) {
  const engine::Runtime* runtime = from.runtime();
  if (runtime == nullptr || runtime->actors().empty()) return false;
  return engine::ClipRef(runtime->actors().back()) == sender;
}

}  // namespace clipkit
