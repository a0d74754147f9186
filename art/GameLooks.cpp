/*
 * Builds the shared table of looks on the first call, then returns that same table ever after.
 */
#include "art/GameLooks.h"

#include "art/brawler/BrawlerLooks.h"
#include "art/shell/ShellLooks.h"
#include "art/versus/VersusLooks.h"

namespace art {

const Looks& gameLooks() {
  static const Looks looks = [] {
    Looks all;
    addShellLooks(all);
    registerVersusLooks(all);
    registerBrawlerLooks(all);
    return all;
  }();
  return looks;
}

}  // namespace art
