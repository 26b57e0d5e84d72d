#include "effect_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {

// Rendering the set takes a moment; tests that only look share one copy.
const std::vector<NamedSound>& Rendered() {
  static const std::vector<NamedSound> sounds = MusicFolderSounds();
  return sounds;
}

double Seconds(const Samples& s) {
  return static_cast<double>(s.size()) / kSampleRate;
}

double Rms(const Samples& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

struct Expected {
  const char* file_name;
  double min_seconds;
  double max_seconds;
};

TEST(EffectSounds, SixFilesUnderTheirNamesWithSensibleLengthsAndLevels) {
  const Expected expected[] = {
      {"majiang.wav", 20, 30}, {"dapai.wav", 0.1, 0.6}, {"qupai.wav", 0.1, 0.6},
      {"xipai.wav", 1, 3},     {"zhise.wav", 0.4, 1.5}, {"tishi.wav", 0.1, 0.6},
  };
  const std::vector<NamedSound>& sounds = Rendered();
  ASSERT_EQ(sounds.size(), std::size(expected));
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    SCOPED_TRACE(sounds[i].file_name);
    EXPECT_EQ(sounds[i].file_name, expected[i].file_name);
    EXPECT_GE(Seconds(sounds[i].samples), expected[i].min_seconds);
    EXPECT_LE(Seconds(sounds[i].samples), expected[i].max_seconds);
    EXPECT_LE(Peak(sounds[i].samples), 0.9f) << "leaves headroom, never clips";
    EXPECT_GT(Rms(sounds[i].samples), 0.01) << "audible";
  }
}

TEST(EffectSounds, ShortEffectsStartAtOnce) {
  // The client plays them the moment something happens; a late start feels like lag.
  for (const Samples& s : {DiscardClack(), DealTiles(), DiceRoll(), AlertBeep()}) {
    const Samples start(s.begin(), s.begin() + static_cast<long>(SecondsToSamples(0.08)));
    EXPECT_GT(Peak(start), 0.1f);
  }
}

TEST(EffectSounds, SameFilesOnEveryBuild) {
  const std::vector<NamedSound> again = MusicFolderSounds();
  for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].samples, Rendered()[i].samples);
}

TEST(BackgroundTune, RunsFromItsLastSampleIntoItsFirstWithoutAJump) {
  const Samples& tune = Rendered().front().samples;
  // Notes still ringing at the end must sound under the first sample, not be cut off there.
  EXPECT_GT(std::abs(tune.front()), 0.002f);
  // The step across the seam is an ordinary one for this tune.
  std::vector<float> steps;
  for (std::size_t i = 1; i < tune.size(); ++i) steps.push_back(std::abs(tune[i] - tune[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100),
                   steps.end());
  const float step_99th_percentile = steps[steps.size() * 99 / 100];
  EXPECT_LE(std::abs(tune.front() - tune.back()), step_99th_percentile);
}

}  // namespace
}  // namespace soundgen
