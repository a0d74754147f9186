#include "shell/Adverts.h"

#include <array>
#include <cctype>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "shell/Controls.h"
#include "shell/Layout.h"

namespace shell {

namespace {

using engine::ClassBuilder;
using engine::ClipHandle;
using engine::ClipRef;

constexpr const char* kPageValue = "myAdvertURL";

// --- the panel ---

// A status report: a site that answers steps the panel on, one that does not shows the notice.
void onReachability(ClipRef panel, bool reachable) {
  if (reachable) {
    panel.nextFrame();
  } else {
    panel.child("noInternet").gotoAndPlay(6);
  }
}

// Frame 5: check the site once. The monitor lives as long as the panel; a report arriving after
// the panel has gone is dropped by the runtime.
void startMonitor(ClipRef self, const std::string& siteUrl) {
  self.stop();
  platform::Services* services = self.services();
  if (services == nullptr) return;
  engine::Runtime* runtime = self.runtime();
  const ClipHandle panel(self);
  std::shared_ptr<platform::ReachabilityMonitor> monitor =
      services->web.monitor(siteUrl, [runtime, panel](bool reachable) {
        runtime->runHandler(panel,
                            [reachable](ClipRef owner) { onReachability(owner, reachable); });
      });
  self.onRemove([monitor]() mutable { monitor.reset(); });
}

void registerPanel(engine::Registry& registry, const Settings& settings) {
  const platform::Rect& rect = layout::kAdvertRect;
  registry.add(ClassBuilder("NoInternetNotice")
                   .frames(10)
                   .box(rect.x, rect.y, rect.width, rect.height)
                   .script(1, [](ClipRef self) { self.stop(); })
                   .script(10, [](ClipRef self) { self.stop(); })
                   .build());
  registry.add(ClassBuilder("AllAdvertsEasy_26")
                   .frames(15)
                   .box(rect.x, rect.y, rect.width, rect.height)
                   .child("noInternet", "NoInternetNotice", 1, 15)
                   .child("advertOstra", "_1Advert_Ostra_28", 6, 10)
                   .child("advertGoogle", "_1Advert_Google_29", 11, 15)
                   .script(1, [](ClipRef self) { self.play(); })
                   .script(5, [site = settings.siteUrl](ClipRef self) { startMonitor(self, site); })
                   .script(6, [](ClipRef self) { self.play(); })
                   .script(10, [](ClipRef self) { self.stop(); })
                   .script(11, [](ClipRef self) { self.play(); })
                   .script(15, [](ClipRef self) { self.stop(); })
                   .build());
}

// --- the advert views ---

// What a view holds of the platform: its web view, or none.
struct AdvertState {
  std::unique_ptr<platform::WebView> webView;
};

// Drops the web view; the next upkeep tick builds a new one on the page.
void destroyAd(ClipRef self, AdvertState& state) {
  if (platform::Services* services = self.services()) services->app.debug("removing advert");
  if (state.webView) state.webView->detach();
  state.webView.reset();
}

// A location that differs from the page is a followed link: it belongs in the system browser,
// if it is a web address at all; anything else is dropped. Either way the page is shown again.
void onLocationChange(ClipRef self, AdvertState& state, const std::string& location) {
  if (location == self.text(kPageValue).str()) return;
  destroyAd(self, state);
  if (!isWebAddress(location)) return;
  if (platform::Services* services = self.services()) services->web.openInBrowser(location);
}

// Runs once per tick from the second tick of the view on.
void createAd(ClipRef self, const std::shared_ptr<AdvertState>& state) {
  platform::Services* services = self.services();
  if (services == nullptr) return;
  if (!state->webView) {
    engine::Runtime* runtime = self.runtime();
    const ClipHandle view(self);
    // The web view holds this callback, so it must not hold the state that holds the web view.
    const std::weak_ptr<AdvertState> weakState = state;
    state->webView =
        services->web.createWebView([runtime, view, weakState](const std::string& location) {
          runtime->runHandler(view, [weakState, location](ClipRef owner) {
            if (std::shared_ptr<AdvertState> held = weakState.lock()) {
              onLocationChange(owner, *held, location);
            }
          });
        });
    if (!state->webView) return;
    state->webView->setRect(layout::kAdvertRect);
    state->webView->load(self.text(kPageValue).str());
  }
  if (self.shown()) {
    state->webView->attach();
  } else {
    state->webView->detach();
  }
}

struct AdvertRow {
  const char* className;
  std::string (Settings::*page)() const;
  int frames;
  bool playsOn;  // the first view plays to its end and steps the panel on; the second rests
};

constexpr std::array<AdvertRow, 2> kAdverts{{
    {"_1Advert_Ostra_28", &Settings::advert1Url, 95, true},
    {"_1Advert_Google_29", &Settings::advert2Url, 1, false},
}};

void startView(ClipRef self, const std::string& page, bool playsOn) {
  if (playsOn) {
    self.play();
  } else {
    self.stop();
  }
  self.setText(kPageValue, page);
  auto state = std::make_shared<AdvertState>();
  // A view that leaves the tree takes its web view off the screen at once.
  self.onRemove([state] {
    if (state->webView) state->webView->detach();
    state->webView.reset();
  });
  self.onTick("advertTimer", [state](ClipRef view) {
    view.onTick("createAd", [state](ClipRef owner) { createAd(owner, state); });
  });
}

engine::ClipClass advertViewClass(const AdvertRow& row, const Settings& settings) {
  const platform::Rect& rect = layout::kAdvertRect;
  ClassBuilder view(row.className);
  view.frames(row.frames).box(rect.x, rect.y, rect.width, rect.height);
  view.script(1, [page = (settings.*row.page)(), playsOn = row.playsOn](ClipRef self) {
    startView(self, page, playsOn);
  });
  if (row.playsOn) {
    view.script(row.frames, [](ClipRef self) {
      self.stop();
      self.parent().nextFrame();
    });
  }
  return view.build();
}

}  // namespace

bool isWebAddress(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.size() <= scheme.size()) continue;
    bool matches = true;
    for (std::size_t i = 0; i < scheme.size() && matches; ++i) {
      matches = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
    }
    if (matches) return true;
  }
  return false;
}

void registerAdverts(engine::Registry& registry, const Settings& settings) {
  registerPanel(registry, settings);
  for (const AdvertRow& row : kAdverts) registry.add(advertViewClass(row, settings));
}

}  // namespace shell
