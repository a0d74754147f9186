#include "shell/Sounds.h"

#include <algorithm>
#include <array>
#include <string>

#include "shell/Controls.h"
#include "shell/Holder.h"

namespace shell {

namespace {

enum class Player { Game, Attacks, Music };

struct PlayerRow {
  Player player;
  const char* className;
  const char* instance;
  const char* pathInHolder;
  int frames;
  const char* volumeValue;
  bool hidesItself;
};

// The three players; the two parts stand on every frame of `myGameSound`, so its cues never
// rebuild them or cut their segments.
constexpr std::array<PlayerRow, 3> kPlayers{{
    {Player::Game, "_1SoundMovie_2", "myGameSound", "myGameSound", 45, kSaveSoundFX, true},
    {Player::Attacks, "SoundPunches_3", "allAttacks", "myGameSound.allAttacks", 65, kSaveSoundFX,
     false},
    {Player::Music, "SoundMusic_4", "allMusic", "myGameSound.allMusic", 10, kSaveMusicFX, false},
}};

struct CueRow {
  Player player;
  const char* label;
  int firstFrame;     // the segment is this frame and the four after it
  const char* sound;  // nullptr: the segment runs without a voice
};

constexpr std::array<CueRow, 21> kCues{{
    {Player::Game, "sfClick", 6, "SFXButton"},
    {Player::Game, "sfxDodge", 11, "SFXDodge"},
    {Player::Game, "sfxRobotLose", 16, "SFXRobotLose"},
    {Player::Game, "sfxWomanHit", 21, "SFXWomanHit"},
    {Player::Game, "sfxWomanLose", 26, "SFXWomanLose"},
    {Player::Game, "sfxGrunt1", 31, "SXFGrunt1"},
    {Player::Game, "sfxGrunt2", 36, "SXFGrunt3"},
    {Player::Game, "sfxGrunt3", 41, "SXFGrunt3"},
    {Player::Attacks, "sfxBlock", 6, "SFXBlock"},
    {Player::Attacks, "sfxKick", 11, "SFXPowerHit"},
    {Player::Attacks, "sfxPowerHit", 16, "SFXPowerHit"},
    {Player::Attacks, "sfxFacePunch", 21, "SFXFacePunch"},
    {Player::Attacks, "sfxSwipe", 26, "SFXSweep"},
    {Player::Attacks, "sfxSlap", 31, "SFXSlap"},
    {Player::Attacks, "sfxPower2", 36, "SFXPower2"},
    {Player::Attacks, "sfxSuperPunch1", 41, "SFXSuperPunch1"},
    {Player::Attacks, "sfxSuperPunch2", 46, "SFXSuperPunch2"},
    {Player::Attacks, "sfxPowerShot", 51, "SFXPowerShot"},
    {Player::Attacks, "sfxPainHitM", 56, nullptr},
    {Player::Attacks, "sfxPainHitW", 61, nullptr},
    {Player::Music, "msxEndingMusic", 6, "MSXEndingMusic"},
}};

constexpr int kSegmentLength = 5;
constexpr int kIdleFrame = 5;

const PlayerRow& playerRow(Player player) {
  return *std::find_if(kPlayers.begin(), kPlayers.end(),
                       [player](const PlayerRow& row) { return row.player == player; });
}

// A volume text that reads as no number (only a damaged record holds one) plays silently;
// any other is kept within what a voice accepts.
double volumeOf(const engine::Text& text) {
  return std::clamp(text.number().value_or(0.0), 0.0, 1.0);
}

// First frame of a segment: play on and start one voice at the holder's volume now. A voice
// the platform cannot give is simply not started; the segment runs all the same.
engine::Script startVoice(const char* sound, const char* volumeValue) {
  return [sound, volumeValue](engine::ClipRef self) {
    self.play();
    if (sound == nullptr) return;
    if (platform::Services* services = self.services()) {
      services->sound.start(sound, volumeOf(holder(self).text(volumeValue)));
    }
  };
}

engine::ClipClass soundPlayerClass(const PlayerRow& row) {
  engine::ClassBuilder player(row.className);
  player.frames(row.frames);
  const bool hides = row.hidesItself;
  player.script(1, [hides](engine::ClipRef self) {
    if (hides) self.setVisible(false);
    self.play();
  });
  player.script(kIdleFrame, [](engine::ClipRef self) { self.stop(); });
  for (const PlayerRow& part : kPlayers) {
    const std::string_view path = part.pathInHolder;
    if (path.starts_with(std::string(row.instance) + ".")) {
      player.child(part.instance, part.className, 1, row.frames);
    }
  }
  for (const CueRow& cueRow : kCues) {
    if (cueRow.player != row.player) continue;
    player.label(cueRow.label, cueRow.firstFrame);
    player.script(cueRow.firstFrame, startVoice(cueRow.sound, row.volumeValue));
    // Back to the idle frames, where the player comes to rest.
    player.script(cueRow.firstFrame + kSegmentLength - 1, [](engine::ClipRef self) {
      self.stop();
      self.gotoAndPlay(1);
    });
  }
  return player.build();
}

}  // namespace

void cue(engine::ClipRef from, std::string_view label) {
  const auto row = std::find_if(kCues.begin(), kCues.end(),
                                [label](const CueRow& r) { return label == r.label; });
  if (row == kCues.end()) {
    if (engine::Runtime* runtime = from.runtime()) {
      runtime->warn("unknown sound cue " + std::string(label));
    }
    return;
  }
  holder(from).at(playerRow(row->player).pathInHolder).gotoAndPlay(std::string(label));
}

void stopAllSound(engine::ClipRef from) {
  if (platform::Services* services = from.services()) services->sound.stopAll();
}

std::vector<std::string> embeddedSoundNames() {
  std::vector<std::string> names;
  for (const CueRow& row : kCues) {
    if (row.sound != nullptr && std::find(names.begin(), names.end(), row.sound) == names.end()) {
      names.emplace_back(row.sound);
    }
  }
  return names;
}

void registerSoundPlayers(engine::Registry& registry) {
  for (const PlayerRow& row : kPlayers) registry.add(soundPlayerClass(row));
}

}  // namespace shell
