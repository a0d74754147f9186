#pragma once
// Notices for the player drawn over the whole frame: one dark band per notice along the top of
// the screen, stacked in order, each text wrapped to the screen's width and cut where it would
// run on past a few lines.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/Scene.h"

namespace art {

inline constexpr std::size_t kNoticeMaxLines = 4;

// The lines a banner shows for `notice`: wrapped to the banner's width, at most kNoticeMaxLines,
// the last one ending in an ellipsis when the notice goes on past it (and so does a word too long
// for a line of its own).
std::vector<std::string> noticeLines(std::string_view notice);

// Draws a banner for each notice over everything in `scene` so far, the first at the top.
void drawNoticeBanners(Scene& scene, std::span<const std::string> notices);

}  // namespace art
