#pragma once
// Small helpers every shell clip uses: button classes, arming, the holder and live services.
#include <string>
#include <string_view>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "shell/Layout.h"

namespace shell {

// A clip that takes touches on the spot's size, drawn at its placement's origin.
engine::ClipClass buttonClass(std::string name, const layout::Spot& spot);

// Installs a tap handler on the control's button child. The control owns the handler, so it
// lapses with the control; installing the same name again keeps one handler.
void arm(engine::ClipRef control, std::string_view button, std::string handlerName,
         engine::Handler onTap);

// The shared state holder, reached by name from the root.
engine::ClipRef holder(engine::ClipRef from);

}  // namespace shell
