#pragma once
// The headless script driver: runs a game from a scenario file, one command a line, and prints
// what the game does to the world as a trace. It never opens a window or a sound device.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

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

// Runs the script, read to its end before its first line runs. Returns 0 when it ran to its end or
// the game asked to exit (the lines after that are not run). Returns 2 after printing `line N:
// message` to `errors` for an unknown command, a malformed line or a command that cannot be
// carried out (a PATH with no clip, a failed screenshot), the words it repeats quoted by
// quotedWord; and after a message alone when the script cannot be read to its end (no line of it
// runs) or the set-up fails (the saved records cannot be opened). The trace goes to `trace`, one
// line each; engine warnings go to `errors` as `warning TEXT`, and notices for the player (the
// records set aside, a save lost) as `HEADLINE (DETAIL)`. Nothing depends on the wall clock: the
// same script, seed and saved records give the same trace.
//
// Words are separated by blanks; a `#` that begins a word starts a comment. A `set value NAME
// TEXT` or `set text PATH TEXT` line has no comment: TEXT is everything after the blank that
// follows NAME or PATH. A PATH is resolved by Runtime::find; `/` is the root, as `dump` prints
// it. A text field's PATH is its clip's PATH and the text's name (`gameOn.Score`; a name alone
// is the root's). `goto`, `step`, `set x|y` and `set text` act as a frame script's sends do: on a
// PATH that names no clip they do nothing. A touch is made by finger 1 unless the line ends in
// `finger N`; each finger is its own pointer. `dump` prints every clip, hidden ones too
// (`visible no`), in drawing order. The monkey lifts its fingers when done; when the game exits
// while the monkey plays, the monkey starts it again on the same data folder (as a player reopens
// it: new services, the records as saved), prints `relaunch` and plays on until TICKS ticks have
// run, so the script goes on after it.
int runScript(const session::Game& game, std::istream& script, const Options& options,
              std::ostream& trace, std::ostream& errors);

}  // namespace driver
