#pragma once
// Stand-ins for the screens the shell shows but other parts of the game build: the five versus
// stages, the tutorial stage and the brawler. Each is registered only while no real class of
// that name is, so the real ones replace them simply by registering first.
#include "engine/ClipClass.h"

namespace shell {

void registerStandIns(engine::Registry& registry);

}  // namespace shell
