#pragma once
// Facing twins: states, labels and clips that come in a right-facing and a left-facing form.
//
// A facing kept as a text value (a holder value) is read as a number: 0 faces right (an empty
// text reads as 0), 1 faces left, and any other text (a word) faces neither, so every twin choice
// by it selects nothing. Every twin choice reads the text through `facingOf`, and picks its twin
// with `pick`.
#include <optional>

#include "engine/Text.h"

namespace clipkit {

enum class Facing { Right, Left };

constexpr Facing opposite(Facing facing) {
  return facing == Facing::Right ? Facing::Left : Facing::Right;
}

inline std::optional<Facing> facingOf(const engine::Text& text) {
  if (text.equals(0)) return Facing::Right;
  if (text.equals(1)) return Facing::Left;
  return std::nullopt;
}

// The right or the left twin of a pair (labels, clip classes, instance names).
template <typename T>
constexpr T pick(Facing facing, T right, T left) {
  return facing == Facing::Right ? right : left;
}

}  // namespace clipkit
