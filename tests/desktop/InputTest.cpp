// SDL events become the game's: one physical touch counts once, fingers are pointers of their
// own, keys press their buttons as fingers, focus and the Back key reach the lifecycle, and a web
// view takes the clicks on it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/ButtonKeys.h"
#include "desktop/Input.h"
#include "platform/RealWeb.h"
#include "platform/Recording.h"

namespace {

using engine::ClipRef;

// Two pads side by side that count their taps, under them a hidden pad and a pad under a cover,
// and handlers that note lifecycle events. Every press, release, tap and lifecycle event is noted
// in `events` too.
class InputTest : public ::testing::Test {
 protected:
  // The registry is filled first, then the runtime is built on it and started, so every test
  // begins with the Board's script already run. With boxes of 100 by 100, the left pad covers 100
  // to 200 both ways and the right one starts at x 400, which is why the tests aim at (150, 150)
  // and (450, 150).
  InputTest() {
    registry.add(engine::ClassBuilder("Pad").box(0, 0, 100, 100).button().build());
    registry.add(engine::ClassBuilder("Veil").box(0, 0, 100, 100).cover().build());
    registry.add(engine::ClassBuilder("Board")
                     .child("left", "Pad", 1, 1, 100, 100)
                     .child("right", "Pad", 1, 1, 400, 100)
                     .child("hidden", "Pad", 1, 1, 100, 300)
                     .child("covered", "Pad", 1, 1, 400, 300)
                     .child("veil", "Veil", 1, 1, 400, 300)
                     .script(1,
                             [this](ClipRef self) {
                               self.stop();
                               // The handlers outlive this loop, but they copy only the pointer,
                               // and it leads to a string literal, which lasts as long as the
                               // program.
                               for (const char* pad : {"left", "right", "hidden", "covered"}) {
                                 self.child(pad).on(engine::PointerEvent::Tap, "count",
                                                    [this, pad](ClipRef) {
                                                      // A tap goes into both records: the count serves
                                                      // tests that ask how often, the note those that ask
                                                      // in what order.
                                                      ++taps[pad];
                                                      note("tap", pad);
                                                    });
                                 self.child(pad).on(engine::PointerEvent::Press, "note",
                                                    [this, pad](ClipRef) { note("press", pad); });
                                 self.child(pad).on(engine::PointerEvent::Release, "note",
                                                    [this, pad](ClipRef) { note("release", pad); });
                               }
                               // Hidden only after its handlers are attached, so a press that
                               // wrongly reached it would be noted. The covered pad listens too,
                               // with the veil laid at the same place.
                               self.child("hidden").setVisible(false);
                               const std::map<engine::Lifecycle, std::string> names{
                                   {engine::Lifecycle::Activate, "activate"},
                                   {engine::Lifecycle::Deactivate, "deactivate"},
                                   {engine::Lifecycle::Back, "back"}};
                               for (const auto& entry : names) {
                                 // A copy for the handler to capture, since the map that entry
                                 // refers to is gone once this script returns.
                                 const std::string name = entry.second;
                                 self.onLifecycle(entry.first, name, [this, name](ClipRef) {
                                   lifecycle.push_back(name);
                                   // The shared list places lifecycle events among the pads' own,
                                   // which lets a test check that held keys are lifted before the
                                   // game is deactivated.
                                   events.push_back(name);
                                 });
                               }
                             })
                     .build());
    runtime = std::make_unique<engine::Runtime>(registry, services, "Board");
    runtime->start();
  }

  // A which of 0 stands for an ordinary mouse; passing SDL_TOUCH_MOUSEID marks the event as one
  // SDL made from a touch.
  static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // Takes screen pixels and scales them, because SDL reports fingers as fractions of the window:
  // (150, 150) becomes (0.1875, 0.3125). The default touch id of 1 is a device of its own,
  // distinct from SDL_MOUSE_TOUCHID.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, double x, double y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = static_cast<float>(x / 800);
    e.tfinger.y = static_cast<float>(y / 480);
    return e;
  }
  // Sets the scancode and leaves the keycode at zero, for keys told by their place on the
  // keyboard: Escape, Back, F11, Enter.
  static SDL_Event key(SDL_Scancode code, Uint8 repeat = 0, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
  }
  // Starts from the keycode and asks SDL for the scancode that goes with it, so both fields agree
  // whichever of them is looked at.
  static SDL_Event keyOf(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.repeat = repeat;
    return e;
  }
  static SDL_Event window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    return e;
  }

  // The parameter hides the fixture's own events member here: this is the input to send, not the
  // notes taken. What handle answers is dropped, so tests of the result call it themselves.
  void feed(desktop::InputRouter& router, const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events) router.handle(e);
  }
  void note(const char* what, const char* pad) { events.push_back(std::string(what) + " " + pad); }

  std::vector<std::string> trace;
  // Members are built in the order declared, so the sink must stay above the recorders that take
  // it, and they above services.
  platform::LineSink sink = [this](const std::string& line) { trace.push_back(line); };
  platform::RecordingSound sound{sink};
  platform::MemoryStorage storage;
  platform::RecordingWeb web{sink};
  platform::RecordingApp app{sink, "x86"};
  platform::ScriptedRandom random;
  platform::Services services{sound, storage, web, app, random};
  engine::Registry registry;
  // A pointer, because the runtime can be built only once the constructor has filled the registry.
  // The records below it exist by then, ready for handlers that run during start.
  std::unique_ptr<engine::Runtime> runtime;
  // Reading a pad that was never tapped inserts a zero, so tests can compare without setting
  // counts up.
  std::map<std::string, int> taps;
  std::vector<std::string> lifecycle;
  std::vector<std::string> events;
};

TEST_F(InputTest, OnePhysicalTouchCountsOnce) {
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
  };
  // Both cases carry two streams for one gesture, the second marked by SDL's special id. Counting
  // both streams would give 2, and dropping both would give 0.
  const std::vector<Case> cases{
      {"a finger and the mouse SDL makes of it",
       {finger(SDL_FINGERDOWN, 7, 150, 150),
        mouse(SDL_MOUSEBUTTONDOWN, 150, 150, SDL_TOUCH_MOUSEID), finger(SDL_FINGERUP, 7, 150, 150),
        mouse(SDL_MOUSEBUTTONUP, 150, 150, SDL_TOUCH_MOUSEID)}},
      {"a mouse and the finger SDL makes of it",
       {mouse(SDL_MOUSEBUTTONDOWN, 150, 150),
        finger(SDL_FINGERDOWN, 0, 150, 150, SDL_MOUSE_TOUCHID), mouse(SDL_MOUSEBUTTONUP, 150, 150),
        finger(SDL_FINGERUP, 0, 150, 150, SDL_MOUSE_TOUCHID)}},
  };
  for (const Case& c : cases) {
    taps.clear();
    // A new router for each case, so no pointer held in one can leak into the next; the runtime is
    // shared, hence the cleared counts.
    desktop::InputRouter router(*runtime, nullptr);
    feed(router, c.events);
    EXPECT_EQ(taps["left"], 1) << c.name;
  }
}

TEST_F(InputTest, FingersDownTogetherEachTapTheirOwnButton) {
  desktop::InputRouter router(*runtime, nullptr);
  feed(router, {finger(SDL_FINGERDOWN, 11, 150, 150), finger(SDL_FINGERDOWN, 12, 450, 150),
                finger(SDL_FINGERUP, 11, 150, 150), finger(SDL_FINGERUP, 12, 450, 150)});
  EXPECT_EQ(taps["left"], 1);
  EXPECT_EQ(taps["right"], 1);
  // A finger that leaves its button before lifting taps nothing, while the other still counts.
  feed(router, {finger(SDL_FINGERDOWN, 11, 150, 150), finger(SDL_FINGERDOWN, 12, 450, 150),
                finger(SDL_FINGERUP, 12, 700, 400), finger(SDL_FINGERUP, 11, 150, 150)});
  // The counts run on from the first round: left goes from 1 to 2, while right stays at 1 because
  // finger 12 lifted at (700, 400), outside its pad.
  EXPECT_EQ(taps["left"], 2);
  EXPECT_EQ(taps["right"], 1);
}

// Keys by SDL's names of them, each standing for a pad.
constexpr art::ButtonKey kPadKeys[] = {
    {"A", "left pad", "left", art::KeyMode::Fight},
    {"Left", "right pad", "right", art::KeyMode::Fight},
    {"1", "hidden pad", "hidden", art::KeyMode::Fight},
    {"K", "covered pad", "covered", art::KeyMode::Fight},
};

// A key's down is a finger put on its button's centre, its up that finger lifted, routed as a
// touch; auto-repeat and keys of no button do nothing, and losing the focus lifts every key.
TEST_F(InputTest, KeysPressTheirButtonsAsFingersOfTheirOwn) {
  const auto down = [](SDL_Keycode sym, Uint8 repeat = 0) {
    return keyOf(SDL_KEYDOWN, sym, repeat);
  };
  const auto up = [](SDL_Keycode sym) { return keyOf(SDL_KEYUP, sym); };
  using Events = std::vector<std::string>;
  // The release is noted before the tap it completes, and the expected lists below rely on that
  // order.
  const Events tapLeft{"press left", "release left", "tap left"};
  struct Case {
    const char* name;
    std::vector<SDL_Event> events;
    Events expected;
  };
  // With the focus lost, both keys are released over their pads and so still count as taps; the
  // key-ups that arrive afterwards add nothing. An up with no down before it, like the A after Q,
  // is ignored as well.
  const Case cases[] = {
      {"a letter key", {down(SDLK_a), up(SDLK_a)}, tapLeft},
      {"an arrow key",
       {down(SDLK_LEFT), up(SDLK_LEFT)},
       {"press right", "release right", "tap right"}},
      {"auto-repeat", {down(SDLK_a), down(SDLK_a, 1), down(SDLK_a, 1), up(SDLK_a)}, tapLeft},
      {"a hidden button", {down(SDLK_1), up(SDLK_1)}, {}},
      {"a covered button", {down(SDLK_k), up(SDLK_k)}, {}},
      {"a key of no button", {down(SDLK_q), up(SDLK_q), up(SDLK_a)}, {}},
      {"the focus lost",
       {down(SDLK_a), down(SDLK_LEFT), window(SDL_WINDOWEVENT_FOCUS_LOST), up(SDLK_a),
        up(SDLK_LEFT)},
       {"press left", "press right", "release left", "tap left", "release right", "tap right",
        "deactivate"}},
      {"a key and the mouse held together",
       {mouse(SDL_MOUSEBUTTONDOWN, 150, 150), down(SDLK_LEFT), mouse(SDL_MOUSEBUTTONUP, 150, 150),
        up(SDLK_LEFT)},
       {"press left", "press right", "release left", "tap left", "release right", "tap right"}},
  };
  for (const Case& c : cases) {
    events.clear();
    desktop::InputRouter router(*runtime, nullptr, kPadKeys);
    feed(router, c.events);
    EXPECT_EQ(events, c.expected) << c.name;
  }
  // Where the button stands at each press.
  events.clear();
  desktop::InputRouter router(*runtime, nullptr, kPadKeys);
  feed(router, {down(SDLK_a), up(SDLK_a)});
  // Moves the pad's centre from (150, 150) to (650, 150) under the same router, so a position
  // remembered from the first press would now miss.
  runtime->root().child("left").setX(600);
  feed(router, {down(SDLK_a), up(SDLK_a)});
  EXPECT_EQ(events, (Events{"press left", "release left", "tap left", "press left", "release left",
                            "tap left"}));
}

TEST_F(InputTest, OnlyTheLeftButtonPresses) {
  desktop::InputRouter router(*runtime, nullptr);
  SDL_Event down = mouse(SDL_MOUSEBUTTONDOWN, 150, 150);
  SDL_Event up = mouse(SDL_MOUSEBUTTONUP, 150, 150);
  // Both events are changed, since a left release after a right press would be a different case.
  down.button.button = up.button.button = SDL_BUTTON_RIGHT;
  feed(router, {down, up});
  EXPECT_EQ(taps["left"], 0);
}

TEST_F(InputTest, FocusAndTheBackKeyReachTheLifecycle) {
  desktop::InputRouter router(*runtime, nullptr);
  feed(router, {window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED),
                key(SDL_SCANCODE_AC_BACK), key(SDL_SCANCODE_ESCAPE), key(SDL_SCANCODE_ESCAPE, 1),
                key(SDL_SCANCODE_SPACE)});
  // Six events give four entries: the Back key and Escape each count as back, while Escape's
  // auto-repeat and the space bar leave no trace.
  EXPECT_EQ(lifecycle, (std::vector<std::string>{"deactivate", "activate", "back", "back"}));
}

// F11 and Alt+Enter switch fullscreen (never the Back key); Enter alone, a held F11's repeats
// and other keys do not.
TEST_F(InputTest, F11AndAltEnterToggleFullscreen) {
  desktop::InputRouter router(*runtime, nullptr);
  struct Case {
    SDL_Event event;
    desktop::InputResult result;
  };
  // Either Alt works, with the main Enter or the keypad's. One router takes all the cases in turn,
  // so a switch must not alter the answer to the next key.
  const Case cases[] = {
      {key(SDL_SCANCODE_F11), desktop::InputResult::ToggleFullscreen},
      {key(SDL_SCANCODE_RETURN, 0, KMOD_LALT), desktop::InputResult::ToggleFullscreen},
      {key(SDL_SCANCODE_KP_ENTER, 0, KMOD_RALT), desktop::InputResult::ToggleFullscreen},
      {key(SDL_SCANCODE_RETURN), desktop::InputResult::Continue},
      {key(SDL_SCANCODE_F11, 1), desktop::InputResult::Continue},
      {key(SDL_SCANCODE_F10), desktop::InputResult::Continue},
      {key(SDL_SCANCODE_ESCAPE, 0, KMOD_LALT), desktop::InputResult::Continue},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(router.handle(c.event), c.result) << SDL_GetScancodeName(c.event.key.keysym.scancode);
  }
  EXPECT_EQ(lifecycle, std::vector<std::string>{"back"});  // Alt+Escape is still Escape
}

TEST_F(InputTest, TheWindowClosingEndsThePlay) {
  desktop::InputRouter router(*runtime, nullptr);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(router.handle(quit), desktop::InputResult::Quit);
  // Quit answers the one event and does not stick: the same router goes on answering Continue to
  // an ordinary key.
  EXPECT_EQ(router.handle(key(SDL_SCANCODE_SPACE)), desktop::InputResult::Continue);
}

TEST_F(InputTest, AClickOnAnAttachedWebViewFollowsItsLinkInsteadOfReachingTheGame) {
  platform::RealWeb realWeb;
  // Declared before the view, whose callback holds a reference to it, so that it is destroyed
  // after the view.
  std::vector<std::string> locations;
  auto view = realWeb.createWebView([&](const std::string& url) { locations.push_back(url); });
  view->setRect({50, 50, 300, 200});  // over the left pad
  view->load("https://maker.example/adverts/Page.html");
  // The router is given this web host, while the runtime keeps the fixture's recording one; only
  // views made by realWeb can take clicks here.
  desktop::InputRouter router(*runtime, &realWeb);

  view->attach();
  feed(router, {mouse(SDL_MOUSEBUTTONDOWN, 150, 150), mouse(SDL_MOUSEBUTTONUP, 150, 150)});
  // Run before the checks so that any location the click has led to is in the list by then.
  realWeb.deliverPending();
  EXPECT_EQ(taps["left"], 0);
  EXPECT_EQ(locations, std::vector<std::string>{"https://maker.example/"});

  // A detached view is not on the screen: the click reaches the game.
  view->detach();
  feed(router, {mouse(SDL_MOUSEBUTTONDOWN, 150, 150), mouse(SDL_MOUSEBUTTONUP, 150, 150)});
  realWeb.deliverPending();
  EXPECT_EQ(taps["left"], 1);
  // Still the one entry from the first click. Pending deliveries were run again just above, so a
  // second one would have shown.
  EXPECT_EQ(locations.size(), 1u);
}

}  // namespace
