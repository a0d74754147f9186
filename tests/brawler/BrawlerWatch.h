#pragma once
// Watches a whole game for the soaks, after every tick: no warning, the frame rate the base or
// one slow-down below it, slowed only while a knock-out runs and at the base whenever the brawler
// screen is not shown; while it is shown, the root playing through the screen's first frames and
// resting on its last, and once it rests there the fighter, the stage and the control panel in
// states the game allows. It counts what it saw: entries, knock-outs, ticks slowed, the best score
// and level.
#include <algorithm>
#include <array>
#include <string>

#include "brawler/Names.h"
#include "brawler/Screen.h"
#include "brawler/fighter/Fighter.h"
#include "brawler/opponents/Opponents.h"
#include "shell/Game.h"
#include "tests/support/RecordedGame.h"

namespace brawlertest {

inline constexpr int kBrawlerFirstFrame = 46;  // the root's brawler screen, "QVK2Game"
inline constexpr int kBrawlerRest = 50;

struct BrawlerTally {
  int entries = 0;
  int ticksShown = 0;
  int playerKnockOuts = 0;
  int opponentKnockOuts = 0;
  int slowTicks = 0;
  int bestScore = 0;
  int bestLevel = 0;
};

class BrawlerWatch {
 public:
  const BrawlerTally& tally() const { return tally_; }

  // The first broken rule after a tick of `game`, or an empty text.
  std::string afterTick(testsupport::RecordedGame& game) {
    if (!game.warnings.empty()) return "engine warning: " + game.warnings.front();
    const engine::Runtime& runtime = game.runtime();
    const int base = runtime.baseFrameRate();
    const int rate = runtime.frameRate();
    if (rate != base && rate != base - engine::Runtime::kSlowdownStep) {
      return "frame rate " + std::to_string(rate);
    }
    const ClipRef root = game.root();
    if (!root.child(brawler::kStage)) {
      shownFor_ = 0;
      if (rate == base) return "";
      return "frame rate " + std::to_string(rate) + " on root frame " +
             std::to_string(root.frame()) + ", outside the brawler";
    }
    if (shownFor_++ == 0) entered();
    ++tally_.ticksShown;
    const Screen screen{game.find(brawler::kStage), game.find(brawler::kPanel),
                        game.find(brawler::kFighterPath), game.find(shell::kHolderPath)};
    const bool knockOut = countKnockOuts(screen);
    if (rate != base) {
      ++tally_.slowTicks;
      if (!knockOut) return "slow motion without a knock-out" + whereAll(screen);
    }
    std::string broken = rootRule(root);
    if (!broken.empty() || root.playing()) return broken;  // its clips still coming to rest
    broken = fighterRule(screen);
    if (broken.empty()) broken = stageRule(screen);
    if (broken.empty()) broken = panelRule(screen);
    return broken;
  }

 private:
  using ClipRef = engine::ClipRef;
  struct Screen {
    ClipRef stage, panel, fighter, holder;
  };
  static constexpr std::array<const char*, 4> kFacings{"0", "1", "walkshotRight", "walkshotLeft"};

  static int number(const engine::Text& text) {
    return static_cast<int>(text.number().value_or(0));
  }
  static bool knockedOut(ClipRef fighter) {
    return brawler::fighter::fighterPoseAt(fighter.frame()).pose ==
           brawler::fighter::Pose::KnockOut;
  }
  // An opponent on a frame of either knock-out section of its class (a hop may show over it).
  static bool knockedOut(ClipRef opponent, const brawler::opponents::OpponentClassRow& row) {
    const brawler::opponents::SectionRow* section =
        brawler::opponents::sectionAt(row, opponent.frame());
    return section != nullptr && section->entry == brawler::opponents::Entry::KnockOut;
  }

  void entered() {
    ++tally_.entries;
    wasKnockedOut_ = false;
    opponentsKnockedOut_ = {};
  }

  // True while any knock-out runs; counts each one as it starts.
  bool countKnockOuts(const Screen& screen) {
    const bool player = knockedOut(screen.fighter);
    if (player && !wasKnockedOut_) ++tally_.playerKnockOuts;
    wasKnockedOut_ = player;
    bool any = player;
    for (std::size_t i = 0; i < brawler::opponents::kOpponentClasses.size(); ++i) {
      const brawler::opponents::OpponentClassRow& row = brawler::opponents::kOpponentClasses[i];
      const ClipRef opponent = screen.stage.optionalChild(row.slot);
      const bool down = opponent && knockedOut(opponent, row);
      if (down && !opponentsKnockedOut_[i]) ++tally_.opponentKnockOuts;
      opponentsKnockedOut_[i] = down;
      any = any || down;
    }
    return any;
  }

  // Where the fighter, the opponents, the stage and the pause stand, for a failure's message.
  static std::string whereAll(const Screen& screen) {
    std::string out = ": fighter " + std::to_string(screen.fighter.frame());
    for (const char* slot : {brawler::kOpponentSlot1, brawler::kOpponentSlot4}) {
      const ClipRef opponent = screen.stage.optionalChild(slot);
      if (opponent) out += std::string(", ") + slot + " " + std::to_string(opponent.frame());
    }
    return out + ", stage " + std::to_string(screen.stage.frame()) + ", pause " +
           std::to_string(screen.panel.child(brawler::screen::kPause).frame());
  }

  // The screen plays from its first frame to its last and rests there.
  std::string rootRule(ClipRef root) const {
    const int frame = root.frame();
    const bool resting = frame == kBrawlerRest && !root.playing();
    const bool coming = frame - kBrawlerFirstFrame == shownFor_ && root.playing();
    if (resting || coming) return "";
    return "the root on " + std::to_string(frame) + (root.playing() ? ", playing," : "") +
           " beside the brawler";
  }

  static std::string fighterRule(const Screen& screen) {
    const std::string facing = screen.holder.text(brawler::kFacing).str();
    if (std::find(kFacings.begin(), kFacings.end(), facing) == kFacings.end()) {
      return "facing \"" + facing + "\"";
    }
    // The input shield stands only while the pause is open, a dash runs or the knock-out runs.
    if (!brawler::screen::shield(screen.panel).visible()) return "";
    if (brawler::screen::pauseOpen(screen.panel)) return "";
    const brawler::fighter::Pose pose =
        brawler::fighter::fighterPoseAt(screen.fighter.frame()).pose;
    if (pose == brawler::fighter::Pose::Dash || pose == brawler::fighter::Pose::KnockOut) return "";
    return "the shield stands on fighter frame " + std::to_string(screen.fighter.frame());
  }

  // The fight cycle plays up to its first fight and rests on a fight frame.
  std::string stageRule(const Screen& screen) {
    const ClipRef stage = screen.stage;
    const int frame = stage.frame();
    if (stage.playing() ? frame > 6 : frame != 7 && frame != 9 && frame != 10) {
      return std::string("stage ") + (stage.playing() ? "playing" : "resting") + " on " +
             std::to_string(frame);
    }
    tally_.bestScore = std::max(tally_.bestScore, number(stage.text("Score")));
    tally_.bestLevel =
        std::max(tally_.bestLevel, number(stage.child("aiYposition").text("healthLevel")));
    return "";
  }

  static std::string panelRule(const Screen& screen) {
    const ClipRef panel = screen.panel;
    if (panel.frame() != 5) return "panel on " + std::to_string(panel.frame());
    if (panel.child("Player1Health").frame() > 18) return "life bar past its knock-out frame";
    if (panel.at("Player1Health.staminaBar").frame() > 34) return "stamina bar past its end";
    const int pause = panel.child(brawler::screen::kPause).frame();
    if (pause >= 12 && pause <= 15) return "pause on " + std::to_string(pause);
    for (const char* button : {"runLeftbtn", "runRightbtn"}) {
      const ClipRef direction = panel.child(button);
      if (direction.child("runPlay").frame() > 9) return std::string(button) + " hold timer";
      if (direction.child("flyKickBtn1").frame() > 7) return std::string(button) + " tap counter";
    }
    return "";
  }

  BrawlerTally tally_;
  int shownFor_ = 0;  // ticks the screen has been shown
  bool wasKnockedOut_ = false;
  std::array<bool, brawler::opponents::kOpponentClasses.size()> opponentsKnockedOut_{};
};

}  // namespace brawlertest
