/*
 * Switches SDL's screen saver off while the app must stay awake, and writes prefixed debug lines
 * to debugOut_.
 */
#include "desktop/DesktopApp.h"

#include <SDL.h>

#include <ostream>

namespace desktop {

void DesktopApp::setKeepAwake(bool keepAwake) {
  if (keepAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

void DesktopApp::debug(std::string_view text) {
  debugOut_ << "debug " << text << "\n";
}

}  // namespace desktop
