/*
 * Keeps the banners up now apart from the headlines waiting, and refills free places after each
 * new headline and each drawn frame.
 */
#include "desktop/NoticeBoard.h"

#include <algorithm>
#include <ostream>

namespace desktop {

void NoticeBoard::post(const platform::Notice& notice) {
  terminal_ << "fightgame: " << platform::noticeLine(notice) << "\n";
  const std::string& headline = notice.headline;
  const auto shown = std::find_if(
      up_.begin(), up_.end(), [&](const Banner& banner) { return banner.headline == headline; });
  if (shown != up_.end()) {
    shown->framesLeft = framesUp_;
  } else if (std::find(waiting_.begin(), waiting_.end(), headline) == waiting_.end()) {
    // Reached only by a headline neither up nor waiting; a repeat of a waiting one just prints its
    // line.
    waiting_.push_back(headline);
    fillPlaces();
  }
}

void NoticeBoard::frameDrawn() {
  for (Banner& banner : up_) --banner.framesLeft;
  // With framesUp_ at 2, a banner goes in the second call after it went up.
  std::erase_if(up_, [](const Banner& banner) { return banner.framesLeft <= 0; });
  fillPlaces();
}

std::vector<std::string> NoticeBoard::up() const {
  std::vector<std::string> headlines;
  headlines.reserve(up_.size());
  for (const Banner& banner : up_) headlines.push_back(banner.headline);
  return headlines;
}

void NoticeBoard::fillPlaces() {
  while (up_.size() < kNoticesUpAtOnce && !waiting_.empty()) {
    up_.push_back(Banner{std::move(waiting_.front()), framesUp_});
    waiting_.pop_front();
  }
}

}  // namespace desktop
