#pragma once
// The keyboard as fingers on a touch screen: each key of a button table is a finger of its own,
// put down at the centre of its button where the button stands now and lifted where it was put
// down, so that keys, the mouse and touches hold buttons together. The game sees touches alone.
// The desktop's keyboard and the script driver's key commands both press through it.
#include <map>
#include <string>
#include <string_view>

#include "art/ButtonKeys.h"
#include "engine/Runtime.h"

namespace session {

class KeyFingers {
 public:
  explicit KeyFingers(art::ButtonKeys keys) : keys_(keys) {}

  // Whether the table has the key at all.
  bool knows(std::string_view key) const;
  // The key's finger, routed as any touch is: a cover over the button takes it, a hidden button
  // gets nothing. A key whose buttons are all absent, or that is down already (a held key's
  // repeats), puts nothing down.
  void press(engine::Runtime& runtime, std::string_view key);
  // Lifts the key's finger; a key that is not down lifts nothing.
  void release(engine::Runtime& runtime, std::string_view key);
  // Lifts every key that is down, as when the keyboard goes to another window.
  void releaseAll(engine::Runtime& runtime);

 private:
  // The pointer a key of the table is to the game: numbered below zero, so that it never meets
  // the mouse (0) nor a touch's finger (1 and up).
  int fingerOf(std::string_view key) const;

  struct Down {
    int finger;
    double x, y;
  };

  art::ButtonKeys keys_;
  std::map<std::string, Down, std::less<>> down_;
};

}  // namespace session
