#pragma once
// The game's sounds, synthesized at start-up: every embedded sound is a few layers of tone
// sweeps and filtered noise under envelopes, so each has a character of its own (a click, a
// swoosh, a thud, a grunt, a clang); the ending music is a few bars that loop.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace art {

inline constexpr int kSampleRate = 44100;

// Mono 16-bit PCM at kSampleRate.
struct Pcm {
  std::vector<std::int16_t> samples;
  bool loops = false;  // music: played round until every sound is stopped
  double seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// Every name that synthesize() knows, in a fixed order.
std::span<const std::string_view> synthesizedNames();

// The sound of an embedded sound name; none for a name the game does not embed. The same name
// always gives the same samples.
std::optional<Pcm> synthesize(std::string_view name);

}  // namespace art
