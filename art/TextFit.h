#pragma once
// How wide a line of text comes out in the game's fonts, so that a look can choose the size at
// which its texts fit their boxes: one common size for a row of buttons, lines wrapped to fit a
// panel. The painter narrows a text that is too wide for its box; a look that fits its texts
// first never lets that happen.
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/Scene.h"

namespace art {

// The width of one line of `text` at `size` (DejaVu Sans or DejaVu Sans Bold, as the desktop
// draws them), rounded up a little so that a text measured to fit does fit.
double textWidth(std::string_view text, double size, Weight weight);

// The largest whole size, at most `largest`, at which every one of `texts` fits `width`.
double fittingSize(std::span<const std::string_view> texts, double width, double largest,
                   Weight weight);
double fittingSize(std::initializer_list<std::string_view> texts, double width, double largest,
                   Weight weight);

// The words of `text` in lines, each no wider than `width` at `size`; a word wider than that
// stands on a line of its own.
std::vector<std::string> wrapText(std::string_view text, double width, double size, Weight weight);

}  // namespace art
