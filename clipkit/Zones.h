#pragma once
// Hit zones: invisible clips whose overlap decides a hit, switched off by moving them out of
// reach, never by hiding them (a hidden zone still counts in overlap tests).
//
// A zone that tests itself idles on frame 5 and is started at frame 6 with play (an idle clip,
// clipkit/StateBlock.h). Placement puts a zone, named as a child of the clip that holds it, at an
// x of that holder; a group form places several zones at one x in the order given.
#include <span>
#include <string_view>

#include "clipkit/StateBlock.h"
#include "engine/Runtime.h"

namespace clipkit {

inline void startZone(engine::ClipRef zone) {
  start(zone);
}

inline void placeZoneX(engine::ClipRef holder, std::string_view zone, double x) {
  holder.child(zone).setX(x);
}
inline void placeZonesX(engine::ClipRef holder, std::span<const char* const> zones, double x) {
  for (const char* zone : zones) placeZoneX(holder, zone, x);
}

}  // namespace clipkit
