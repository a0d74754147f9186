#pragma once
// The save clip `mySavedData`: copies the play counter and both volumes between the holder and
// the records "GLMSavedlevel1" to "GLMSavedlevel3" (property `gameinfo`).
#include "engine/ClipClass.h"

namespace shell {

void registerSaveClip(engine::Registry& registry);

}  // namespace shell
