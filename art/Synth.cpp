/*
 * Computes the game's sounds as samples from descriptions made of layers. synthesize looks a name
 * up, render adds each layer of its recipe into one buffer of doubles, and toPcm scales the
 * finished mix to 16-bit samples. Inside render, an oscillator or noise value passes through the
 * optional filter and then the envelope. The music takes the same path, but its layers are worked
 * out bar by bar instead of read from a recipe. Noise seeds come from the name or a fixed number,
 * so the result does not vary between calls.
 */
#include "art/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art {

namespace {

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class Filter { None, LowPass, HighPass, BandPass };

// One voice of a sound: an oscillator (or noise) with an exponential pitch sweep, a linear
// attack then exponential decay, and an optional filter whose cutoff sweeps too.
struct Layer {
  Wave wave = Wave::Sine;
  double start = 0, length = 0.1;  // seconds
  double fromHz = 440, toHz = 440;
  // Past the attack, the level drops to about 37% of its value every `decay` seconds; `length`
  // only decides where the tail is cut.
  double attack = 0.002, decay = 0.1;  // seconds; decay is the time constant
  // Counts only relative to the other layers of the sound, as toPcm rescales the whole mix to a
  // fixed peak.
  double gain = 1;
  Filter filter = Filter::None;
  // The cutoff sweeps over the layer's length; a higher q makes a narrower band, as in voice,
  // which uses 4 and 5.
  double fromCut = 1000, toCut = 1000, q = 0.7;
  double vibratoHz = 0, vibratoDepth = 0;  // depth as a fraction of the pitch
};

struct Recipe {
  std::string_view name;
  std::vector<Layer> layers;
};

// Leaves attack, filter and vibrato at the Layer defaults. The helpers below take a layer by value
// and return the changed copy, so their calls can be nested.
Layer tone(Wave wave, double start, double length, double fromHz, double toHz, double decay,
           double gain) {
  Layer l;
  l.wave = wave;
  l.start = start;
  l.length = length;
  l.fromHz = fromHz;
  l.toHz = toHz;
  l.decay = decay;
  l.gain = gain;
  return l;
}

Layer filtered(Layer l, Filter filter, double fromCut, double toCut, double q = 0.7) {
  l.filter = filter;
  l.fromCut = fromCut;
  l.toCut = toCut;
  l.q = q;
  return l;
}

// The pitch is 0 because the noise wave ignores the phase; the filter sweep alone gives the sound
// its colour.
Layer noise(double start, double length, Filter filter, double fromCut, double toCut, double q,
            double decay, double gain) {
  return filtered(tone(Wave::Noise, start, length, 0, 0, decay, gain), filter, fromCut, toCut, q);
}

Layer withAttack(Layer l, double attack) {
  l.attack = attack;
  return l;
}

Layer withVibrato(Layer l, double hz, double depth) {
  l.vibratoHz = hz;
  l.vibratoDepth = depth;
  return l;
}

// A voiced cry: a buzzing source through two vowel formants, with a breath of noise.
std::vector<Layer> voice(double length, double fromHz, double toHz, double formant1,
                         double formant2, double attack, double decay) {
  // A Layer holds a single filter, so the same saw is rendered twice, once for each formant, the
  // second time more quietly.
  const Layer source = withAttack(tone(Wave::Saw, 0, length, fromHz, toHz, decay, 1), attack);
  return {filtered(source, Filter::BandPass, formant1, formant1 * 0.9, 4),
          filtered(withAttack(tone(Wave::Saw, 0, length, fromHz, toHz, decay, 0.55), attack),
                   Filter::BandPass, formant2, formant2 * 0.92, 5),
          withAttack(noise(0, length * 0.8, Filter::BandPass, 1600, 1200, 1, decay * 0.6, 0.18),
                     attack)};
}

std::vector<Recipe> recipes() {
  using enum Wave;
  using enum Filter;
  std::vector<Recipe> r;
  r.push_back({"SFXButton",
               {tone(Sine, 0, 0.05, 1900, 1200, 0.012, 1),
                noise(0, 0.02, HighPass, 3000, 3000, 0.7, 0.004, 0.4)}});
  r.push_back({"SFXDodge", {withAttack(noise(0, 0.32, BandPass, 500, 2800, 2.5, 0.08, 1), 0.12)}});
  r.push_back({"SFXSweep", {withAttack(noise(0, 0.36, BandPass, 2400, 400, 2, 0.12, 1), 0.08)}});
  r.push_back({"SFXBlock",
               {tone(Sine, 0, 0.6, 587, 580, 0.18, 0.6), tone(Sine, 0, 0.5, 1479, 1470, 0.12, 0.45),
                tone(Sine, 0, 0.4, 2380, 2370, 0.08, 0.35),
                filtered(tone(Square, 0, 0.3, 311, 305, 0.1, 0.25), LowPass, 1500, 1500),
                noise(0, 0.03, HighPass, 2000, 2000, 0.7, 0.008, 0.7)}});
  r.push_back(
      {"SFXPowerHit",
       {tone(Sine, 0, 0.35, 150, 45, 0.09, 1), noise(0, 0.12, LowPass, 900, 200, 0.7, 0.03, 0.7)}});
  r.push_back(
      {"SFXFacePunch",
       {noise(0, 0.15, BandPass, 1800, 900, 1, 0.025, 1), tone(Sine, 0, 0.2, 220, 70, 0.05, 0.8)}});
  r.push_back({"SFXSlap",
               {noise(0, 0.09, HighPass, 1500, 1500, 0.7, 0.012, 1),
                noise(0, 0.09, BandPass, 3500, 3000, 3, 0.02, 0.5)}});
  r.push_back(
      {"SFXPower2",
       {tone(Sine, 0, 0.6, 110, 35, 0.16, 1), noise(0, 0.4, LowPass, 600, 120, 0.7, 0.1, 0.6),
        filtered(tone(Saw, 0, 0.5, 55, 45, 0.2, 0.3), LowPass, 300, 200)}});
  // Start times line the layers up: the noise swells for 0.2 s, and the thump and its burst enter
  // together at 0.22 s.
  r.push_back({"SFXSuperPunch1",
               {withAttack(noise(0, 0.25, BandPass, 400, 2500, 2, 0.03, 0.7), 0.2),
                tone(Sine, 0.22, 0.45, 160, 40, 0.12, 1),
                noise(0.22, 0.3, LowPass, 1200, 200, 0.7, 0.05, 0.8)}});
  r.push_back({"SFXSuperPunch2",
               {withAttack(noise(0, 0.22, BandPass, 300, 3000, 2, 0.03, 0.7), 0.18),
                tone(Sine, 0.2, 0.5, 180, 38, 0.12, 1), tone(Sine, 0.2, 0.7, 880, 870, 0.25, 0.3),
                tone(Sine, 0.2, 0.6, 1320, 1310, 0.18, 0.2),
                noise(0.2, 0.3, LowPass, 1500, 250, 0.7, 0.05, 0.8)}});
  r.push_back(
      {"SFXPowerShot",
       {filtered(tone(Square, 0, 0.45, 1600, 120, 0.15, 0.6), LowPass, 4000, 600),
        tone(Saw, 0, 0.45, 800, 60, 0.2, 0.4), noise(0, 0.3, BandPass, 2000, 300, 1, 0.1, 0.4)}});
  // Both voices fall by a factor of 8 over the same 1.2 s, so they stay an octave apart, apart
  // from the vibrato on the first.
  r.push_back(
      {"SFXRobotLose",
       {filtered(withVibrato(tone(Square, 0, 1.2, 440, 55, 0.6, 0.7), 9, 0.06), LowPass, 2500, 400),
        filtered(tone(Saw, 0, 1.2, 220, 27.5, 0.6, 0.5), LowPass, 1800, 300)}});
  r.push_back({"SXFGrunt1", voice(0.22, 140, 100, 650, 1100, 0.015, 0.08)});
  r.push_back({"SXFGrunt3", voice(0.28, 175, 120, 750, 1250, 0.01, 0.1)});
  r.push_back({"SFXWomanHit", voice(0.25, 330, 260, 850, 1500, 0.012, 0.09)});
  {
    std::vector<Layer> lose = voice(0.9, 390, 190, 800, 1400, 0.04, 0.4);
    // The breath layer gets the vibrato as well, but its pitch is 0, so nothing changes there.
    for (Layer& l : lose) l = withVibrato(l, 5.5, 0.03);
    r.push_back({"SFXWomanLose", std::move(lose)});
  }
  return r;
}

// A small deterministic noise source.
class Noise {
 public:
  // Setting the low bit keeps the state from being 0, a value the shift and xor steps could never
  // leave.
  explicit Noise(std::uint32_t seed) : state_(seed | 1u) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Maps the 32-bit state to the range from -1 to just under 1.
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

// Topology-preserving state-variable filter: stable for any cutoff below Nyquist.
class StateVariable {
 public:
  // The two integrator states carry over from call to call, so each layer needs an object of its
  // own and must feed it samples in order.
  double run(double in, Filter filter, double cutoff, double q) {
    // The cutoff is held to 0.45 of the sample rate, 19845 Hz, because the tangent runs off to
    // infinity at half the rate.
    const double g =
        std::tan(std::numbers::pi * std::min(cutoff, kSampleRate * 0.45) / kSampleRate);
    const double k = 1 / q;
    const double a1 = 1 / (1 + g * (g + k));
    const double a2 = g * a1;
    const double a3 = g * a2;
    const double v3 = in - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (filter) {
      case Filter::LowPass:
        return v2;
      case Filter::HighPass:
        // The high-pass output is what remains of the input once the band and low parts are taken
        // out.
        return in - k * v1 - v2;
      case Filter::BandPass:
        return v1;
      case Filter::None:
        break;
    }
    return in;
  }

 private:
  double ic1_ = 0, ic2_ = 0;
};

// The phase is in cycles, from 0 up to 1; saw and triangle leave their range outside it, so render
// wraps it first. The triangle goes from -1 at 0 to 1 at 0.5 and back.
double oscillator(Wave wave, double phase, Noise& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * phase);
    case Wave::Square:
      return phase < 0.5 ? 0.8 : -0.8;
    case Wave::Saw:
      return 2 * phase - 1;
    case Wave::Triangle:
      return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Noise:
      return noise.next();
  }
  return 0;
}

// Equal steps of `t` multiply the value by equal ratios, so 1600 to 400 passes 800 halfway. A
// ratio needs both ends above 0; otherwise the path is a straight line, as for the 0 to 0 pitch of
// noise.
double sweep(double from, double to, double t) {
  if (from <= 0 || to <= 0) return from + (to - from) * t;
  return from * std::pow(to / from, t);
}

// Adds one layer to what `out` already holds, which is how layers overlap, and lengthens the
// buffer with silence when the layer ends beyond it.
void render(const Layer& layer, std::vector<double>& out, std::uint32_t seed) {
  Noise noise(seed);
  StateVariable filter;
  const auto first = static_cast<std::size_t>(layer.start * kSampleRate);
  const auto count = static_cast<std::size_t>(layer.length * kSampleRate);
  if (out.size() < first + count) out.resize(first + count, 0.0);
  double phase = 0;
  constexpr double kFadeOut = 0.004;  // seconds, so no layer ends on a click
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double progress = t / layer.length;
    double hz = sweep(layer.fromHz, layer.toHz, progress);
    if (layer.vibratoHz > 0) {
      hz *= 1 + layer.vibratoDepth * std::sin(2 * std::numbers::pi * layer.vibratoHz * t);
    }
    // Adding up the phase step by step keeps the wave continuous while the pitch changes;
    // computing it from the time and the current pitch would make it jump.
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    double sample = oscillator(layer.wave, phase, noise);
    if (layer.filter != Filter::None) {
      sample =
          filter.run(sample, layer.filter, sweep(layer.fromCut, layer.toCut, progress), layer.q);
    }
    // An attack of 0 does not divide by 0, since `t` is then never below it and the decay starts
    // at once.
    double envelope =
        t < layer.attack ? t / layer.attack : std::exp(-(t - layer.attack) / layer.decay);
    envelope *= std::min(1.0, (layer.length - t) / kFadeOut);
    out[first + i] += sample * envelope * layer.gain;
  }
}

Pcm toPcm(const std::vector<double>& mix, double peak, bool loops) {
  // Starting above 0 keeps the scale finite for a silent or empty mix.
  double loudest = 1e-9;
  for (double s : mix) loudest = std::max(loudest, std::abs(s));
  Pcm pcm;
  pcm.loops = loops;
  pcm.samples.reserve(mix.size());
  // Brings the loudest sample to `peak` of full range: 0.85 puts it at about 27852.
  const double scale = peak * 32767 / loudest;
  for (double s : mix) {
    pcm.samples.push_back(
        static_cast<std::int16_t>(std::lround(std::clamp(s * scale, -32767.0, 32767.0))));
  }
  return pcm;
}

// The 32-bit FNV-1a hash. The cast to unsigned char gives the same value whether plain char is
// signed or not.
std::uint32_t seedOf(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// Equal temperament: note 69 is 440 Hz and twelve steps double the pitch, so 81 gives 880 Hz.
double noteHz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Four bars in A minor (Am, F, C, G) at 112 beats a minute: drums, a pulsing bass, an arpeggio
// and a lead. Every note ends inside the loop, so it joins up without a seam.
Pcm endingMusic() {
  using enum Wave;
  using enum Filter;
  constexpr double kBeat = 60.0 / 112;
  constexpr int kBars = 4;
  const double total = kBars * 4 * kBeat;
  std::vector<double> mix(static_cast<std::size_t>(total * kSampleRate), 0.0);
  constexpr std::array<std::array<int, 3>, kBars> kChords{
      {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}};
  constexpr std::array<int, 16> kLead{76, 74, 72, 74, 77, 76, 72, 69,
                                      72, 74, 76, 79, 74, 71, 74, 0};
  std::uint32_t seed = 7;
  auto add = [&](const Layer& l) {
    // A layer that would run past the loop's end is left out whole, because render would lengthen
    // the mix and delay the repeat. The small margin absorbs rounding in the sum.
    if (l.start + l.length <= total + 1e-9) render(l, mix, seed++);
  };
  for (int bar = 0; bar < kBars; ++bar) {
    const double barStart = bar * 4 * kBeat;
    const auto& chord = kChords[static_cast<std::size_t>(bar)];
    for (int beat = 0; beat < 4; ++beat) {
      const double at = barStart + beat * kBeat;
      if (beat % 2 == 0) {
        add(tone(Sine, at, 0.3, 130, 45, 0.08, 0.9));
      } else {
        add(noise(at, 0.18, BandPass, 1800, 1200, 0.8, 0.05, 0.55));
      }
      for (int half = 0; half < 2; ++half) {
        const double eighth = at + half * kBeat / 2;
        add(noise(eighth, 0.05, HighPass, 7000, 7000, 0.7, 0.012, 0.18));
        // The bass plays two octaves under the chord's first note: 57 becomes 33, which is 55 Hz.
        add(filtered(tone(Square, eighth, kBeat / 2 * 0.9, noteHz(chord[0] - 24),
                          noteHz(chord[0] - 24), 0.25, 0.32),
                     LowPass, 900, 500));
      }
      for (int sixteenth = 0; sixteenth < 4; ++sixteenth) {
        // The count runs through the whole bar and repeats every three notes, so the four beats
        // start on chord notes 0, 1, 2 and 0.
        const int note = chord[static_cast<std::size_t>((beat * 4 + sixteenth) % 3)] + 12;
        add(tone(Triangle, at + sixteenth * kBeat / 4, kBeat / 4 * 0.95, noteHz(note), noteHz(note),
                 0.07, 0.16));
      }
      const int lead = kLead[static_cast<std::size_t>(bar) * 4 + static_cast<std::size_t>(beat)];
      // A 0 in kLead is a rest, as on the last beat of the loop.
      if (lead > 0) {
        add(filtered(withVibrato(withAttack(tone(Square, at, kBeat * 0.92, noteHz(lead),
                                                 noteHz(lead), 0.5, 0.3),
                                            0.01),
                                 5, 0.006),
                     LowPass, 3200, 2200));
      }
    }
  }
  return toPcm(mix, 0.8, true);
}

constexpr std::string_view kMusic = "MSXEndingMusic";

const std::vector<std::string_view>& names() {
  // The views outlive the temporary recipes because the recipe names point at string literals.
  static const std::vector<std::string_view> all = [] {
    std::vector<std::string_view> out;
    for (const Recipe& recipe : recipes()) out.push_back(recipe.name);
    out.push_back(kMusic);
    return out;
  }();
  return all;
}

}  // namespace

std::span<const std::string_view> synthesizedNames() {
  return names();
}

std::optional<Pcm> synthesize(std::string_view name) {
  if (name == kMusic) return endingMusic();
  for (const Recipe& recipe : recipes()) {
    if (recipe.name != name) continue;
    std::vector<double> mix;
    std::uint32_t seed = seedOf(name);
    for (const Layer& layer : recipe.layers) render(layer, mix, seed++);
    return toPcm(mix, 0.85, false);
  }
  return std::nullopt;
}

}  // namespace art
