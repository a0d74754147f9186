#include "session/GameSession.h"

#include <stdexcept>

#include "platform/SqliteStorage.h"

namespace session {

GameSession::GameSession(Game game, const FrontEnd& frontEnd,
                         std::unique_ptr<platform::Storage> ownRecords, platform::Storage& records,
                         const platform::LineSink& saves)
    : game_(std::move(game)),
      ownRecords_(std::move(ownRecords)),
      tracedRecords_(saves ? std::make_unique<platform::TracingStorage>(records, saves) : nullptr),
      services_{frontEnd.sound, tracedRecords_ ? *tracedRecords_ : records, frontEnd.web,
                frontEnd.app, frontEnd.random} {}

GameSession::~GameSession() = default;

std::unique_ptr<GameSession> GameSession::open(const Game& game, const FrontEnd& frontEnd,
                                               const SessionOptions& options, std::string& error) {
  if (!game.registerClasses) {
    error = "the game registers no classes";
    return nullptr;
  }
  std::unique_ptr<platform::Storage> ownRecords;
  platform::Storage* records = options.records;
  if (records == nullptr) {
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? platform::defaultDataDir(game.name) : options.dataDir;
    std::string why;
    ownRecords = platform::SqliteStorage::open(dataDir, why, options.notices);
    if (!ownRecords) {
      error = "cannot open the saved records: " + why;
      return nullptr;
    }
    records = ownRecords.get();
  }
  std::unique_ptr<GameSession> session(
      new GameSession(game, frontEnd, std::move(ownRecords), *records, options.saves));

  game.registerClasses(session->registry_);
  const platform::LineSink warn = options.warnings ? options.warnings : [](const std::string&) {};
  for (const std::string& problem : session->registry_.validate()) warn(problem);
  try {
    session->runtime_ =
        std::make_unique<engine::Runtime>(session->registry_, session->services_, game.rootClass,
                                          engine::RuntimeOptions{game.baseFrameRate});
  } catch (const std::invalid_argument& failure) {
    error = std::string("cannot start the game: ") + failure.what();
    return nullptr;
  }
  session->runtime_->setWarningSink(warn);
  if (options.frameRateChanged) session->runtime_->setFrameRateListener(options.frameRateChanged);
  return session;
}

void GameSession::start() {
  runtime_->start();
  services_.web.deliverPending();
}

void GameSession::tick() {
  runtime_->tick();
  services_.web.deliverPending();
}

}  // namespace session
