#pragma once
#include <string_view>

namespace platform {

// Plays embedded sounds by name. Voices are never tracked: a sound is started and forgotten.
class Sound {
 public:
  virtual ~Sound() = default;
  // Starts the named sound once on a new voice at the volume (0 to 1). Returns false when no voice
  // could be had (all channels busy, unknown name); nothing is queued for later.
  virtual bool start(std::string_view name, double volume) = 0;
  // Silences every voice at once.
  virtual void stopAll() = 0;
};

}  // namespace platform
