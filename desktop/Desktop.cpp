#include "desktop/Desktop.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <ostream>
#include <string_view>

#include "art/NoticeBanner.h"
#include "art/Synth.h"
#include "desktop/DesktopApp.h"
#include "desktop/Frame.h"
#include "desktop/Fullscreen.h"
#include "desktop/Icon.h"
#include "desktop/Input.h"
#include "desktop/MixerSound.h"
#include "desktop/NoticeBoard.h"
#include "desktop/Painter.h"
#include "desktop/QuietStderr.h"
#include "desktop/SdlHandles.h"
#include "platform/Quoting.h"
#include "platform/Random.h"
#include "platform/RealWeb.h"

namespace desktop {

namespace {

constexpr const char* kWindowTitle = "Fightgame";
constexpr int kWindowIconSize = 64;

// A line of ours on the terminal: whatever it repeats, one line and no control byte.
void say(std::ostream& errors, std::string_view line) {
  errors << "fightgame: " << platform::printableLine(line) << "\n";
}

// SDL from its first subsystem to SDL_Quit, whatever way the run ends.
class SdlSession {
 public:
  SdlSession() = default;
  ~SdlSession() { SDL_Quit(); }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

// With no display at all SDL falls back to a driver that draws into memory; unless the user asked
// for it by name, that is no display for a player.
bool onlyOffscreenVideo() {
  const char* current = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_getenv("SDL_VIDEODRIVER");
  // A driver named by the environment or by a hint counts as asked for, so a run with
  // `SDL_VIDEODRIVER=dummy` goes on and draws into memory.
  const bool asked =
      (requested != nullptr && *requested != '\0') || SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  return !asked && current != nullptr &&
         (std::string_view(current) == "offscreen" || std::string_view(current) == "dummy");
}

std::string noDisplay(const std::string& why) {
  return "no display available (SDL: " + why + "); run with --script FILE for the headless driver";
}

struct Display {
  Window window;
  Renderer renderer;
};

// Starts SDL's video and makes the window and its renderer. The libraries below SDL say on
// stderr why a display is missing (Wayland's "XDG_RUNTIME_DIR is invalid"); they are hushed
// meanwhile, so the player reads the game's own line, made of `problem`. No renderer without
// them.
Display openDisplay(std::string& problem) {
  const QuietStderr quiet;
  Display display;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    problem = noDisplay(SDL_GetError());
    return display;
  }
  if (onlyOffscreenVideo()) {
    problem = noDisplay("no video device, only the offscreen driver");
    return display;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  display.window.reset(SDL_CreateWindow(kWindowTitle, SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, kLogicalWidth, kLogicalHeight,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!display.window) {
    problem = noDisplay(SDL_GetError());
    return display;
  }
  display.renderer.reset(SDL_CreateRenderer(display.window.get(), -1, 0));
  if (!display.renderer) {
    problem = std::string("cannot draw into the window (SDL: ") + SDL_GetError() + ")";
  }
  return display;
}

// No sound device is a notice for the player; a sound that cannot be made is one for us.
std::unique_ptr<platform::Sound> openSound(const std::vector<std::string>& names,
                                           NoticeBoard& notices, std::ostream& errors) {
  std::map<std::string, desktop::PcmSound> sounds;
  for (const std::string& name : names) {
    std::optional<art::Pcm> pcm = art::synthesize(name);
    if (!pcm) {
      say(errors, "no sound is made for " + name);
      continue;
    }
    sounds.emplace(name, desktop::PcmSound{std::move(pcm->samples), pcm->loops});
  }
  std::string error;
  if (auto mixer = desktop::MixerSound::open(art::kSampleRate, std::move(sounds), error)) {
    return mixer;
  }
  notices.post({"No sound device found: the game plays without sound",
                "the sound device could not be opened: " + error});
  return std::make_unique<desktop::SilentSound>();
}

// The window's icon, from the game's own art; a window without it still plays.
void showIcon(SDL_Window* window) {
  // The reason for a failed icon is dropped on purpose. SDL keeps its own copy of the icon, so the
  // surface may be freed when the `if` ends.
  std::string ignored;
  if (const Surface icon = renderIcon(kWindowIconSize, ignored))
    SDL_SetWindowIcon(window, icon.get());
}

// Waits out the rest of this frame at the rate in force now; a loop that has fallen far behind
// starts counting afresh instead of racing to catch up.
void pace(Uint64& deadline, int frameRate) {
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  // The deadline moves on from the last deadline, not from now, so a slightly late frame is made
  // up by shorter waits. At 1,000,000 counts a second and 25 frames a second it moves 40,000; if
  // 15,000 are used up, the delay is 25 ms. A rate below 1 is taken as 1, which avoids dividing by
  // zero.
  deadline += frequency / static_cast<Uint64>(std::max(1, frameRate));
  const Uint64 now = SDL_GetPerformanceCounter();
  if (deadline > now) {
    SDL_Delay(static_cast<Uint32>((deadline - now) * 1000 / frequency));
  } else if (now - deadline > frequency / 4) {
    deadline = now;
  }
}

std::uint64_t clockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int runDesktop(const session::Game& game, const DesktopConfig& config, const LoopOptions& loop,
               std::ostream& errors) {
  const SdlSession sdl;  // quits SDL on every way out, whatever openDisplay started
  std::string problem;
  const Display display = openDisplay(problem);
  if (!display.renderer) {
    say(errors, problem);
    return 1;
  }
  SDL_Window* const window = display.window.get();
  SDL_Renderer* const renderer = display.renderer.get();
  showIcon(window);
  // Letterboxed: the 800 by 480 screen keeps its shape in any window.
  SDL_RenderSetLogicalSize(renderer, kLogicalWidth, kLogicalHeight);
  const TtfSession ttf;
  Painter painter(renderer);
  std::string error;
  if (!ttf.ok() || !painter.ready(error)) {
    say(errors, ttf.ok() ? error : std::string(TTF_GetError()));
    return 1;
  }

  NoticeBoard notices(errors, kNoticeSeconds * game.baseFrameRate);
  const auto notify = [&notices](const platform::Notice& notice) { notices.post(notice); };
  const std::unique_ptr<platform::Sound> sound = openSound(config.soundNames, notices, errors);
  platform::RealWeb web(notify);
  DesktopApp app(config.cpuFamily.empty() ? platform::buildCpuFamily() : config.cpuFamily, errors);
  platform::SeededRandom random(clockSeed());
  session::SessionOptions options;
  options.dataDir = config.dataDir;
  options.warnings = [&errors](const std::string& warning) { say(errors, warning); };
  options.notices = notify;
  const std::unique_ptr<session::GameSession> session =
      session::GameSession::open(game, session::FrontEnd{*sound, web, app, random}, options, error);
  if (!session) {
    say(errors, error);
    return 1;
  }
  engine::Runtime& runtime = session->runtime();
  InputRouter input(runtime, &web);
  FullscreenSwitch fullscreen(window);

  art::Scene scene;
  auto draw = [&] {
    composeFrame(runtime, config.showZones, scene);
    if (const std::vector<std::string> up = notices.up(); !up.empty()) {
      art::drawNoticeBanners(scene, up, controlAreas(runtime));
    }
    painter.paint(scene);
    SDL_RenderPresent(renderer);
    if (loop.afterFrame) loop.afterFrame(runtime, scene);
    notices.frameDrawn();
  };

  session->start();
  draw();
  Uint64 deadline = SDL_GetPerformanceCounter();
  while (loop.maxTicks == 0 || runtime.ticks() < loop.maxTicks) {
    if (loop.beforeFrame) loop.beforeFrame(runtime, runtime.ticks());
    bool quit = false;
    SDL_Event event;
    while (!quit && !session->exitRequested() && SDL_PollEvent(&event) != 0) {
      const InputResult result = input.handle(event);
      quit = result == InputResult::Quit;
      if (result == InputResult::ToggleFullscreen) fullscreen.toggle();
    }
    if (quit || session->exitRequested()) break;
    session->tick();
    if (session->exitRequested()) break;
    draw();
    if (loop.realTimePacing) pace(deadline, runtime.frameRate());
  }
  sound->stopAll();
  return 0;
}

}  // namespace desktop
