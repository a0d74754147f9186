// The saved records at the start of a run, on a records file that an earlier run saved.
//   openRecords: opening the records, the check of the whole file included, and reading the three
//     records the game loads, as every start does.
//   startGame: the script driver starts the real game on that data folder and runs it up to its
//     main menu, the load of the records included, as a player's start does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "driver/ScriptDriver.h"
#include "platform/SqliteStorage.h"
#include "session/FightGame.h"
#include "shell/Game.h"

namespace {

constexpr const char* kRecords[] = {"GLMSavedlevel1", "GLMSavedlevel2", "GLMSavedlevel3"};

// A data folder of its own, with the records of a run that went into the tutorial (which saves).
class SavedRecords {
 public:
  explicit SavedRecords(const std::string& name)
      : dataDir_(std::filesystem::temp_directory_path() / name) {
    std::filesystem::remove_all(dataDir_);
    std::istringstream script("tick 12\ntap helpBtn.selectBtn\ntick 4\n");
    std::ostringstream trace;
    driver::runScript(game_, script, "records.scn", options(), trace, errors_);
  }
  ~SavedRecords() { std::filesystem::remove_all(dataDir_); }
  SavedRecords(const SavedRecords&) = delete;
  SavedRecords& operator=(const SavedRecords&) = delete;

  const std::filesystem::path& dataDir() const { return dataDir_; }
  const session::Game& game() const { return game_; }
  driver::Options options() const {
    driver::Options options;
    options.dataDir = dataDir_;
    return options;
  }
  // What went wrong in saving them; empty when nothing did.
  std::string fault() const {
    if (!errors_.str().empty()) return errors_.str();
    return std::filesystem::exists(dataDir_ / "records.sqlite") ? "" : "nothing was saved";
  }

 private:
  std::filesystem::path dataDir_;
  session::Game game_ = session::makeGame(shell::builtInSettings());
  std::ostringstream errors_;
};

void openRecords(benchmark::State& state) {
  const SavedRecords saved("fightgame-bench-open-records");
  if (!saved.fault().empty()) state.SkipWithError(saved.fault().c_str());
  for (auto _ : state) {
    std::string error;
    const auto records = platform::SqliteStorage::open(saved.dataDir(), error);
    if (records == nullptr) {
      state.SkipWithError(error.c_str());
      break;
    }
    for (const char* record : kRecords) {
      if (!records->read(record, "gameinfo")) state.SkipWithError("a record was not found");
    }
  }
}

void startGame(benchmark::State& state) {
  const SavedRecords saved("fightgame-bench-start-game");
  if (!saved.fault().empty()) state.SkipWithError(saved.fault().c_str());
  for (auto _ : state) {
    std::istringstream script("tick 12\n");
    std::ostringstream trace;
    std::ostringstream errors;
    if (driver::runScript(saved.game(), script, "start.scn", saved.options(), trace, errors) != 0 ||
        !errors.str().empty()) {
      state.SkipWithError(("the start failed: " + errors.str()).c_str());
      break;
    }
  }
}

}  // namespace

BENCHMARK(openRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(startGame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
