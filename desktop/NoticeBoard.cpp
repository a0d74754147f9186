#include "desktop/NoticeBoard.h"

#include <algorithm>
#include <ostream>

namespace desktop {

void NoticeBoard::post(const std::string& notice) {
  terminal_ << "fightgame: " << notice << "\n";
  const auto shown = std::find_if(up_.begin(), up_.end(),
                                  [&](const Banner& banner) { return banner.notice == notice; });
  if (shown != up_.end()) {
    shown->framesLeft = framesUp_;
  } else if (std::find(waiting_.begin(), waiting_.end(), notice) == waiting_.end()) {
    waiting_.push_back(notice);
    fillPlaces();
  }
}

void NoticeBoard::frameDrawn() {
  for (Banner& banner : up_) --banner.framesLeft;
  std::erase_if(up_, [](const Banner& banner) { return banner.framesLeft <= 0; });
  fillPlaces();
}

std::vector<std::string> NoticeBoard::up() const {
  std::vector<std::string> notices;
  notices.reserve(up_.size());
  for (const Banner& banner : up_) notices.push_back(banner.notice);
  return notices;
}

void NoticeBoard::fillPlaces() {
  while (up_.size() < kNoticesUpAtOnce && !waiting_.empty()) {
    up_.push_back(Banner{std::move(waiting_.front()), framesUp_});
    waiting_.pop_front();
  }
}

}  // namespace desktop
