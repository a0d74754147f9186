#pragma once
// The headless script driver: runs a game from a scenario file, one command a line, and prints
// what the game does to the world as a trace. It never opens a window or a sound device.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Runtime.h"
#include "session/GameSession.h"

namespace driver {

struct Options {
  std::filesystem::path dataDir;  // empty: the default data folder of the game
  std::uint64_t seed = 1;
  std::string cpuFamily;  // empty: the build's processor family
  // Draws the screen into a PNG; empty until a front end that can render is linked in.
  std::function<bool(const engine::Runtime&, const std::filesystem::path&, std::string& error)>
      screenshot;
};

// The most a script may hold, far beyond any real one: a script without an end (/dev/zero) is
// refused once its reading passes it.
inline constexpr std::size_t kMostScriptBytes = std::size_t{64} << 20;

// Runs the script `name`, read to its end before its first line runs. Returns 0 when it ran to
// its end or the game asked to exit (the lines after that are not run). Returns 2 after printing
// `cannot read script "NAME": REASON` to `errors`, running nothing, when it cannot be read to its
// end or holds more than kMostScriptBytes; after printing `line N: message` for an unknown
// command, a malformed line or a command that cannot be carried out (a PATH with no clip, a
// failed screenshot), the words it repeats quoted by platform::quotedWord; and after a message
// alone when the set-up fails (the saved records cannot be opened). The trace goes to `trace`,
// one line each; engine warnings go to `errors` as `warning TEXT`, notices for the player (the
// records set aside, a save lost) as `HEADLINE (DETAIL)`, and every line to `errors` is one line
// with no control byte in it (platform::printableLine). Nothing depends on the wall
// clock: the same script, seed and saved records give the same trace.
//
// Words are separated by blanks; a `#` that begins a word starts a comment. A `set value NAME
// TEXT` or `set text PATH TEXT` line has no comment: TEXT is everything after the blank that
// follows NAME or PATH. A PATH is resolved by Runtime::find; `/` is the root, as `dump` prints
// it. A text field's PATH is its clip's PATH and the text's name (`gameOn.Score`; a name alone
// is the root's). `goto`, `step`, `set x|y` and `set text` act as a frame script's sends do: on a
// PATH that names no clip they do nothing. A touch is made by finger 1 unless the line ends in
// `finger N`; each finger is its own pointer. `tapkey`, `presskey` and `releasekey KEY` press
// through the table of the buttons' keys as the desktop's keyboard does (session::KeyFingers):
// each key a finger of its own, numbered below zero so it never meets a `finger N`; a KEY not in
// the table stops the run. `dump` prints every clip, hidden ones too
// (`visible no`), in drawing order. The monkey lifts its fingers when done; when the game exits
// while the monkey plays, the monkey starts it again on the same data folder (as a player reopens
// it: new services, the records as saved), prints `relaunch` and plays on until TICKS ticks have
// run, so the script goes on after it.
int runScript(const session::Game& game, std::istream& script, std::string_view name,
              const Options& options, std::ostream& trace, std::ostream& errors);

// Runs the script in `file` as runScript does; a folder or a file that does not open is refused
// in the same words.
int runScriptFile(const session::Game& game, const std::filesystem::path& file,
                  const Options& options, std::ostream& trace, std::ostream& errors);

}  // namespace driver
