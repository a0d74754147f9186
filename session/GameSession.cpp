/*
 * Builds one running game from its description, the front end's services and the options, then
 * drives it tick by tick. open() takes the caller's records or opens an SQLite file, and the
 * constructor may layer wrappers over them before they join the services. Only then are the
 * classes registered and the runtime built on both. start() and tick() use the runtime unchecked,
 * which holds because open() hands out a session only once it has one.
 */
#include "session/GameSession.h"

#include <stdexcept>

#include "platform/SqliteStorage.h"

namespace session {

namespace {

// Wraps the records: a save that does not reach them is a notice for the player, who would
// otherwise find the game's progress gone at the next start.
class NoticedRecords : public platform::Storage {
 public:
  NoticedRecords(platform::Storage& inner, platform::NoticeSink notices)
      : inner_(inner), notices_(std::move(notices)) {}
  std::optional<std::string> read(std::string_view record, std::string_view property) override {
    return inner_.read(record, property);
  }
  bool save(std::span<const platform::PropertyWrite> writes) override {
    if (inner_.save(writes)) return true;
    notices_({"The game could not be saved",
              "the saved records were not written; the next save tries again"});
    return false;
  }

 private:
  platform::Storage& inner_;
  platform::NoticeSink notices_;
};

}  // namespace

// wrapRecords() runs while services_ is being initialised and appends to recordWrappers_, so that
// vector must stay declared before services_. `records` may refer to the object that ownRecords
// owns; moving the pointer leaves that object where it is.
GameSession::GameSession(Game game, const FrontEnd& frontEnd,
                         std::unique_ptr<platform::Storage> ownRecords, platform::Storage& records,
                         const SessionOptions& options)
    : game_(std::move(game)),
      ownRecords_(std::move(ownRecords)),
      services_{frontEnd.sound, wrapRecords(records, options), frontEnd.web, frontEnd.app,
                frontEnd.random} {}

// With both sinks set, a save goes through the notice wrapper, then the trace, then the records;
// with neither, `records` itself comes back. NoticedRecords keeps a reference to the layer
// beneath, which stays valid when the vector grows because the vector holds pointers.
platform::Storage& GameSession::wrapRecords(platform::Storage& records,
                                            const SessionOptions& options) {
  if (options.saves) {
    recordWrappers_.push_back(std::make_unique<platform::TracingStorage>(records, options.saves));
  }
  platform::Storage& traced = recordWrappers_.empty() ? records : *recordWrappers_.back();
  if (options.notices) {
    recordWrappers_.push_back(std::make_unique<NoticedRecords>(traced, options.notices));
  }
  return recordWrappers_.empty() ? records : *recordWrappers_.back();
}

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
      new GameSession(game, frontEnd, std::move(ownRecords), *records, options));

  game.registerClasses(session->registry_);
  // Calling an empty std::function throws, so a missing sink is replaced by one that does nothing.
  // Problems found by validate() are only reported; they do not stop the opening.
  const platform::LineSink warn = options.warnings ? options.warnings : [](const std::string&) {};
  for (const std::string& problem : session->registry_.validate()) warn(problem);
  // Only std::invalid_argument becomes an error text; any other exception passes on to the caller.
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
