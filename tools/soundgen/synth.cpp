/*
 * Synthesizes mono float samples at kSampleRate by adding primitives into a caller-sized buffer:
 * AddDampedSine rings one decaying sine, AddKnock layers a noise click over four such partials and
 * an optional thump, and AddRustle adds low-passed noise under a half-sine envelope. Every adder
 * writes with += from a start index and drops whatever falls past the buffer's end, so sounds
 * overlap by summing. Noise comes from the seeded Random, so the same seed and call order give the
 * same samples. Peak and ScaleToPeak normalize the finished mix.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Partials of a small slab of hard plastic: ratios of a free plate, each dying faster than the
// last.
constexpr double kKnockRatios[] = {1.0, 1.59, 2.14, 2.92};
constexpr double kKnockLevels[] = {1.0, 0.55, 0.35, 0.2};

}  // namespace

std::size_t SecondsToSamples(double seconds) {
  // Negative durations clamp to zero and lround picks the nearest sample, e.g. 0.012 s is 264.6
  // samples, so 265.
  return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}

// A zero state would make xorshift yield zero forever, so a zero seed is swapped for a fixed
// nonzero one.
Random::Random(std::uint64_t seed) : state_(seed == 0 ? 0x9E3779B97F4A7C15ull : seed) {}

double Random::Uniform() {
  // xorshift64*
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t value = state_ * 0x2545F4914F6CDD1Dull;
  // The shift leaves 53 bits, which a double holds exactly, and scaling by 2^-53 puts the result
  // in [0, 1).
  return static_cast<double>(value >> 11) * (1.0 / 9007199254740992.0);
}

double Random::Between(double low, double high) {
  return low + (high - low) * Uniform();
}

float Random::Bipolar() {
  return static_cast<float>(Uniform() * 2 - 1);
}

void AddDampedSine(Samples& out, std::size_t at, double hz, double amplitude,
                   double decay_seconds) {
  // Skips zero, negative and at-or-above-Nyquist (11025 Hz) frequencies, which could not be
  // represented at this rate.
  if (hz <= 0 || hz >= kSampleRate / 2.0) return;
  // Ring for seven time constants (about -60 dB), then stop.
  const std::size_t length = SecondsToSamples(decay_seconds * 7);
  const double step = kTwoPi * hz / kSampleRate;
  // Per-sample factor reaching 1/e after decay_seconds; 0.02 s spans 441 samples, so fall is
  // exp(-1/441).
  const double fall = std::exp(-1.0 / (decay_seconds * kSampleRate));
  double level = amplitude;
  for (std::size_t i = 0; i < length && at + i < out.size(); ++i) {
    out[at + i] += static_cast<float>(level * std::sin(step * static_cast<double>(i)));
    level *= fall;
  }
}

void AddKnock(Samples& out, std::size_t at, const Knock& knock, Random& random) {
  // Click: white noise dying within a couple of milliseconds.
  const std::size_t click_length = SecondsToSamples(0.012);
  // A 1.5 ms time constant is about 33 samples, so the 12 ms window covers eight time constants.
  const double click_fall = std::exp(-1.0 / (0.0015 * kSampleRate));
  double level = knock.amplitude * knock.noise;
  for (std::size_t i = 0; i < click_length && at + i < out.size(); ++i) {
    out[at + i] += static_cast<float>(level * random.Bipolar());
    level *= click_fall;
  }
  for (std::size_t p = 0; p < std::size(kKnockRatios); ++p) {
    // Higher partials die sooner: with ring_seconds 0.02, partial p = 3 at 2.92 times the pitch
    // rings for 0.02 / 3.4, about 5.9 ms.
    AddDampedSine(out, at, knock.pitch_hz * kKnockRatios[p], knock.amplitude * kKnockLevels[p],
                  knock.ring_seconds / (1.0 + 0.8 * static_cast<double>(p)));
  }
  if (knock.thump_hz > 0) {
    AddDampedSine(out, at, knock.thump_hz, knock.amplitude * knock.thump_amplitude, 0.03);
  }
}

void AddRustle(Samples& out, std::size_t at, double seconds, double amplitude, double brightness,
               Random& random) {
  const std::size_t length = SecondsToSamples(seconds);
  if (length == 0) return;
  // One-pole low-pass: brightness 1 lets everything through, near 0 leaves a dull hiss.
  const double keep = 1.0 - std::clamp(brightness, 0.01, 1.0);
  double filtered = 0;
  for (std::size_t i = 0; i < length && at + i < out.size(); ++i) {
    filtered = keep * filtered + (1 - keep) * random.Bipolar();
    const double phase = static_cast<double>(i) / static_cast<double>(length);
    // Zero at the start, full at the midpoint, falling back toward zero at the end, so the rustle
    // fades in and out.
    const double envelope = std::sin(std::numbers::pi * phase);
    out[at + i] += static_cast<float>(amplitude * envelope * filtered);
  }
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

void ScaleToPeak(Samples& samples, double peak) {
  const float current = Peak(samples);
  // An empty or all-zero buffer would divide by zero, so it is left untouched.
  if (current == 0) return;
  const auto factor = static_cast<float>(peak / current);
  for (float& s : samples) s *= factor;
}

}  // namespace soundgen
