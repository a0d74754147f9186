#pragma once
// Notices for the player (the records set aside, a browser that would not open, no sound device, a
// save lost): each one is a line on the terminal with its detail, and a banner with its headline
// over the window for a few seconds, whenever it comes. The banners are drawn over the game's
// frame and change nothing of the game.
#include <cstddef>
#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/Notices.h"

namespace desktop {

// How long a banner stays up, in seconds at the game's base frame rate.
inline constexpr int kNoticeSeconds = 5;
// Banners up at once; later notices wait for a place.
inline constexpr std::size_t kNoticesUpAtOnce = 3;

class NoticeBoard {
 public:
  // A banner stays up for `framesUp` drawn frames.
  NoticeBoard(std::ostream& terminal, int framesUp) : terminal_(terminal), framesUp_(framesUp) {}

  // Prints `fightgame: HEADLINE (DETAIL)` and puts the headline's banner up, or in line for a
  // place. A headline whose banner is up already stays up its full time again instead of standing
  // there twice.
  void post(const platform::Notice& notice);
  // A frame with the banners up now was drawn: their time runs on, and those whose time is up
  // give their places to the first in line.
  void frameDrawn();
  // The headlines of the banners up now, the oldest first.
  std::vector<std::string> up() const;

 private:
  struct Banner {
    std::string headline;
    int framesLeft = 0;
  };
  void fillPlaces();

  std::ostream& terminal_;
  int framesUp_;
  std::vector<Banner> up_;
  std::deque<std::string> waiting_;
};

}  // namespace desktop
