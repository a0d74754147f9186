#pragma once
// A line for the player about something the game met outside itself (a records file set aside,
// a browser that would not open); the front end shows it where the player looks.
#include <functional>
#include <string>

namespace platform {

using NoticeSink = std::function<void(const std::string& line)>;

}  // namespace platform
