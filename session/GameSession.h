#pragma once
// One game as every front end runs it: the game's classes registered and checked, its saved
// records, the services the front end brings and the clip runtime on them. The desktop loop and
// the script driver each make one (the driver a new one when the game is started again), and so
// do the tests and benchmarks that run a game; only the services differ.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "platform/LineSink.h"
#include "platform/Notices.h"
#include "platform/Recording.h"
#include "platform/Services.h"

namespace session {

// What a front end needs to know of a game: its classes, its root and where its shared values
// live.
struct Game {
  std::string name = "fightgame";  // names the default data folder
  std::function<void(engine::Registry&)> registerClasses;
  std::string rootClass;
  // Path of the clip whose text values are the game's shared values.
  std::string holderPath = "PlayerInfoHolder";
  int baseFrameRate = engine::RuntimeOptions{}.baseFrameRate;
};

// The services a front end brings; the session adds the saved records.
struct FrontEnd {
  platform::Sound& sound;
  platform::Web& web;
  platform::App& app;
  platform::Random& random;
};

struct SessionOptions {
  // The saved records: these, kept by the caller (tests keep them in memory), or else the SQLite
  // file in `dataDir` (empty: the game's default data folder).
  platform::Storage* records = nullptr;
  std::filesystem::path dataDir;
  // When set, each property of a successful save is traced as `save RECORD PROPERTY "TEXT"`.
  platform::LineSink saves;
  // The registry's problems and the engine's warnings, one message each.
  platform::LineSink warnings;
  // A notice for the player about the records (a damaged file moved aside, a save lost), when
  // they are opened or later in the run.
  platform::NoticeSink notices;
  // Each change of the frame rate in force.
  std::function<void(int rate)> frameRateChanged;
};

class GameSession {
 public:
  // Registers and checks the game's classes, opens the records and builds the runtime on the
  // front end's services; start() then starts the game. Null, with `error`, when the records
  // cannot be opened or the runtime refuses the game (no such root class, a refused frame rate).
  // The front end's services and the sinks must outlive the session.
  static std::unique_ptr<GameSession> open(const Game& game, const FrontEnd& frontEnd,
                                           const SessionOptions& options, std::string& error);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // The root at its frame 1, then the web's reports so far.
  void start();
  // One tick of the main loop: the clips' tick, then the web's reports that came in.
  void tick();
  bool exitRequested() const { return services_.app.exitRequested(); }

  engine::Runtime& runtime() { return *runtime_; }
  const engine::Runtime& runtime() const { return *runtime_; }
  platform::Services& services() { return services_; }
  const Game& game() const { return game_; }
  // The clip of the shared values (absent only in a game that has none).
  engine::ClipRef holder() const { return runtime_->find(game_.holderPath); }

 private:
  GameSession(Game game, const FrontEnd& frontEnd, std::unique_ptr<platform::Storage> ownRecords,
              platform::Storage& records, const SessionOptions& options);
  // The records as the clips reach them: through the trace of saves and the notice of a lost
  // save, each when the front end asks for it.
  platform::Storage& wrapRecords(platform::Storage& records, const SessionOptions& options);

  Game game_;
  engine::Registry registry_;
  std::unique_ptr<platform::Storage> ownRecords_;
  std::vector<std::unique_ptr<platform::Storage>> recordWrappers_;  // the outermost last
  platform::Services services_;
  // Last, so it goes first and releases what its clips hold of the services while they stand.
  std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace session
