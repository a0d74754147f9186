#include "driver/ScriptDriver.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "art/ButtonKeys.h"
#include "driver/Monkey.h"
#include "driver/ScriptLine.h"
#include "platform/Quoting.h"
#include "platform/Random.h"
#include "platform/Recording.h"
#include "session/KeyFingers.h"

namespace driver {

using platform::quotedWord;

namespace {

// A malformed line or a command that cannot be carried out; stops the run.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The result when the game cannot be opened or a line fails; a script that runs through, or whose
// game exits early, gives 0.
constexpr int kScriptFailed = 2;
// Fingers count from 1, as they do in Monkey, which sends its finger 0 as pointer 1.
constexpr int kFirstFinger = 1;

struct Point {
  double x = 0, y = 0;
};

// Quotes and backslashes get a backslash and a line break becomes the two characters \n, so a
// quoted text stays on one trace line. The text a"b followed by a line break comes out as
// "a\"b\n".
std::string inQuotes(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + '"';
}

const char* yesNo(bool value) {
  return value ? "yes" : "no";
}

// The limits count the command word too, so a command with one argument asks for 2.
void expectWords(const ScriptLine& line, std::size_t least, std::size_t most, const char* usage) {
  const std::size_t count = line.words.size();
  if (count < least || count > most) throw ScriptError(std::string("usage: ") + usage);
}

int countArg(std::string_view word) {
  const auto count = parseCount(word);
  if (!count) throw ScriptError("bad count " + quotedWord(word) + " (a whole number, 1 or more)");
  return *count;
}

double numberArg(std::string_view word) {
  const auto number = parseNumber(word);
  if (!number) throw ScriptError("bad number " + quotedWord(word));
  return *number;
}

enum class Touch { Tap, Press, Release };

// The finger of a touch: `finger N` after the `placeWords` words that place it, else finger 1.
int fingerOf(const ScriptLine& line, std::size_t placeWords, const char* usage) {
  // Both counts include the command word. For `tap PATH finger 2`, placeWords is 2 and the line
  // has 4 words, so words[2] must be "finger" and words[3] gives the number. A line that is too
  // short fails on its count before any word is read, which lets callers index their place words
  // once this has returned.
  const std::size_t count = line.words.size();
  if (count == placeWords) return kFirstFinger;
  if (count != placeWords + 2 || line.words[placeWords] != "finger") {
    throw ScriptError(std::string("usage: ") + usage);
  }
  return countArg(line.words[placeWords + 1]);
}

// A frame by number (any whole number; the engine clamps it) or else by label.
engine::FrameRef frameArg(const std::string& word) {
  // The number is tried first, so a label that itself reads as a whole number cannot be reached by
  // name: `12` is frame 12, `intro` is a label.
  if (const auto number = parseInteger(word)) return *number;
  return word;
}

// A text field: the text NAME of the clip at PARENT, addressed as PARENT.NAME (a name alone is
// the root's).
struct TextField {
  engine::ClipRef clip;
  std::string name;
};

// One run of a script: the services, the game on them, and the commands.
class ScriptRun {
 public:
  ScriptRun(const session::Game& game, const Options& options, std::ostream& trace,
            std::ostream& errors)
      : game_(game), options_(options), trace_(trace), errors_(errors) {}

  // Runs the script's text, read whole.
  int run(std::string_view script);

 private:
  using Command = void (ScriptRun::*)(const ScriptLine&);

  // Puts a new Launch in place and starts its session. On failure it writes the reason to the
  // error stream itself and leaves launch_ without a session, so the run has to stop there.
  bool launch();
  void relaunch();
  // Needs an open session, as runtime() does; neither checks for one.
  bool exiting() const { return launch_->session->exitRequested(); }
  engine::Runtime& runtime() const { return launch_->session->runtime(); }
  void execute(const ScriptLine& line);

  void tick(const ScriptLine& line);
  void touchClip(const ScriptLine& line);
  void touchPoint(const ScriptLine& line);
  void touchKey(const ScriptLine& line);
  void event(const ScriptLine& line);
  void reach(const ScriptLine& line);
  void location(const ScriptLine& line);
  void random(const ScriptLine& line);
  void gotoFrame(const ScriptLine& line);
  void step(const ScriptLine& line);
  void set(const ScriptLine& line);
  void print(const ScriptLine& line);
  void dump(const ScriptLine& line);
  void screenshot(const ScriptLine& line);
  void monkey(const ScriptLine& line);

  void touch(Touch kind, Point at, int finger);
  engine::ClipRef resolve(std::string_view path) const;
  TextField textField(const std::string& path) const;
  engine::ClipRef holder() const;
  void dumpClip(engine::ClipRef clip);
  void traceLine(const std::string& line) { trace_ << line << '\n'; }
  // Whatever an error or warning holds, it reaches the terminal as one line and no control.
  void errorLine(std::string_view line) { errors_ << platform::printableLine(line) << '\n'; }

  // One start of the game: the recording services and the game on them. Declared in the order
  // they are needed; the session, last, goes first and releases what its clips hold of the
  // services while those still stand.
  struct Launch {
    explicit Launch(const platform::LineSink& sink, const std::string& cpuFamily)
        : sound(sink), web(sink), app(sink, cpuFamily) {}
    platform::RecordingSound sound;
    platform::RecordingWeb web;
    platform::RecordingApp app;
    session::KeyFingers keys{art::buttonKeys()};  // none down in a game just started
    std::unique_ptr<session::GameSession> session;
  };

  const session::Game& game_;
  const Options& options_;
  std::ostream& trace_;
  std::ostream& errors_;
  platform::LineSink sink_ = [this](const std::string& line) { traceLine(line); };
  platform::ScriptedRandom random_{options_.seed};
  std::unique_ptr<Launch> launch_;
};

int ScriptRun::run(std::string_view script) {
  if (!launch()) return kScriptFailed;
  std::size_t number = 0;
  for (std::size_t start = 0; start < script.size() && !exiting(); ++number) {
    const std::size_t end = std::min(script.find('\n', start), script.size());
    try {
      execute(splitLine(script.substr(start, end - start)));
    } catch (const ScriptError& error) {
      errorLine("line " + std::to_string(number + 1) + ": " + error.what());
      return kScriptFailed;
    }
    start = end + 1;
  }
  return 0;
}

bool ScriptRun::launch() {
  launch_ = std::make_unique<Launch>(
      sink_, options_.cpuFamily.empty() ? platform::buildCpuFamily() : options_.cpuFamily);
  session::SessionOptions session;
  session.dataDir = options_.dataDir;
  session.saves = sink_;
  session.warnings = [this](const std::string& text) { errorLine("warning " + text); };
  session.notices = [this](const platform::Notice& notice) {
    errorLine(platform::noticeLine(notice));
  };
  session.frameRateChanged = [this](int rate) { traceLine("framerate " + std::to_string(rate)); };
  std::string error;
  launch_->session = session::GameSession::open(
      game_, session::FrontEnd{launch_->sound, launch_->web, launch_->app, random_}, session,
      error);
  if (!launch_->session) {
    errorLine(error);
    return false;
  }
  launch_->session->start();
  return true;
}

// The game started again on the same data folder, as a player reopening it.
void ScriptRun::relaunch() {
  traceLine("relaunch");
  // The old session is closed before the new one opens. Assigning the new Launch straight over the
  // old would build the new services while the old session still stood.
  launch_.reset();
  if (!launch()) throw ScriptError("the game could not be started again");
  // Without this check `monkey` could loop for ever on a game that ends at its start, since
  // playing an exited game runs no ticks and the count left would never fall.
  if (exiting()) throw ScriptError("the game ends as soon as it starts");
}

void ScriptRun::execute(const ScriptLine& line) {
  static const std::map<std::string_view, Command> commands = {
      {"tick", &ScriptRun::tick},
      {"tap", &ScriptRun::touchClip},
      {"press", &ScriptRun::touchClip},
      {"release", &ScriptRun::touchClip},
      {"tapat", &ScriptRun::touchPoint},
      {"pressat", &ScriptRun::touchPoint},
      {"releaseat", &ScriptRun::touchPoint},
      {"tapkey", &ScriptRun::touchKey},
      {"presskey", &ScriptRun::touchKey},
      {"releasekey", &ScriptRun::touchKey},
      {"event", &ScriptRun::event},
      {"reach", &ScriptRun::reach},
      {"location", &ScriptRun::location},
      {"random", &ScriptRun::random},
      {"goto", &ScriptRun::gotoFrame},
      {"step", &ScriptRun::step},
      {"set", &ScriptRun::set},
      {"print", &ScriptRun::print},
      {"dump", &ScriptRun::dump},
      {"screenshot", &ScriptRun::screenshot},
      {"monkey", &ScriptRun::monkey},
  };
  if (line.words.empty()) return;
  const auto found = commands.find(line.words.front());
  if (found == commands.end()) {
    throw ScriptError("unknown command " + quotedWord(line.words.front()));
  }
  (this->*found->second)(line);
}

void ScriptRun::tick(const ScriptLine& line) {
  expectWords(line, 1, 2, "tick [N]");
  const int count = line.words.size() == 2 ? countArg(line.words[1]) : 1;
  // Stops early without an error when the game exits, so `tick 100` may run fewer ticks.
  for (int i = 0; i < count && !exiting(); ++i) launch_->session->tick();
}

// Matches by prefix so that `tap` and `tapat` give the same kind. Whatever is neither a tap nor a
// press counts as a release, which holds because the command table sends just the six touch
// commands here.
Touch touchKind(std::string_view command) {
  if (command.starts_with("tap")) return Touch::Tap;
  return command.starts_with("press") ? Touch::Press : Touch::Release;
}

void ScriptRun::touchClip(const ScriptLine& line) {
  const int finger = fingerOf(line, 2, "tap|press|release PATH [finger N]");
  const std::string& path = line.words[1];
  const engine::ClipRef clip = resolve(path);
  if (!clip) throw ScriptError("no clip at " + quotedWord(path));
  const engine::Bounds bounds = clip.bounds();
  if (bounds.empty) throw ScriptError(quotedWord(path) + " has no area to touch");
  touch(touchKind(line.words[0]), Point{bounds.centreX(), bounds.centreY()}, finger);
}

void ScriptRun::touchPoint(const ScriptLine& line) {
  const int finger = fingerOf(line, 3, "tapat|pressat|releaseat X Y [finger N]");
  touch(touchKind(line.words[0]), Point{numberArg(line.words[1]), numberArg(line.words[2])},
        finger);
}

// As the desktop's keyboard presses: the key's own finger at its button's centre.
void ScriptRun::touchKey(const ScriptLine& line) {
  expectWords(line, 2, 2, "tapkey|presskey|releasekey KEY");
  const std::string& key = line.words[1];
  session::KeyFingers& keys = launch_->keys;
  if (!keys.knows(key)) {
    throw ScriptError("unknown key " + quotedWord(key) + " (a key of the buttons' table)");
  }
  const Touch kind = touchKind(line.words[0]);
  if (kind != Touch::Release) keys.press(runtime(), key);
  if (kind == Touch::Press || exiting()) return;
  keys.release(runtime(), key);
}

// A press sends the down, a release the up, and a tap both at the same point with no tick between.
// If the down of a tap makes the game exit, the up is not sent.
void ScriptRun::touch(Touch kind, Point at, int finger) {
  if (kind != Touch::Release) runtime().pointerDown(finger, at.x, at.y);
  if (kind == Touch::Press || exiting()) return;
  runtime().pointerUp(finger, at.x, at.y);
}

void ScriptRun::event(const ScriptLine& line) {
  static const std::map<std::string_view, engine::Lifecycle> events = {
      {"activate", engine::Lifecycle::Activate},
      {"deactivate", engine::Lifecycle::Deactivate},
      {"back", engine::Lifecycle::Back},
  };
  expectWords(line, 2, 2, "event activate|deactivate|back");
  const auto found = events.find(line.words[1]);
  if (found == events.end()) {
    throw ScriptError("unknown event " + quotedWord(line.words[1]) +
                      " (activate, deactivate or back)");
  }
  runtime().lifecycle(found->second);
}

void ScriptRun::reach(const ScriptLine& line) {
  expectWords(line, 2, 2, "reach yes|no");
  const std::string& answer = line.words[1];
  if (answer != "yes" && answer != "no") {
    throw ScriptError("unknown reach answer " + quotedWord(answer) + " (yes or no)");
  }
  launch_->web.injectReachability(answer == "yes");
  launch_->web.deliverPending();
}

void ScriptRun::location(const ScriptLine& line) {
  expectWords(line, 2, 2, "location URL");
  launch_->web.injectLocation(line.words[1]);
  launch_->web.deliverPending();
}

void ScriptRun::random(const ScriptLine& line) {
  // No upper limit on the words: `random 0.1 0.5` queues two numbers, in that order.
  expectWords(line, 2, std::numeric_limits<std::size_t>::max(), "random R [R ...]");
  // All checked first, so a bad number queues none of the line.
  std::vector<double> numbers;
  for (std::size_t i = 1; i < line.words.size(); ++i) numbers.push_back(numberArg(line.words[i]));
  for (const double number : numbers) random_.queue(number);
}

// Sent as a frame script sends it: a PATH that names no clip is skipped.
void ScriptRun::gotoFrame(const ScriptLine& line) {
  expectWords(line, 4, 4, "goto PATH FRAME|LABEL play|stop");
  const std::string& mode = line.words[3];
  if (mode != "play" && mode != "stop") {
    throw ScriptError("unknown go-to " + quotedWord(mode) + " (play or stop)");
  }
  const engine::ClipRef clip = resolve(line.words[1]);
  const engine::FrameRef frame = frameArg(line.words[2]);
  if (mode == "play") {
    clip.gotoAndPlay(frame);
  } else {
    clip.gotoAndStop(frame);
  }
}

void ScriptRun::step(const ScriptLine& line) {
  expectWords(line, 2, 2, "step PATH");
  resolve(line.words[1]).nextFrame();
}

// "/" is the root itself, as `dump` prints it.
engine::ClipRef ScriptRun::resolve(std::string_view path) const {
  return path == "/" ? runtime().root() : runtime().find(path);
}

engine::ClipRef ScriptRun::holder() const {
  const engine::ClipRef clip = launch_->session->holder();
  if (!clip) throw ScriptError("no holder clip at " + game_.holderPath);
  return clip;
}

TextField ScriptRun::textField(const std::string& path) const {
  // Splits at the last dot, since the clip path may hold dots itself: `a.b.score` is the text
  // `score` of the clip at `a.b`, and `/.score` is the same field as `score`.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return {runtime().root(), path};
  return {resolve(std::string_view(path).substr(0, dot)), path.substr(dot + 1)};
}

// Like a script's writes, those to a PATH that names no clip are skipped.
void ScriptRun::set(const ScriptLine& line) {
  // A bare `set` gives an empty word here and so ends in the usage error below instead of reading
  // past the words.
  const std::string what = line.words.size() > 1 ? line.words[1] : "";
  if (what == "value") {
    expectWords(line, 3, 3, "set value NAME TEXT");
    // TEXT comes from line.verbatim and is not counted among the words, which is why three words
    // are expected although the usage shows four parts.
    holder().setText(line.words[2], engine::Text(line.verbatim));
  } else if (what == "text") {
    expectWords(line, 3, 3, "set text PATH TEXT");
    const TextField field = textField(line.words[2]);
    field.clip.setText(field.name, engine::Text(line.verbatim));
  } else if (what == "x" || what == "y") {
    expectWords(line, 4, 4, "set x|y PATH N");
    const double position = numberArg(line.words[3]);
    const engine::ClipRef clip = resolve(line.words[2]);
    if (what == "x") {
      clip.setX(position);
    } else {
      clip.setY(position);
    }
  } else {
    throw ScriptError("usage: set value NAME TEXT, set text PATH TEXT or set x|y PATH N");
  }
}

// Left, top, right and bottom in the screen's pixels, as x and y print; nothing without an area.
std::string boxText(const engine::Bounds& bounds) {
  if (bounds.empty) return "absent";
  return engine::shortestDecimal(bounds.left) + " " + engine::shortestDecimal(bounds.top) + " " +
         engine::shortestDecimal(bounds.right) + " " + engine::shortestDecimal(bounds.bottom);
}

void ScriptRun::print(const ScriptLine& line) {
  expectWords(line, 3, 3, "print frame|value|text|x|y|box|shown PATH");
  const std::string& what = line.words[1];
  const std::string& target = line.words[2];
  if (what == "value") {
    traceLine("value " + target + " " + inQuotes(holder().text(target).str()));
    return;
  }
  if (what == "text") {
    const TextField field = textField(target);
    traceLine("text " + target + " " +
              (field.clip ? inQuotes(field.clip.text(field.name).str()) : "absent"));
    return;
  }
  const engine::ClipRef clip = resolve(target);
  const auto described = [&](auto read) { return clip ? read() : std::string("absent"); };
  if (what == "frame") {
    traceLine("frame " + target + " " + described([&] { return std::to_string(clip.frame()); }));
  } else if (what == "x") {
    traceLine("x " + target + " " + described([&] { return engine::shortestDecimal(clip.x()); }));
  } else if (what == "y") {
    traceLine("y " + target + " " + described([&] { return engine::shortestDecimal(clip.y()); }));
  } else if (what == "box") {
    traceLine("box " + target + " " + described([&] { return boxText(clip.bounds()); }));
  } else if (what == "shown") {
    traceLine("shown " + target + " " + yesNo(clip.shown()));
  } else {
    throw ScriptError("unknown print " + quotedWord(what) +
                      " (frame, value, text, x, y, box or shown)");
  }
}

void ScriptRun::dump(const ScriptLine& line) {
  expectWords(line, 1, 1, "dump");
  dumpClip(runtime().root());
}

// Pre-order, so the lines come in drawing order, each parent before what it holds.
void ScriptRun::dumpClip(engine::ClipRef clip) {
  const std::string path = clip.path();
  // The root's empty path is printed as "/", the form resolve() accepts back. A stopped root on
  // frame 1 gives "/", its class name, then "frame 1 stopped" and the position and visibility.
  traceLine((path.empty() ? "/" : path) + " " + clip.clipClass()->name + " frame " +
            std::to_string(clip.frame()) + (clip.playing() ? " playing" : " stopped") + " x " +
            engine::shortestDecimal(clip.x()) + " y " + engine::shortestDecimal(clip.y()) +
            " visible " + yesNo(clip.visible()));
  for (std::size_t i = 0; i < clip.childCount(); ++i) dumpClip(clip.childAt(i));
}

void ScriptRun::screenshot(const ScriptLine& line) {
  expectWords(line, 2, 2, "screenshot FILE");
  if (!options_.screenshot) {
    throw ScriptError("screenshot needs the desktop front end, which this build does not have");
  }
  std::string error;
  if (!options_.screenshot(runtime(), line.words[1], error)) {
    throw ScriptError("screenshot " + quotedWord(line.words[1]) + " failed: " + error);
  }
}

// When the game exits, the monkey starts it again and plays on until all the ticks have run.
void ScriptRun::monkey(const ScriptLine& line) {
  expectWords(line, 3, 3, "monkey TICKS SEED");
  const int ticks = countArg(line.words[1]);
  const auto seed = parseSeed(line.words[2]);
  if (!seed) throw ScriptError("bad seed " + quotedWord(line.words[2]) + " (a whole number)");
  Monkey player(*seed);
  for (int left = ticks; left > 0;) {
    left -= player.play(*launch_->session, left);
    if (exiting()) relaunch();
  }
}

// Read whole before the game starts, so a read that fails part-way never runs half a script.
// Reads of a fixed size, so a script without an end (/dev/zero) is refused at the limit.
std::optional<std::string> readWhole(std::istream& script, std::string& why) {
  std::string text;
  std::array<char, std::size_t{64} << 10> chunk{};
  while (script) {
    script.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    const auto got = static_cast<std::size_t>(script.gcount());
    if (got > kMostScriptBytes - text.size()) {
      why = "it holds more than " + std::to_string(kMostScriptBytes >> 20) + " MiB";
      return std::nullopt;
    }
    text.append(chunk.data(), got);
  }
  if (script.bad()) {
    why = "it cannot be read to its end";
    return std::nullopt;
  }
  return text;
}

// The one refusal of a script that cannot be had whole; nothing of it runs.
int refuseScript(std::ostream& errors, std::string_view name, std::string_view why) {
  errors << "cannot read script " << quotedWord(name) << ": " << platform::printableLine(why)
         << '\n';
  return kScriptFailed;
}

}  // namespace

int runScript(const session::Game& game, std::istream& script, std::string_view name,
              const Options& options, std::ostream& trace, std::ostream& errors) {
  std::string why;
  const std::optional<std::string> text = readWhole(script, why);
  if (!text) return refuseScript(errors, name, why);
  ScriptRun run(game, options, trace, errors);
  return run.run(*text);
}

// A folder opens like a file whose every read fails, so it is named before it is opened.
int runScriptFile(const session::Game& game, const std::filesystem::path& file,
                  const Options& options, std::ostream& trace, std::ostream& errors) {
  std::error_code unseen;  // a path that cannot be looked at is left to the open, which says why
  if (std::filesystem::is_directory(file, unseen)) {
    return refuseScript(errors, file.string(), "it is a folder");
  }
  std::ifstream script(file, std::ios::binary);
  if (!script) return refuseScript(errors, file.string(), std::strerror(errno));
  return runScript(game, script, file.string(), options, trace, errors);
}

}  // namespace driver
