#include "tests/driver/TestGame.h"

#include <memory>

#include "engine/ClipClass.h"
#include "engine/Runtime.h"

namespace drivertest {

namespace {

using engine::ClassBuilder;
using engine::ClipRef;
using engine::Registry;

constexpr double kButtonWidth = 100;
constexpr double kButtonHeight = 40;

// Starts at the root, so a button nested in the panel finds the holder too. The holder is placed
// on both root frames and is present in either section.
ClipRef holderOf(ClipRef self) {
  return self.root().child("Holder");
}

// A button whose tap runs `action`.
engine::ClipClass button(std::string name, engine::Handler action) {
  // The tap handler is installed by the frame-1 script, so a new instance arms itself. The lambda
  // is not mutable, which makes `action` const: each run copies it and leaves the class's own
  // intact.
  return ClassBuilder(std::move(name))
      .button()
      .box(0, 0, kButtonWidth, kButtonHeight)
      .script(1, [action = std::move(action)](
                     ClipRef self) { self.on(engine::PointerEvent::Tap, "action", action); })
      .build();
}

void addRoot(Registry& registry) {
  registry.add(
      ClassBuilder("TestRoot")
          .frames(2)
          .label("menu", 1)
          .label("play", 2)
          .script(1,
                  [](ClipRef self) {
                    // Without this stop the root would play on to frame 2 and open the play
                    // section untouched.
                    self.stop();
                    self.onLifecycle(engine::Lifecycle::Back, "back",
                                     [](ClipRef root) { root.gotoAndStop("menu"); });
                    self.onLifecycle(engine::Lifecycle::Activate, "awake",
                                     [](ClipRef root) { root.services()->app.setKeepAwake(true); });
                    self.onLifecycle(engine::Lifecycle::Deactivate, "quiet",
                                     [](ClipRef root) { root.services()->sound.stopAll(); });
                  })
          .child("Holder", "TestHolder", 1, 2)
          .child("panel", "Panel", 1, 2, 20, 20)
          .child("secret", "Secret", 1, 1, 500, 20)
          .child("cover", "Cover", 2, 2)
          .child("slowdown", "Slowdown", 2, 2)
          .child("advert", "Advert", 2, 2)
          .build());
}

void addMenu(Registry& registry) {
  registry.add(ClassBuilder("TestHolder")
                   .text("score", "0")
                   .text("name", "anon")
                   .script(1,
                           [](ClipRef self) {
                             // The loaded value goes to "saved", not "score", so the count still
                             // starts at "0". With nothing stored, "saved" stays unwritten.
                             if (auto saved =
                                     self.services()->storage.read("TestRecord", "gameinfo")) {
                               self.setText("saved", *saved);
                             }
                           })
                   .build());
  registry.add(ClassBuilder("Panel")
                   .child("soundButton", "SoundButton", 1, 1, 0, 0)
                   .child("saveButton", "SaveButton", 1, 1, 0, 60)
                   .child("diceButton", "DiceButton", 1, 1, 0, 120)
                   .child("playButton", "PlayButton", 1, 1, 0, 180)
                   .child("exitButton", "ExitButton", 1, 1, 0, 240)
                   .build());
  registry.add(button("SoundButton", [](ClipRef self) {
    self.services()->sound.start("sfClick", 0.6);
    holderOf(self).countUp("score");
  }));
  registry.add(button("SaveButton", [](ClipRef self) {
    // A named local, because save() is given a pointer to it and a count of one.
    const platform::PropertyWrite write{"TestRecord", "gameinfo",
                                        holderOf(self).text("score").str()};
    self.services()->storage.save({&write, 1});
  }));
  registry.add(
      button("DiceButton", [](ClipRef self) { holderOf(self).setNumber("roll", self.random()); }));
  registry.add(button("PlayButton", [](ClipRef self) { self.root().gotoAndStop("play"); }));
  registry.add(button("ExitButton", [](ClipRef self) { self.services()->app.exit(); }));
  registry.add(ClassBuilder("Secret").hidden().child("inner", "Inner", 1, 1).build());
  registry.add(ClassBuilder("Inner").box(0, 0, 10, 10).build());
}

// What the advert holds of the platform, released when the advert leaves.
struct AdvertHold {
  std::unique_ptr<platform::ReachabilityMonitor> monitor;
  // Null until a report says the network is up, so the release has to check it.
  std::unique_ptr<platform::WebView> view;
};

void showAdvert(ClipRef self, AdvertHold& hold) {
  platform::Services& services = *self.services();
  // `services` is bound to the object itself, not to a local copy, so the callback stays valid
  // after this function returns.
  hold.view = services.web.createWebView([&services](const std::string& url) {
    if (url != kAdvertPage) services.web.openInBrowser(url);
  });
  hold.view->setRect({200, 90, 400, 300});
  hold.view->load(kAdvertPage);
  hold.view->attach();
  services.app.debug("advert shown");
}

void startAdvert(ClipRef self) {
  auto hold = std::make_shared<AdvertHold>();
  engine::Runtime* runtime = self.runtime();
  // A report can arrive after the advert has gone; a handle lets runHandler drop it, where a kept
  // ClipRef could be stale.
  const engine::ClipHandle owner(self);
  // The hold owns the monitor and the monitor owns the callback, so a shared pointer here would
  // close an ownership cycle.
  const std::weak_ptr<AdvertHold> weakHold = hold;
  hold->monitor = self.services()->web.monitor(kAdvertPing, [runtime, owner, weakHold](bool up) {
    runtime->runHandler(owner, [&weakHold, up](ClipRef advert) {
      const auto held = weakHold.lock();
      if (!held) return;
      if (up) {
        showAdvert(advert, *held);
      } else {
        advert.services()->app.debug("advert offline");
      }
    });
  });
  // This callback has the lasting shared pointer to the hold. The view is detached while it still
  // exists, then destroyed before the monitor.
  self.onRemove([hold] {
    if (hold->view) hold->view->detach();
    hold->view.reset();
    hold->monitor.reset();
  });
}

void addPlay(Registry& registry) {
  // The box spans y 0 to 70. The sound button lies at y 20 to 60 and is covered; the save button
  // starts at y 80 and stays free.
  registry.add(ClassBuilder("Cover").cover().box(0, 0, 400, 70).build());
  registry.add(ClassBuilder("Slowdown")
                   .frames(3)
                   .script(1, [](ClipRef self) { self.takeSlowdown(); })
                   .script(3,
                           [](ClipRef self) {
                             self.giveBackSlowdown();
                             // Without the stop the clip would wrap to frame 1 and take the
                             // slow-down again.
                             self.stop();
                           })
                   .build());
  registry.add(ClassBuilder("Advert").script(1, startAdvert).build());
}

}  // namespace

session::Game testGame() {
  session::Game game;
  game.name = "drivertest";
  game.rootClass = "TestRoot";
  game.holderPath = "Holder";
  game.registerClasses = [](Registry& registry) {
    addRoot(registry);
    addMenu(registry);
    addPlay(registry);
  };
  return game;
}

}  // namespace drivertest
