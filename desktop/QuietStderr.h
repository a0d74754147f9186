#pragma once
// The libraries below SDL (ALSA, Wayland, ...) write their own complaints to stderr when a device
// or display is missing. While one of these lives, stderr goes nowhere, so the player reads the
// game's one line instead of theirs.

namespace desktop {

class QuietStderr {
 public:
  QuietStderr();
  // What was written meanwhile goes nowhere too.
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace desktop
