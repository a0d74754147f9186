#pragma once
// The desktop game: an SDL2 window on the 800 by 480 screen, paced one tick per frame at the
// game's frame rate, with mouse and touch, synthesized sound and the real platform services.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "art/Scene.h"
#include "engine/Runtime.h"
#include "session/GameSession.h"

namespace desktop {

struct DesktopConfig {
  std::filesystem::path dataDir;  // empty: the game's default data folder
  std::string cpuFamily;          // empty: the build's processor family
  bool showZones = false;
  std::vector<std::string> soundNames;  // the embedded sounds, synthesized at start-up
};

struct LoopOptions {
  std::uint64_t maxTicks = 0;  // stop after this many ticks; 0 plays until the player exits
  bool realTimePacing = true;  // false runs the ticks back to back (tests)
  // Runs before each frame's events are read, with the ticks run so far; tests push SDL events
  // from here.
  std::function<void(const engine::Runtime&, std::uint64_t ticks)> beforeFrame;
  // Runs after each frame is painted, with the frame's picture as data: the game's screen, then
  // the banners of the notices over it. Tests read the banners from here.
  std::function<void(const engine::Runtime&, const art::Scene& frame)> afterFrame;
};

// Plays until the player exits, the window closes or the tick budget runs out (exit code 0).
// Without a display it says so in one line on `errors` and returns 1. Notices for the player
// (the records set aside, a save lost, a browser that would not open, no sound device) are lines
// on `errors`, with what happened, and banners in the player's words over the window for a few
// seconds, where they cover no button.
int runDesktop(const session::Game& game, const DesktopConfig& config, const LoopOptions& loop,
               std::ostream& errors);

}  // namespace desktop
