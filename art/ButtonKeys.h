#pragma once
// The keys that stand for the buttons of the fights, so that a player at a keyboard holds several
// buttons at once as fingers do on a touch screen. The keys mirror the buttons' places. The
// desktop's keyboard and the script driver's key commands press through this table, and the
// buttons' looks mark each button with its key.
#include <span>
#include <string_view>

#include "engine/Runtime.h"

namespace art {

enum class KeyMode { Fight, Brawler };

struct ButtonKey {
  std::string_view key;     // as SDL names it: "A", "1", "Left"
  std::string_view button;  // the button as the player reads it, for the help
  std::string_view path;    // the button's clip, from the root
  KeyMode mode;             // a versus or training fight, or the brawler
};

using ButtonKeys = std::span<const ButtonKey>;

// The game's table: the versus strip left to right and its three charges (the training fight
// has the same strip), then the brawler's arrows, its two rows of buttons and the heal button. A
// key may stand for a button of each mode; it presses whichever of them is on the screen.
ButtonKeys buttonKeys();

// The row of the button at `clip`, when a key stands for it.
const ButtonKey* keyOfButton(ButtonKeys keys, const engine::ClipRef& clip);

// What a button's face shows of its key: the key's name, or an arrowhead for an arrow key.
std::string_view keyMark(std::string_view key);

}  // namespace art
