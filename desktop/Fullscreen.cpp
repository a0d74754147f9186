/*
 * Moves a window between its windowed rectangle and the whole display, either through the window
 * manager or by laying the window over the display itself. The way is chosen once, at
 * construction; toggle then asks full() for the direction, and remembers the rectangle going in to
 * restore it coming out.
 */
#include "desktop/Fullscreen.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace desktop {

FullscreenSwitch::FullscreenSwitch(SDL_Window* window)
    : FullscreenSwitch(window, windowManagerTakesFullscreen(window)) {}

FullscreenSwitch::FullscreenSwitch(SDL_Window* window, bool windowManager)
    : window_(window), windowManager_(windowManager) {}

bool FullscreenSwitch::full() const {
  if (!windowManager_) return covering_;
  // Read from SDL each time rather than remembered, so fullscreen that toggle did not start counts
  // too.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void FullscreenSwitch::toggle() {
  if (!full()) {
    SDL_Rect windowed{};
    SDL_GetWindowPosition(window_, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window_, &windowed.w, &windowed.h);
    // Must be read before the window changes, or the fullscreen size would be stored.
    windowed_ = windowed;
    if (windowManager_) {
      SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
      coverDisplay();
    }
    return;
  }
  if (windowManager_) SDL_SetWindowFullscreen(window_, 0);
  covering_ = false;
  if (!windowed_) return;  // made fullscreen by the window manager itself
  SDL_SetWindowSize(window_, windowed_->w, windowed_->h);
  // A window manager puts the window back itself, its frame around it.
  if (!windowManager_) SDL_SetWindowPosition(window_, windowed_->x, windowed_->y);
  windowed_.reset();
}

void FullscreenSwitch::coverDisplay() {
  SDL_Rect display{};
  // On failure covering_ stays false, so full() still says windowed and the next toggle tries
  // again.
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
  // Displays share one coordinate space: a second one may start at x 1920, so its origin is
  // needed, not 0.
  SDL_SetWindowPosition(window_, display.x, display.y);
  SDL_SetWindowSize(window_, display.w, display.h);
  covering_ = true;
}

bool windowManagerTakesFullscreen(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo fails unless the version is filled in first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return true;
  }
  // Such a manager names a window of its own on the root window.
  Display* const display = info.info.x11.display;
  // True means look up only: None comes back if nobody ever created the atom.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* value = nullptr;
  // A missing property also returns Success, with type None and count 0, hence the checks on both.
  const bool named =
      XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                         &format, &count, &left, &value) == Success &&
      type == XA_WINDOW && count == 1;
  if (value != nullptr) XFree(value);
  return named;
#else
  (void)window;
  return true;
#endif
}

}  // namespace desktop
