#include "art/GameLooks.h"

#include "art/shell/ShellLooks.h"

namespace art {

const Looks& gameLooks() {
  static const Looks looks = [] {
    Looks all;
    addShellLooks(all);
    return all;
  }();
  return looks;
}

}  // namespace art
