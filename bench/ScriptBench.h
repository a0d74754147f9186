#pragma once
// A script run through the script driver on the real game (session::makeGame), once per iteration:
// the set-up (classes, saved records in SQLite in a fresh data folder) is part of every run. Its
// counter is the script's ticks per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>

#include "driver/ScriptDriver.h"
#include "session/FightGame.h"
#include "shell/Game.h"

namespace scriptbench {

// What went wrong with a run, from its trace; empty when nothing did.
using Fault = std::function<std::string(const std::string& trace)>;

inline void runScript(benchmark::State& state, const std::string& script, int scriptTicks,
                      const std::string& dataFolder, const Fault& fault) {
  const session::Game game = session::makeGame(shell::builtInSettings());
  driver::Options options;
  options.dataDir = std::filesystem::temp_directory_path() / dataFolder;
  std::filesystem::remove_all(options.dataDir);
  for (auto _ : state) {
    std::istringstream in(script);
    std::ostringstream trace;
    std::ostringstream errors;
    const int status = driver::runScript(game, in, "bench.scn", options, trace, errors);
    const std::string wrong = status != 0 || !errors.str().empty()
                                  ? "the script failed: " + errors.str()
                                  : fault(trace.str());
    if (!wrong.empty()) {
      state.SkipWithError(wrong.c_str());
      break;
    }
  }
  std::filesystem::remove_all(options.dataDir);
  state.counters["ticks_per_second"] =
      benchmark::Counter(static_cast<double>(scriptTicks) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

}  // namespace scriptbench
