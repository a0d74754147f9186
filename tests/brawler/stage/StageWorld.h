#pragma once
// The brawler screen as the game builds it (the shell's root entering "QVK2Game"), with the real
// stage and panel and a recording double of the player's fighter: the double logs every state
// label it enters, writes the facing value that the real state's set-up writes, and holds the
// fighter's motion controllers (idle on frame 5, step frames from 6) for the buttons to start
// and halt.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"
#include "platform/Recording.h"

namespace brawler_test {

using engine::ClipRef;
using Log = std::vector<std::string>;

struct WorldOptions {
  // Opponent slots to fill, on a stage double that holds the player's wrapper and those slots
  // (the real stage leaves both slots empty for now).
  std::vector<std::string> opponents;
};

class StageWorld {
 public:
  explicit StageWorld(const WorldOptions& options = {});
  ~StageWorld();

  // The root enters the brawler screen; stage and panel are built at their first frames.
  void enter();
  void tick(int count = 1);

  ClipRef root() const;
  ClipRef find(std::string_view path) const;
  ClipRef stage() const { return find("gameOn"); }
  ClipRef panel() const { return find("ButtonControl"); }
  ClipRef button(std::string_view name) const;
  ClipRef fighter() const { return find("gameOn.Player1.P1Character"); }
  ClipRef controller(std::string_view name) const { return fighter().child(name); }
  ClipRef shield() const { return find("ButtonControl.hideButtons.hideFrame"); }

  std::string value(std::string_view name) const;
  void setValue(std::string_view name, const std::string& text) const;

  // Touches at the centre of a clip, routed like real ones; each finger is its own pointer.
  void press(ClipRef target, int finger = 1);
  void release(ClipRef target, int finger = 1);
  void tap(ClipRef target, int finger = 1);
  void releaseAt(double x, double y, int finger = 1);

  // The labels the fighter double (and any opponent double) entered since the last call.
  Log takeLog();

  std::vector<std::string> warnings;
  // Runs as the fighter double enters a label, before it writes the facing: a test reads there
  // what the sender had done by the time its label arrived.
  std::function<void(const std::string& label)> onFighterLabel;

 private:
  void registerDoubles(const WorldOptions& options);

  Log log_;
  platform::RecordingServices services_;
  engine::Registry registry_;
  std::unique_ptr<engine::Runtime> runtime_;
  bool testRoot_ = false;
};

// The fighter's motion controllers that the double holds.
extern const std::vector<std::string> kControllers;

}  // namespace brawler_test
