#include "desktop/MixerSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "desktop/QuietStderr.h"

namespace desktop {

namespace {

constexpr int kBufferSamples = 1024;

int mixerVolume(double volume) {
  if (std::isnan(volume)) return 0;
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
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
  std::unique_ptr<MixerSound> mixer(new MixerSound());
  for (auto& [name, pcm] : sounds) {
    Loaded& loaded = mixer->sounds_[name];
    loaded.pcm = std::move(pcm);
    // The chunk plays straight from the samples, which live as long as the mixer.
    loaded.chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(loaded.pcm.samples.data()),
                          static_cast<Uint32>(loaded.pcm.samples.size() * sizeof(std::int16_t)));
  }
  return mixer;
}

MixerSound::~MixerSound() {
  Mix_HaltChannel(-1);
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

}  // namespace desktop
