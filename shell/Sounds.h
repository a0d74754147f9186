#pragma once
// Sound cues. Every sound of the game is started by a cue: a label of the sound player
// `PlayerInfoHolder.myGameSound` or of its parts `allAttacks` and `allMusic`. Each cue starts
// one voice at the volume the holder holds at that moment; the same cue sent twice in one tick
// starts one voice, because the second send finds the player already on the cue's frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"

namespace shell {

// Goes to the cue's label on the player that owns it, and plays ("sfClick", "sfxBlock",
// "msxEndingMusic"). An unknown cue is reported as a warning and starts nothing.
void cue(engine::ClipRef from, std::string_view label);

// Ends every voice at once, effects and music alike.
void stopAllSound(engine::ClipRef from);

// The embedded sounds the cues start, each once, in the order of the cue table.
std::vector<std::string> embeddedSoundNames();

void registerSoundPlayers(engine::Registry& registry);

}  // namespace shell
