#pragma once
// Notices for the player about something the game met outside itself (a records file set aside,
// a browser that would not open, no sound device): the front end shows the headline where the
// player looks and puts the detail on the terminal.
#include <functional>
#include <string>

namespace platform {

struct Notice {
  std::string headline;  // what it means for the player, in the player's words
  std::string detail;    // what happened, in the words of whoever reads the terminal

  friend bool operator==(const Notice&, const Notice&) = default;
};

using NoticeSink = std::function<void(const Notice& notice)>;

// The notice as one line for the terminal: `HEADLINE (DETAIL)`, the headline alone when there is
// no detail; every byte outside printable ASCII written as \xHH (platform::printableLine).
std::string noticeLine(const Notice& notice);

}  // namespace platform
