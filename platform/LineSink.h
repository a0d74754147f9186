#pragma once
// Where lines of text go, one at a time: the trace of what the game asks of the world, the
// warnings of the registry and the engine.
#include <functional>
#include <string>

namespace platform {

using LineSink = std::function<void(const std::string& line)>;

}  // namespace platform
