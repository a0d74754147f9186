#pragma once
// A whole game in a test: every versus and shell class, recording services and a trace.
#include <string>
#include <utility>

#include "shell/Game.h"
#include "tests/support/RecordedGame.h"
#include "versus/Versus.h"

namespace versustest {

class Harness : public testsupport::RecordedGame {
 public:
  explicit Harness(std::string cpuFamily = "x86")
      : RecordedGame(testsupport::gameOf(
                         [](engine::Registry& registry) {
                           versus::registerClasses(registry);
                           shell::registerClasses(registry, shell::builtInSettings());
                         },
                         shell::kRootClass),
                     {.cpuFamily = std::move(cpuFamily)}) {}

  engine::ClipRef stage() { return root().child("VsGame"); }
  void queueRandom(double r) { random().queue(r); }
};

}  // namespace versustest
