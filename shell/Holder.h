#pragma once
// The shared state holder `PlayerInfoHolder`: the game's named text values, with the sound
// player and the save clip as its children.
#include "engine/ClipClass.h"

namespace shell {

// The values the shell keeps and stores between runs.
inline constexpr const char* kTotalGamePlays = "TotalGamePlays";  // the play counter
inline constexpr const char* kSaveSoundFX = "saveSoundFX";        // effect volume
inline constexpr const char* kSaveMusicFX = "saveMusicFX";        // music volume

// The volumes the sound switch writes.
inline constexpr double kEffectVolumeOn = 0.6;
inline constexpr double kMusicVolumeOn = 0.4;

void registerHolder(engine::Registry& registry);

}  // namespace shell
