#include "desktop/MixerSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "desktop/QuietStderr.h"

namespace desktop {

namespace {

constexpr int kBufferSamples = 1024;

constexpr double kLimiterRecoverySeconds = 0.1;
constexpr double kHighestSample = 0.97 * 32767;  // the loudest the mix is played

int mixerVolume(double volume) {
  if (std::isnan(volume)) return 0;
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// The samples as a voice adds them into the mix.
void leaveHeadroom(std::vector<std::int16_t>& samples) {
  for (std::int16_t& sample : samples) {
    sample = static_cast<std::int16_t>(std::lround(sample / double{MixerSound::kChannels}));
  }
}

}  // namespace

std::unique_ptr<MixerSound> MixerSound::open(int sampleRate,
                                             std::map<std::string, PcmSound>&& sounds,
                                             std::string& error) {
  {
    const QuietStderr quiet;  // ALSA's own lines when there is no device
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    // SDL converts from this format to whatever the device plays.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0) {
      error = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
  }
  Mix_AllocateChannels(kChannels);
  std::unique_ptr<MixerSound> mixer(new MixerSound(sampleRate));
  Mix_SetPostMix(&MixerSound::limitMix, mixer.get());
  for (auto& [name, pcm] : sounds) {
    Loaded& loaded = mixer->sounds_[name];
    loaded.pcm = std::move(pcm);
    leaveHeadroom(loaded.pcm.samples);
    // The chunk plays straight from the samples, which live as long as the mixer.
    loaded.chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(loaded.pcm.samples.data()),
                          static_cast<Uint32>(loaded.pcm.samples.size() * sizeof(std::int16_t)));
  }
  return mixer;
}

MixerSound::~MixerSound() {
  Mix_HaltChannel(-1);
  Mix_SetPostMix(nullptr, nullptr);
  for (auto& [name, loaded] : sounds_) {
    if (loaded.chunk != nullptr) Mix_FreeChunk(loaded.chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::start(std::string_view name, double volume) {
  const auto found = sounds_.find(name);
  if (found == sounds_.end() || found->second.chunk == nullptr) return false;
  // Only this thread starts voices, so a channel found free stays free until it is used; its
  // volume is set before it plays, so no sample sounds at the last voice's volume.
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel) != 0) continue;
    Mix_Volume(channel, mixerVolume(volume));
    return Mix_PlayChannel(channel, found->second.chunk, found->second.pcm.loops ? -1 : 0) != -1;
  }
  return false;
}

void MixerSound::stopAll() {
  Mix_HaltChannel(-1);
}

void MixerSound::limitMix(void* mixer, std::uint8_t* stream, int bytes) {
  // The device plays the format it was opened with: 16-bit samples.
  static_cast<MixerSound*>(mixer)->limiter_.run(reinterpret_cast<std::int16_t*>(stream),
                                                static_cast<std::size_t>(bytes) / 2);
}

MixerSound::Limiter::Limiter(int sampleRate)
    : recovery_(std::exp(-1 / (kLimiterRecoverySeconds * sampleRate))) {}

void MixerSound::Limiter::run(std::int16_t* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const double raised = samples[i] * double{kChannels};
    heldPeak_ = std::max(std::abs(raised), heldPeak_ * recovery_);
    const double gain = heldPeak_ > kHighestSample ? kHighestSample / heldPeak_ : 1;
    samples[i] = static_cast<std::int16_t>(std::lround(raised * gain));
  }
}

}  // namespace desktop
