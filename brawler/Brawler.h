#pragma once
// The brawler, the second game mode: its stage and controls, the player's fighter and the
// opponents.
#include "engine/ClipClass.h"

namespace brawler {

// Registers every brawler class.
void registerClasses(engine::Registry& registry);

}  // namespace brawler
