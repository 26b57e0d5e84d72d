// Small synthesis toolkit shared by the effect sounds and the background tune.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace soundgen {

// Every generated sound uses the rate espeak-ng writes, so the whole set plays alike.
inline constexpr int kSampleRate = 22050;

// Mono audio in the range [-1, 1].
using Samples = std::vector<float>;

std::size_t SecondsToSamples(double seconds);

// Deterministic noise so that every build writes identical files.
class Random {
 public:
  explicit Random(std::uint64_t seed);
  double Uniform();                         // [0, 1)
  double Between(double low, double high);  // [low, high)
  float Bipolar();                          // [-1, 1)

 private:
  std::uint64_t state_;
};

// A hard object striking another: a short noise transient followed by a few ringing partials.
struct Knock {
  double pitch_hz = 2200;  // lowest ringing partial
  double amplitude = 1.0;
  double ring_seconds = 0.02;  // decay time constant of the lowest partial
  double noise = 0.4;          // share of the click transient
  double thump_hz = 0;         // resonance of the table underneath; 0 for none
  double thump_amplitude = 0;
};

// Mixes `knock` into `out` starting at sample `at`; the part past the end is dropped.
void AddKnock(Samples& out, std::size_t at, const Knock& knock, Random& random);

// Adds a sine that decays exponentially with time constant `decay_seconds`.
void AddDampedSine(Samples& out, std::size_t at, double hz, double amplitude, double decay_seconds);

// Adds low-passed noise shaped by a rise and fall: the rustle of tiles sliding over cloth.
void AddRustle(Samples& out, std::size_t at, double seconds, double amplitude, double brightness,
               Random& random);

// Scales so that the loudest sample reaches `peak`; silence stays silence.
void ScaleToPeak(Samples& samples, double peak);

float Peak(const Samples& samples);

}  // namespace soundgen
