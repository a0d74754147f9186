#pragma once
// Fullscreen on and off (F11, Alt+Enter), the 800 by 480 screen letterboxed in the whole display.
#include <SDL.h>

#include <optional>

namespace desktop {

// SDL asks the window manager for fullscreen and at once draws for the whole display. X11 without
// a window manager leaves the window as it is, so the picture would be cut off: there the window
// itself is laid over the display. Going back, the window takes the size (and, without a manager,
// the place) it had, which SDL alone would not give back.
class FullscreenSwitch {
 public:
  // Asks the display whether a window manager takes fullscreen requests.
  explicit FullscreenSwitch(SDL_Window* window);
  FullscreenSwitch(SDL_Window* window, bool windowManager);

  void toggle();
  bool full() const;

 private:
  void coverDisplay();

  SDL_Window* window_;
  bool windowManager_;
  bool covering_ = false;             // laid over the display without a window manager
  std::optional<SDL_Rect> windowed_;  // where the window stood before it went fullscreen
};

// Whether the window's display has a window manager that makes windows fullscreen when SDL asks:
// one that follows the desktop standards SDL's requests are made in. Only X11 can lack one.
bool windowManagerTakesFullscreen(SDL_Window* window);

}  // namespace desktop
