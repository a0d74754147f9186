#pragma once
// The desktop's voices: SDL2_mixer playing sounds handed over as PCM at start-up.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Sound.h"

struct Mix_Chunk;

namespace desktop {

// Mono 16-bit samples of one embedded sound.
struct PcmSound {
  std::vector<std::int16_t> samples;
  bool loops = false;  // played round until every sound is stopped
};

// Mixed with headroom: every voice is added in at 1/kChannels of its level, so that all the
// channels at full volume sum under full scale, and the mix is brought back up by kChannels
// through a limiter that holds every sample played under full scale (at 0.97 of it). A sound alone
// keeps its loudness; overlapping ones are held down together instead of clipping.
class MixerSound : public platform::Sound {
 public:
  // Voices at once; the busiest moments of restless play hold five.
  static constexpr int kChannels = 8;

  // Opens the default audio device for mono 16-bit sound at `sampleRate` with kChannels
  // channels and loads the sounds. Returns nullptr (with SDL's reason in `error`) without an
  // audio device; what the libraries below SDL write to stderr meanwhile is dropped.
  static std::unique_ptr<MixerSound> open(int sampleRate, std::map<std::string, PcmSound>&& sounds,
                                          std::string& error);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  // Starts the sound on a free channel at the volume (0 to 1; anything else is clamped, no
  // number is silence). False, and nothing starts, for an unknown name or when every channel
  // is busy.
  bool start(std::string_view name, double volume) override;
  // Halts every channel.
  void stopAll() override;

 private:
  struct Loaded {
    PcmSound pcm;
    Mix_Chunk* chunk = nullptr;
  };
  // The gain of the mix: kChannels, falling at once where the mix would go over the ceiling and
  // coming back over a tenth of a second. Runs on the audio thread alone.
  class Limiter {
   public:
    explicit Limiter(int sampleRate);
    void run(std::int16_t* samples, std::size_t count);

   private:
    double recovery_;      // what the held peak keeps of itself from one sample to the next
    double heldPeak_ = 0;  // the loudest of the latest samples brought up, fading
  };
  explicit MixerSound(int sampleRate) : limiter_(sampleRate) {}
  static void limitMix(void* mixer, std::uint8_t* stream, int bytes);

  std::map<std::string, Loaded, std::less<>> sounds_;
  Limiter limiter_;
};

// Sound for a machine without an audio device: no voice can ever be had.
class SilentSound : public platform::Sound {
 public:
  bool start(std::string_view, double) override { return false; }
  void stopAll() override {}
};

}  // namespace desktop
