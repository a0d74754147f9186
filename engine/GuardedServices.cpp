/*
 * Asks Runtime::takesEffect() before passing a script's call on to the real platform service, and
 * answers a refused call itself. The refused caller gets a neutral result of the right type:
 * false, no value, 0 or an object that does nothing. The gate is asked afresh at each call, so the
 * wrappers keep no record of who may use them.
 */
#include "engine/GuardedServices.h"

#include "engine/Runtime.h"

namespace engine {

namespace {
// What a removed clip gets when it asks for a platform object: one that does nothing.
struct InertMonitor : platform::ReachabilityMonitor {};
// The setters drop their input, so url() stays empty and rect() keeps its default. Both return
// references, which is why the members exist.
struct InertWebView : platform::WebView {
  void setRect(const platform::Rect&) override {}
  void load(const std::string&) override {}
  void attach() override {}
  void detach() override {}
  bool attached() const override { return false; }
  const std::string& url() const override { return url_; }
  const platform::Rect& rect() const override { return rect_; }
  std::string url_;
  platform::Rect rect_;
};
}  // namespace

bool GuardedSound::start(std::string_view name, double volume) {
  // The gate stands first, so a refused call never reaches the real service; false can come from
  // either.
  return runtime_.takesEffect() && real_.start(name, volume);
}

void GuardedSound::stopAll() {
  if (runtime_.takesEffect()) real_.stopAll();
}

std::optional<std::string> GuardedStorage::read(std::string_view record,
                                                std::string_view property) {
  if (!runtime_.takesEffect()) return std::nullopt;
  return real_.read(record, property);
}

bool GuardedStorage::save(std::span<const platform::PropertyWrite> writes) {
  return runtime_.takesEffect() && real_.save(writes);
}

std::unique_ptr<platform::ReachabilityMonitor> GuardedWeb::monitor(const std::string& url,
                                                                   ReachabilityReport report) {
  // An object and not null, so the caller can use it without a test. The report is dropped and
  // never called.
  if (!runtime_.takesEffect()) return std::make_unique<InertMonitor>();
  return real_.monitor(url, std::move(report));
}

std::unique_ptr<platform::WebView> GuardedWeb::createWebView(LocationReport onLocationChange) {
  if (!runtime_.takesEffect()) return std::make_unique<InertWebView>();
  return real_.createWebView(std::move(onLocationChange));
}

bool GuardedWeb::openInBrowser(const std::string& url) {
  return runtime_.takesEffect() && real_.openInBrowser(url);
}

void GuardedApp::setKeepAwake(bool keepAwake) {
  if (runtime_.takesEffect()) real_.setKeepAwake(keepAwake);
}

void GuardedApp::exit() {
  if (runtime_.takesEffect()) real_.exit();
}

double GuardedRandom::next() {
  // A removed clip's draw returns without consuming a number of the shared sequence.
  return runtime_.takesEffect() ? real_.next() : 0;
}

void GuardedApp::debug(std::string_view text) {
  if (runtime_.takesEffect()) real_.debug(text);
}

}  // namespace engine
