#pragma once
// How a line for the terminal repeats what came from outside the game (a script's word, an
// option, a file name, another library's message), so that no byte of it reaches the terminal as
// a control and every such line stays one line.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// A word as a message repeats it: in quotes, a quote or backslash escaped by a backslash and
// every other byte outside printable ASCII written as \xHH. A long word is cut after its first
// kQuotedWordBytes bytes, and `... (cut, N bytes)` after the closing quote, with the whole
// length, marks the cut.
inline constexpr std::size_t kQuotedWordBytes = 60;
std::string quotedWord(std::string_view word);

// A text as it stands (a line, or a phrase within one), every byte outside printable ASCII
// written as \xHH: a newline or an escape of the text cannot start a line or a control of its
// own. Printable ASCII is left as it is.
std::string printableLine(std::string_view text);

}  // namespace platform
