#pragma once
#include <string>
#include <string_view>

namespace platform {

// Process-level services. Lifecycle events (activate, deactivate, the Back key) travel the other
// way: the front end hands them to the engine's runtime, which runs the handlers clips installed.
class App {
 public:
  virtual ~App() = default;
  // Keep-awake idle mode: true keeps the screen from dimming.
  virtual void setKeepAwake(bool keepAwake) = 0;
  // Ends the app after the current handler returns.
  virtual void exit() = 0;
  virtual bool exitRequested() const = 0;
  // The processor family of the device, compared by the game with "ARM".
  virtual std::string cpuFamily() const = 0;
  // The game's single debug line channel.
  virtual void debug(std::string_view text) = 0;
};

// The processor family of this build's target: "ARM" on ARM builds, "x86" otherwise.
std::string buildCpuFamily();

}  // namespace platform
