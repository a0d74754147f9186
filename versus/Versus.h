#pragma once
// The versus game: the five ladder stages and the tutorial, with every clip of their fights.
#include "engine/ClipClass.h"

namespace versus {

// Registers every versus class.
void registerClasses(engine::Registry& registry);

// The parts, each in its own files.
void registerStagesAndFlow(engine::Registry& registry);    // stages, ladder, pause, announcer
void registerControllersAndZones(engine::Registry& registry);  // controllers, cycle, zones
void registerHudAndButtons(engine::Registry& registry);    // panel, bars, meters, buttons, cover
void registerMoveSets(engine::Registry& registry);         // every fighter's move clips

}  // namespace versus
