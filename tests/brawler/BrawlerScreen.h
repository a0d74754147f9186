#pragma once
// The brawler screen for the brawler folders' tests: a folder's own classes and test doubles for
// the others', registered before the shell's (so the shell's stand-ins give way), run as a game
// on recording services (tests/support/RecordedGame.h). The game is not started: a harness
// starts it once its own members stand, since its doubles may write to them.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "brawler/Names.h"
#include "engine/ClipClass.h"
#include "shell/Game.h"
#include "tests/support/RecordedGame.h"

namespace brawlertest {

// A clip that rests on every frame it is sent to: a button, a timer, a controller, a pause.
inline engine::ClassBuilder restingClip(std::string name, int frames) {
  engine::ClassBuilder clip(std::move(name));
  clip.frames(frames);
  for (int frame = 1; frame <= frames; ++frame) {
    clip.script(frame, [](engine::ClipRef self) { self.stop(); });
  }
  return clip;
}

class BrawlerScreen : public testsupport::RecordedGame {
 public:
  using Classes = std::function<void(engine::Registry&)>;

  explicit BrawlerScreen(Classes classes, std::string rootClass = shell::kRootClass)
      : RecordedGame(testsupport::gameOf(
                         [classes = std::move(classes)](engine::Registry& registry) {
                           classes(registry);
                           shell::registerClasses(registry, shell::builtInSettings());
                         },
                         std::move(rootClass)),
                     {.traceSaves = false, .start = false}) {}

  // The root enters the brawler screen, as the brawler page's play button sends it.
  void enter() { root().gotoAndPlay("QVK2Game"); }

  engine::ClipRef stage() const { return find(brawler::kStage); }
  // The player's wrapper `Player1` on the stage, and its fighter clip.
  engine::ClipRef player() const { return stage().child(brawler::kPlayer); }
  engine::ClipRef fighter() const { return find(brawler::kFighterPath); }
  engine::ClipRef holder() const { return find(shell::kHolderPath); }
  std::string held(std::string_view name) const { return holder().text(name).str(); }
  void hold(std::string_view name, std::string_view value) const {
    holder().setText(name, engine::Text(std::string(value)));
  }
};

}  // namespace brawlertest
