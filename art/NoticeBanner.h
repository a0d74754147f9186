#pragma once
// Notices for the player drawn over the whole frame: one dark band per notice, stacked in order
// the first on top, each text wrapped to the band's width and cut where it would run on past a
// few lines. The stack stands where it covers none of the player's controls.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/Scene.h"

namespace art {

inline constexpr std::size_t kNoticeMaxLines = 4;
// The narrowest a band is made to keep off the controls.
inline constexpr double kNarrowestNotice = 240;

// The lines a band `bandWidth` wide shows for `notice`: wrapped to its width, at most
// kNoticeMaxLines, the last one ending in an ellipsis when the notice goes on past it (and so
// does a word too long for a line of its own).
std::vector<std::string> noticeLines(std::string_view notice, double bandWidth);

// Where the stack of bands for `notices` stands: clear of every rectangle of `keepClear` by a
// margin, within the screen, at least kNarrowestNotice wide; across the screen's middle line when
// they leave room there, else as near it as they do; of such places the widest, then the one
// nearest the centre; centred on the middle line as far as its room allows. Where there is no
// such place, across the top of the screen.
Rect noticeStackPlace(std::span<const std::string> notices, std::span<const Rect> keepClear);

// Draws a band for each notice over everything in `scene` so far, at noticeStackPlace.
void drawNoticeBanners(Scene& scene, std::span<const std::string> notices,
                       std::span<const Rect> keepClear = {});

}  // namespace art
