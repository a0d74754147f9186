#pragma once
#include <iosfwd>
#include <string>

#include "platform/App.h"

namespace desktop {

// The app's services on the desktop: keep-awake holds off the screen saver, exit leaves the
// loop after the current handler, debug lines go to the error stream.
class DesktopApp : public platform::App {
 public:
  DesktopApp(std::string cpuFamily, std::ostream& debugOut)
      : cpuFamily_(std::move(cpuFamily)), debugOut_(debugOut) {}
  void setKeepAwake(bool keepAwake) override;
  void exit() override { exitRequested_ = true; }
  bool exitRequested() const override { return exitRequested_; }
  std::string cpuFamily() const override { return cpuFamily_; }
  void debug(std::string_view text) override;

 private:
  std::string cpuFamily_;
  std::ostream& debugOut_;
  bool exitRequested_ = false;
};

}  // namespace desktop
