// Stand-ins for a build without the desktop front end.
#include <iostream>

#include "app/FrontEnds.h"

namespace app {

int runDesktop(const session::Game&, const DesktopOptions&) {
  std::cerr << "fightgame: this build has no desktop front end; run with --script FILE\n";
  return 2;
}

decltype(driver::Options::screenshot) screenshotRenderer(bool) {
  return {};
}

}  // namespace app
