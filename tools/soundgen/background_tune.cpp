#include "background_tune.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {
namespace {

constexpr double kBeatsPerMinute = 84;
constexpr int kBeatsPerBar = 4;
constexpr int kBars = 8;
constexpr double kBeatSeconds = 60.0 / kBeatsPerMinute;

// D major pentatonic and the notes below it, as MIDI numbers.
// clang-format off
enum Note : int {
  A1 = 33, B1 = 35, D2 = 38, E2 = 40, A2 = 45, B2 = 47,
  D3 = 50, E3 = 52, Fs3 = 54, A3 = 57, B3 = 59,
  D4 = 62, E4 = 64, Fs4 = 66, A4 = 69, B4 = 71,
  D5 = 74, E5 = 76,
};
// clang-format on

struct Event {
  double beat;  // from the start of the loop
  Note note;
  double velocity;
};

double Frequency(Note note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

std::size_t BeatToSample(double beat) {
  return SecondsToSamples(beat * kBeatSeconds);
}

// Writes wrap around the end of the loop instead of falling off it.
class LoopBuffer {
 public:
  explicit LoopBuffer(std::size_t length) : samples_(length, 0.0f) {}
  void Add(std::size_t index, double value) {
    samples_[index % samples_.size()] += static_cast<float>(value);
  }
  const Samples& samples() const { return samples_; }

 private:
  Samples samples_;
};

// A plucked string: bright partials that die away faster than the fundamental.
void Pluck(LoopBuffer& out, double beat, Note note, double velocity, double ring_seconds,
           int max_partials) {
  const double hz = Frequency(note);
  const std::size_t start = BeatToSample(beat);
  const std::size_t length = SecondsToSamples(std::min(4.0, ring_seconds * 5));
  const std::size_t attack = SecondsToSamples(0.004);
  const std::size_t fade = SecondsToSamples(0.3);
  for (int k = 1; k <= max_partials; ++k) {
    const double partial_hz = hz * k * (1 + 0.0004 * (k - 1));  // a string is slightly stiff
    if (partial_hz > 9000) break;
    // Plucked near a fifth of the length: strong low partials, a few soft upper ones.
    const double level = velocity * std::abs(std::sin(k * std::numbers::pi * 0.21)) / k;
    const double fall = std::exp(-1.0 / (ring_seconds / (1 + 0.45 * (k - 1)) * kSampleRate));
    const double step = 2 * std::numbers::pi * partial_hz / kSampleRate;
    double envelope = level;
    for (std::size_t i = 0; i < length; ++i) {
      double shape = envelope;
      if (i < attack) shape *= static_cast<double>(i) / static_cast<double>(attack);
      if (length - i < fade) shape *= static_cast<double>(length - i) / static_cast<double>(fade);
      out.Add(start + i, shape * std::sin(step * static_cast<double>(i)));
      envelope *= fall;
    }
  }
}

// A held, breathing tone under the melody.
void Pad(LoopBuffer& out, double beat, double beats, Note note, double velocity) {
  const double hz = Frequency(note);
  const std::size_t start = BeatToSample(beat);
  const std::size_t held = BeatToSample(beats);
  const std::size_t attack = SecondsToSamples(0.7);
  const std::size_t release = SecondsToSamples(1.2);
  const double step = 2 * std::numbers::pi * hz / kSampleRate;
  const double swell_step = 2 * std::numbers::pi * 0.35 / kSampleRate;
  for (std::size_t i = 0; i < held + release; ++i) {
    double shape = 1.0;
    if (i < attack) shape = static_cast<double>(i) / static_cast<double>(attack);
    if (i >= held) shape *= 1.0 - static_cast<double>(i - held) / static_cast<double>(release);
    const double x = static_cast<double>(i);
    const double tone =
        std::sin(step * x) + 0.3 * std::sin(2 * step * x) + 0.1 * std::sin(3 * step * x);
    const double swell = 0.85 + 0.15 * std::sin(swell_step * x);
    out.Add(start + i, velocity * shape * swell * tone);
  }
}

// One bar a line.
// clang-format off
constexpr Event kMelody[] = {
    {0, A4, 0.8},   {1, B4, 0.6},   {1.5, A4, 0.5},  {2, Fs4, 0.7},  {3, E4, 0.6},
    {4, D4, 0.8},   {5.5, E4, 0.5}, {6, Fs4, 0.6},   {7, A4, 0.7},
    {8, B4, 0.8},   {9, D5, 0.7},   {9.5, B4, 0.5},  {10, A4, 0.6},  {11, Fs4, 0.6},
    {12, E4, 0.7},  {13, Fs4, 0.6}, {13.5, E4, 0.5}, {14, D4, 0.7},
    {16, D5, 0.8},  {17, E5, 0.6},  {17.5, D5, 0.5}, {18, B4, 0.7},  {19, A4, 0.6},
    {20, Fs4, 0.7}, {21, A4, 0.6},  {22, B4, 0.7},   {23.5, A4, 0.5},
    {24, Fs4, 0.7}, {25, E4, 0.6},  {25.5, Fs4, 0.5}, {26, A4, 0.7}, {27, E4, 0.6},
    {28, D4, 0.8},  {31, E4, 0.35}, {31.5, Fs4, 0.4},  // leads back into the first bar
};
// clang-format on

// Open fifths, one pair per bar, with the root again in the bass.
struct BarHarmony {
  Note root;
  Note fifth;
  Note bass;
  Note bass_fifth;
};
constexpr BarHarmony kHarmony[kBars] = {
    {D3, A3, D2, A2}, {B2, Fs3, B1, Fs3}, {E3, B3, E2, B2}, {A2, E3, A1, E2},
    {D3, A3, D2, A2}, {B2, Fs3, B1, Fs3}, {E3, B3, E2, B2}, {D3, A3, D2, A2},
};

// A few soft echoes give the room some depth; they too wrap around the loop.
Samples WithEchoes(const Samples& dry) {
  const std::size_t length = dry.size();
  Samples wet = dry;
  const double delays[] = {0.19, 0.33, 0.47};
  const double gains[] = {0.22, 0.13, 0.07};
  for (int tap = 0; tap < 3; ++tap) {
    const std::size_t delay = SecondsToSamples(delays[tap]);
    for (std::size_t i = 0; i < length; ++i) {
      wet[(i + delay) % length] += static_cast<float>(gains[tap] * dry[i]);
    }
  }
  return wet;
}

}  // namespace

Samples BackgroundTune() {
  LoopBuffer loop(BeatToSample(kBars * kBeatsPerBar));
  for (const Event& e : kMelody) Pluck(loop, e.beat, e.note, e.velocity, 0.9, 12);
  for (int bar = 0; bar < kBars; ++bar) {
    const BarHarmony& h = kHarmony[bar];
    const double first = bar * kBeatsPerBar;
    Pad(loop, first, kBeatsPerBar, h.root, 0.05);
    Pad(loop, first, kBeatsPerBar, h.fifth, 0.04);
    Pluck(loop, first, h.bass, 0.55, 1.4, 6);
    Pluck(loop, first + 2, h.bass_fifth, 0.35, 1.2, 6);
    // The second half gets a quiet broken chord on the off-beats.
    if (bar >= kBars / 2) {
      const Note broken[] = {h.fifth, static_cast<Note>(h.root + 12), h.fifth,
                             static_cast<Note>(h.fifth + 12)};
      for (int i = 0; i < kBeatsPerBar; ++i) Pluck(loop, first + i + 0.5, broken[i], 0.16, 0.6, 8);
    }
  }
  Samples tune = WithEchoes(loop.samples());
  ScaleToPeak(tune, 0.45);  // background: well below the effects and the voices
  return tune;
}

}  // namespace soundgen
