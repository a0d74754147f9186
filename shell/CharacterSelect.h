#pragma once
// The character select screen: the fighter preview, the fighter buttons, Ready and back.
#include "engine/ClipClass.h"

namespace shell {

void registerCharacterSelect(engine::Registry& registry);

// The back-to-menu control, also offered on the second-mode page.
void registerBackControl(engine::Registry& registry);

}  // namespace shell
