#include "effect_sounds.h"

#include <cmath>
#include <numbers>

#include "background_tune.h"

namespace soundgen {
namespace {

// Effects stay below full scale so that they sit with the spoken calls at the same volume.
constexpr double kEffectPeak = 0.8;

}  // namespace

Samples DiscardClack() {
  Samples out(SecondsToSamples(0.35));
  Random random(11);
  const Knock strike{.pitch_hz = 2350,
                     .amplitude = 1.0,
                     .ring_seconds = 0.022,
                     .noise = 0.6,
                     .thump_hz = 170,
                     .thump_amplitude = 0.5};
  AddKnock(out, 0, strike, random);
  // The tile rocks once on its edge before it lies still.
  Knock rebound = strike;
  rebound.amplitude = 0.22;
  rebound.pitch_hz = 2420;
  rebound.thump_amplitude = 0.2;
  AddKnock(out, SecondsToSamples(0.038), rebound, random);
  ScaleToPeak(out, kEffectPeak);
  return out;
}

Samples DealTiles() {
  Samples out(SecondsToSamples(0.3));
  Random random(23);
  AddRustle(out, 0, 0.12, 0.12, 0.35, random);
  const double starts[] = {0.07, 0.105, 0.13};
  const double levels[] = {0.7, 0.5, 0.35};
  for (int i = 0; i < 3; ++i) {
    const Knock tap{.pitch_hz = random.Between(2500, 2900),
                    .amplitude = levels[i],
                    .ring_seconds = 0.012,
                    .noise = 0.5};
    AddKnock(out, SecondsToSamples(starts[i]), tap, random);
  }
  ScaleToPeak(out, kEffectPeak * 0.85);
  return out;
}

Samples ShuffleRattle() {
  constexpr double kSeconds = 2.2;
  Samples out(SecondsToSamples(kSeconds));
  Random random(37);
  AddRustle(out, 0, kSeconds, 0.18, 0.25, random);
  // Clacks crowd in the middle of the wash and thin out at both ends.
  for (int i = 0; i < 170; ++i) {
    const double t =
        (random.Uniform() + random.Uniform() + random.Uniform()) / 3 * (kSeconds - 0.1);
    const double density = std::sin(std::numbers::pi * t / kSeconds);
    const Knock clack{.pitch_hz = random.Between(1900, 3300),
                      .amplitude = random.Between(0.15, 0.6) * (0.4 + 0.6 * density),
                      .ring_seconds = random.Between(0.008, 0.016),
                      .noise = 0.5};
    AddKnock(out, SecondsToSamples(t), clack, random);
  }
  ScaleToPeak(out, kEffectPeak);
  return out;
}

Samples DiceRoll() {
  Samples out(SecondsToSamples(0.75));
  Random random(41);
  // Bounces come ever closer and softer, then the die rattles on its corners and stops.
  double t = 0;
  double gap = 0.15;
  double level = 1.0;
  while (t < 0.75 && level > 0.05) {
    const Knock bounce{.pitch_hz = random.Between(1150, 1450),
                       .amplitude = level,
                       .ring_seconds = 0.014,
                       .noise = 0.35,
                       .thump_hz = 210,
                       .thump_amplitude = 0.35};
    AddKnock(out, SecondsToSamples(t), bounce, random);
    t += gap;
    gap *= 0.72;
    level *= 0.74;
    gap = std::max(gap, 0.022);
  }
  ScaleToPeak(out, kEffectPeak);
  return out;
}

Samples AlertBeep() {
  Samples out(SecondsToSamples(0.34));
  // Two rising pips, soft-edged so they do not click.
  const double pitches[] = {1046.5, 1318.5};
  const double starts[] = {0.0, 0.17};
  constexpr double kPipSeconds = 0.13;
  const std::size_t pip_length = SecondsToSamples(kPipSeconds);
  const std::size_t edge = SecondsToSamples(0.008);
  for (int p = 0; p < 2; ++p) {
    const std::size_t at = SecondsToSamples(starts[p]);
    const double step = 2 * std::numbers::pi * pitches[p] / kSampleRate;
    for (std::size_t i = 0; i < pip_length && at + i < out.size(); ++i) {
      const double ramp_in = std::min(1.0, static_cast<double>(i) / static_cast<double>(edge));
      const double ramp_out =
          std::min(1.0, static_cast<double>(pip_length - i) / static_cast<double>(edge));
      const double phase = step * static_cast<double>(i);
      const double tone = std::sin(phase) + 0.2 * std::sin(2 * phase);
      out[at + i] += static_cast<float>(ramp_in * ramp_out * tone);
    }
  }
  ScaleToPeak(out, 0.4);  // a steady tone sounds louder than a clack of the same peak
  return out;
}

std::vector<NamedSound> MusicFolderSounds() {
  std::vector<NamedSound> sounds;
  sounds.push_back({"majiang.wav", BackgroundTune()});
  sounds.push_back({"dapai.wav", DiscardClack()});
  sounds.push_back({"qupai.wav", DealTiles()});
  sounds.push_back({"xipai.wav", ShuffleRattle()});
  sounds.push_back({"zhise.wav", DiceRoll()});
  sounds.push_back({"tishi.wav", AlertBeep()});
  return sounds;
}

}  // namespace soundgen
