#pragma once
// The brawler screen as the game builds it (the shell's root entering "QVK2Game",
// tests/brawler/BrawlerScreen.h), with the real stage and panel and a recording double of the
// player's fighter: the double logs every state label it enters, writes the facing value that the
// real state's set-up writes, and holds the fighter's motion controllers (idle on frame 5, step
// frames from 6) for the buttons to start and halt.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "tests/brawler/BrawlerScreen.h"

namespace brawler_test {

using engine::ClipRef;
using Log = std::vector<std::string>;

struct WorldOptions {
  // Opponent slots to fill, on a stage double that holds the player's wrapper and those slots
  // from its first frame (the real stage places AiPlayer4 on its fight frames 7 and 10 and
  // AiPlayer1 on 9, each on its own fight frame only).
  std::vector<std::string> opponents;
};

class StageWorld : public brawlertest::BrawlerScreen {
 public:
  explicit StageWorld(const WorldOptions& options = {});

  // The root enters the brawler screen; stage and panel are built at their first frames.
  void enter();

  ClipRef panel() const { return find("ButtonControl"); }
  ClipRef button(std::string_view name) const { return panel().child(name); }
  ClipRef controller(std::string_view name) const { return fighter().child(name); }
  ClipRef shield() const { return find("ButtonControl.hideButtons.hideFrame"); }

  // The labels the fighter double (and any opponent double) entered since the last call.
  Log takeLog() { return std::exchange(log_, {}); }

  // Runs as the fighter double enters a label, before it writes the facing: a test reads there
  // what the sender had done by the time its label arrived.
  std::function<void(const std::string& label)> onFighterLabel;

 private:
  void registerDoubles(engine::Registry& registry, const WorldOptions& options);

  Log log_;
  bool testRoot_;
};

// The fighter's motion controllers that the double holds.
extern const std::vector<std::string> kControllers;

}  // namespace brawler_test
