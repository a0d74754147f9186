// The synthesized sounds and the mixer that plays them.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "art/Synth.h"
#include "desktop/MixerSound.h"
#include "shell/Sounds.h"
#include "tests/platform/TempDir.h"
#include "tests/support/ScopedEnv.h"

namespace {

// Gives the loudest sample as a share of full scale, and 0 for no samples. Widening to int lets
// -32768 become 32768, so the result can slightly exceed 1. The caller's limit of 0.5 needs a
// sample of at least 16384, since 16383 / 32767 is just under half.
double peak(const art::Pcm& pcm) {
  int loudest = 0;
  for (std::int16_t s : pcm.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  return loudest / 32767.0;
}

TEST(SynthTest, EveryEmbeddedSoundHasAShortSoundOfItsOwn) {
  // Holds whole sample vectors, so two names with identical sound collapse into one entry and the
  // final size falls short of the number of names.
  std::set<std::vector<std::int16_t>> distinct;
  for (const std::string& name : shell::embeddedSoundNames()) {
    const std::optional<art::Pcm> pcm = art::synthesize(name);
    // This must be an ASSERT, since the lines below dereference the result.
    ASSERT_TRUE(pcm) << name << " has no sound";
    EXPECT_GT(peak(*pcm), 0.5) << name << " is too quiet";
    if (name == "MSXEndingMusic") {
      EXPECT_TRUE(pcm->loops);
      EXPECT_GT(pcm->seconds(), 4.0);
      EXPECT_LT(pcm->seconds(), 20.0);
    } else {
      EXPECT_FALSE(pcm->loops) << name;
      EXPECT_GT(pcm->seconds(), 0.03) << name;
      EXPECT_LT(pcm->seconds(), 1.5) << name;
      // An effect dies away: its last samples are near silence, so it ends without a click.
      const auto tail = pcm->samples.end() - 32;
      // The limit of 2000 is about 6% of full scale, and each of the last 32 samples must stay
      // under it.
      EXPECT_TRUE(std::all_of(tail, pcm->samples.end(), [](std::int16_t s) {
        return std::abs(static_cast<int>(s)) < 2000;
      })) << name;
    }
    distinct.insert(pcm->samples);
  }
  EXPECT_EQ(distinct.size(), shell::embeddedSoundNames().size());
}

TEST(SynthTest, TheSameNameAlwaysGivesTheSameSoundAndAnUnknownNameNone) {
  EXPECT_EQ(art::synthesize("SFXBlock")->samples, art::synthesize("SFXBlock")->samples);
  EXPECT_FALSE(art::synthesize("sfxPainHitM"));
  EXPECT_FALSE(art::synthesize(""));
}

// SDL_AUDIODRIVER=dummy: a device that plays into nothing, in real time.
class MixerSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::map<std::string, desktop::PcmSound> sounds;
    sounds["click"] = desktop::PcmSound{std::vector<std::int16_t>(4410, 1000), false};
    sounds["loop"] = desktop::PcmSound{std::vector<std::int16_t>(4410, 1000), true};
    std::string error;
    mixer = desktop::MixerSound::open(44100, std::move(sounds), error);
    ASSERT_TRUE(mixer) << error;
  }
  // The mixer goes first, while SDL is still running. This also runs when SetUp's assertion fails,
  // and resetting an empty pointer does nothing.
  void TearDown() override {
    mixer.reset();
    SDL_Quit();
  }
  std::unique_ptr<desktop::MixerSound> mixer;
};

TEST_F(MixerSoundTest, AnUnknownNameStartsNothing) {
  EXPECT_TRUE(mixer->start("click", 0.6));
  EXPECT_FALSE(mixer->start("nothing", 0.6));
  // Odd volumes are clamped or silent, never refused.
  EXPECT_TRUE(mixer->start("click", std::nan("")));
  EXPECT_TRUE(mixer->start("click", 7));
}

TEST_F(MixerSoundTest, ACueThatFindsNoFreeChannelStartsNoVoiceUntilAllIsStopped) {
  // Loops hold their channels until they are halted.
  for (int i = 0; i < desktop::MixerSound::kChannels; ++i) {
    // Loops are used because the device plays in real time: a short click could end and free its
    // channel before the last one is taken.
    ASSERT_TRUE(mixer->start("loop", 0.4)) << "channel " << i;
  }
  EXPECT_FALSE(mixer->start("click", 0.6));
  mixer->stopAll();
  // The same cue that was just refused now starts, which shows that stopping gave the channels
  // back.
  EXPECT_TRUE(mixer->start("click", 0.6));
}

// The loudest a device played `voices` voices of a sound, all started together at full volume,
// as a share of full scale. SDL's disk driver writes what the device plays into a file, faster
// than real time.
double loudestPlayed(const std::string& name, int voices) {
  const TempDir folder;
  const std::filesystem::path played = folder.path() / "played.raw";
  const testsupport::ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  const testsupport::ScopedEnv file("SDL_DISKAUDIOFILE", played.c_str());
  const testsupport::ScopedEnv pace("SDL_DISKAUDIODELAY", "1");
  {
    std::map<std::string, desktop::PcmSound> sounds;
    sounds[name] = desktop::PcmSound{art::synthesize(name)->samples, false};
    std::string error;
    const auto mixer = desktop::MixerSound::open(art::kSampleRate, std::move(sounds), error);
    if (!mixer) {
      ADD_FAILURE() << error;
      return 0;
    }
    for (int i = 0; i < voices; ++i) EXPECT_TRUE(mixer->start(name, 1)) << "voice " << i;
    for (int wait = 0; wait < 1000 && Mix_Playing(-1) > 0; ++wait) SDL_Delay(5);
    SDL_Delay(50);  // the last buffers reach the file
  }
  std::ifstream in(played, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::copy_n(bytes.data(), samples.size() * 2, reinterpret_cast<char*>(samples.data()));
  int loudest = 0;
  for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
  return loudest / 32767.0;
}

// Every sound is made as loud as the others (SFXPowerHit stands for them); copies of one sound in
// step add up the most.
TEST(MixedSoundTest, OverlappingVoicesNeverReachFullScaleAndALoneOneKeepsItsLoudness) {
  constexpr double kMadeLoudness = 0.85;  // of full scale, as the sounds are made
  for (const int voices : {1, 2, desktop::MixerSound::kChannels}) {
    const double loudest = loudestPlayed("SFXPowerHit", voices);
    EXPECT_LT(loudest, 1.0) << voices << " voices";
    EXPECT_GT(loudest, kMadeLoudness - 0.01) << voices << " voices";
  }
  SDL_Quit();
}

}  // namespace
