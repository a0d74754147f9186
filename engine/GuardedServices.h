/*
 * Wraps the five platform services in classes of the same interfaces, each holding the runtime and
 * the real service by reference. GuardedServices builds the wrappers and joins them into one
 * platform::Services, which Runtime::services() hands out, so scripts work with the plain platform
 * types. The wrappers own neither the runtime nor the real services, and both must outlive them.
 */
#pragma once
// Inside the engine: the platform services as scripts reach them. Every call first passes the gate
// of removal (Runtime::takesEffect): a removed clip's calls do nothing, even through a pointer it
// fetched before its removal.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Services.h"

namespace engine {

class Runtime;

class GuardedSound : public platform::Sound {
 public:
  GuardedSound(const Runtime& runtime, platform::Sound& real) : runtime_(runtime), real_(real) {}
  bool start(std::string_view name, double volume) override;
  void stopAll() override;

 private:
  const Runtime& runtime_;
  platform::Sound& real_;
};

class GuardedStorage : public platform::Storage {
 public:
  GuardedStorage(const Runtime& runtime, platform::Storage& real)
      : runtime_(runtime), real_(real) {}
  std::optional<std::string> read(std::string_view record, std::string_view property) override;
  bool save(std::span<const platform::PropertyWrite> writes) override;

 private:
  const Runtime& runtime_;
  platform::Storage& real_;
};

class GuardedWeb : public platform::Web {
 public:
  GuardedWeb(const Runtime& runtime, platform::Web& real) : runtime_(runtime), real_(real) {}
  std::unique_ptr<platform::ReachabilityMonitor> monitor(const std::string& url,
                                                         ReachabilityReport report) override;
  std::unique_ptr<platform::WebView> createWebView(LocationReport onLocationChange) override;
  bool openInBrowser(const std::string& url) override;
  // Does not ask the gate, so pending deliveries do not depend on which clip is acting.
  void deliverPending() override { real_.deliverPending(); }

 private:
  const Runtime& runtime_;
  platform::Web& real_;
};

class GuardedApp : public platform::App {
 public:
  GuardedApp(const Runtime& runtime, platform::App& real) : runtime_(runtime), real_(real) {}
  void setKeepAwake(bool keepAwake) override;
  void exit() override;
  // This query and the next change nothing and skip the gate, so a removed clip gets the real
  // answer too.
  bool exitRequested() const override { return real_.exitRequested(); }
  std::string cpuFamily() const override { return real_.cpuFamily(); }
  void debug(std::string_view text) override;

 private:
  const Runtime& runtime_;
  platform::App& real_;
};

class GuardedRandom : public platform::Random {
 public:
  GuardedRandom(const Runtime& runtime, platform::Random& real) : runtime_(runtime), real_(real) {}
  double next() override;

 private:
  const Runtime& runtime_;
  platform::Random& real_;
};

struct GuardedServices {
  // Runtime's constructor calls this from its initializer list, while the runtime is still being
  // built, so the wrappers may only store the reference here and call nothing on it.
  GuardedServices(const Runtime& runtime, platform::Services& real)
      : sound(runtime, real.sound),
        storage(runtime, real.storage),
        web(runtime, real.web),
        app(runtime, real.app),
        random(runtime, real.random),
        services{sound, storage, web, app, random} {}
  GuardedSound sound;
  GuardedStorage storage;
  GuardedWeb web;
  GuardedApp app;
  GuardedRandom random;
  // Must stay below the five wrappers: members are initialised in the order they are declared, and
  // this one is made from the others.
  platform::Services services;
};

}  // namespace engine
