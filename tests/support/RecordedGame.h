#pragma once
// A game session on recording services, for tests and benchmarks that run a game: what the game
// asks of the world lands in `trace` (one line each, as the script driver prints it), engine and
// registry warnings in `warnings`, notices for the player in `notices`, and the records stay in
// memory (or with the caller, so that a game started again finds them).
//
//   testsupport::RecordedGame game(session::makeGame(shell::builtInSettings()));
//   game.tick(12);
//   game.tap("Chapter1");
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Runtime.h"
#include "platform/Recording.h"
#include "session/GameSession.h"
#include "tests/support/NoticePrinting.h"

namespace testsupport {

struct RecordedGameOptions {
  std::string cpuFamily = "x86";
  bool traceSaves = true;  // each saved property as a `save RECORD PROPERTY "TEXT"` line
  bool start = true;       // false leaves the root unstarted until start()
  // Records kept by the caller, so that a game started again finds them; null: the game's own,
  // in memory.
  platform::Storage* records = nullptr;
};

// Any set of classes as a game on the root `rootClass`.
inline session::Game gameOf(std::function<void(engine::Registry&)> registerClasses,
                            std::string rootClass) {
  session::Game game;
  game.registerClasses = std::move(registerClasses);
  game.rootClass = std::move(rootClass);
  return game;
}

class RecordedGame {
 public:
  // Throws std::runtime_error when the game cannot be made (no such root class).
  explicit RecordedGame(const session::Game& game, const RecordedGameOptions& options = {})
      : world_([this](const std::string& line) { trace.push_back(line); }, options.cpuFamily) {
    session::SessionOptions session;
    session.records = options.records != nullptr ? options.records : &world_.storage;
    if (options.traceSaves)
      session.saves = [this](const std::string& line) { trace.push_back(line); };
    session.warnings = [this](const std::string& warning) { warnings.push_back(warning); };
    session.notices = [this](const platform::Notice& notice) { notices.push_back(notice); };
    session.frameRateChanged = [this](int rate) {
      trace.push_back("framerate " + std::to_string(rate));
    };
    std::string error;
    session_ = session::GameSession::open(
        game, session::FrontEnd{world_.sound, world_.web, world_.app, world_.random}, session,
        error);
    if (!session_) throw std::runtime_error(error);
    if (options.start) session_->start();
  }
  RecordedGame(const RecordedGame&) = delete;
  RecordedGame& operator=(const RecordedGame&) = delete;

  session::GameSession& session() { return *session_; }
  engine::Runtime& runtime() { return session_->runtime(); }
  const engine::Runtime& runtime() const { return session_->runtime(); }
  engine::ClipRef root() const { return runtime().root(); }
  engine::ClipRef find(std::string_view path) const { return runtime().find(path); }

  void start() { session_->start(); }
  void tick(int count = 1) {
    for (int i = 0; i < count; ++i) session_->tick();
  }
  // Touches at the centre of the clip's bounds, routed like real ones; each finger is a pointer
  // of its own. False when the clip is absent. A tap lifts the finger where it went down,
  // whatever the press did to the clip.
  bool tap(engine::ClipRef clip, int finger = 1) {
    if (!clip) return false;
    const auto [x, y] = centre(clip);
    runtime().pointerDown(finger, x, y);
    runtime().pointerUp(finger, x, y);
    return true;
  }
  bool tap(std::string_view path) { return tap(find(path)); }
  bool press(engine::ClipRef clip, int finger = 1) {
    if (!clip) return false;
    const auto [x, y] = centre(clip);
    runtime().pointerDown(finger, x, y);
    return true;
  }
  bool release(engine::ClipRef clip, int finger = 1) {
    if (!clip) return false;
    const auto [x, y] = centre(clip);
    runtime().pointerUp(finger, x, y);
    return true;
  }
  void releaseAt(double x, double y, int finger = 1) { runtime().pointerUp(finger, x, y); }

  platform::RecordingWeb& web() { return world_.web; }
  platform::RecordingApp& app() { return world_.app; }
  platform::RecordingSound& sound() { return world_.sound; }
  platform::MemoryStorage& storage() { return world_.storage; }
  platform::ScriptedRandom& random() { return world_.random; }

  // The trace lines since the last call.
  std::vector<std::string> takeTrace() { return std::exchange(trace, {}); }

  std::vector<std::string> trace;
  std::vector<std::string> warnings;
  std::vector<platform::Notice> notices;

 private:
  static std::pair<double, double> centre(engine::ClipRef clip) {
    const engine::Bounds b = clip.bounds();
    return {b.centreX(), b.centreY()};
  }

  platform::RecordingServices world_;
  std::unique_ptr<session::GameSession> session_;
};

}  // namespace testsupport
