/*
 * Turns key names into pointer presses and releases on the runtime, with down_ keeping each held
 * key's finger and position until its release.
 */
#include "session/KeyFingers.h"

#include <algorithm>

namespace session {

bool KeyFingers::knows(std::string_view key) const {
  return std::ranges::find(keys_, key, &art::ButtonKey::key) != keys_.end();
}

// The table's first row gives -1 and its third -3; rows that share a key all get the number of the
// first.
int KeyFingers::fingerOf(std::string_view key) const {
  const auto first = std::ranges::find(keys_, key, &art::ButtonKey::key);
  return -1 - static_cast<int>(first - keys_.begin());
}

void KeyFingers::press(engine::Runtime& runtime, std::string_view key) {
  if (down_.contains(key)) return;
  for (const art::ButtonKey& row : keys_) {
    if (row.key != key) continue;
    const engine::ClipRef button = runtime.find(row.path);
    const engine::Bounds bounds = button ? button.bounds() : engine::Bounds{};
    // Without bounds there is no centre to press, so a later row with the same key gets its turn.
    if (bounds.empty) continue;
    const Down down{fingerOf(key), bounds.centreX(), bounds.centreY()};
    down_.emplace(key, down);
    runtime.pointerDown(down.finger, down.x, down.y);
    return;
  }
}

void KeyFingers::release(engine::Runtime& runtime, std::string_view key) {
  const auto found = down_.find(key);
  if (found == down_.end()) return;
  // A copy, because erase() destroys the entry before pointerUp() needs its values.
  const Down down = found->second;
  down_.erase(found);
  runtime.pointerUp(down.finger, down.x, down.y);
}

void KeyFingers::releaseAll(engine::Runtime& runtime) {
  while (!down_.empty()) release(runtime, down_.begin()->first);
}

}  // namespace session
