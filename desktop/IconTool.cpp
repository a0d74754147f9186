// fightgame-icons FOLDER: writes the game's icon into FOLDER as a hicolor icon theme
// (SIZExSIZE/apps/fightgame.png), for the install.
#include <SDL.h>

#include <iostream>
#include <string>

#include "desktop/Icon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fightgame-icons FOLDER\n";
    return 2;
  }
  std::string error;
  const bool written = desktop::writeIconTheme(argv[1], "fightgame", error);
  SDL_Quit();
  if (!written) {
    std::cerr << "fightgame-icons: " << error << "\n";
    return 1;
  }
  return 0;
}
