#pragma once

#include <array>
#include <cstdint>

namespace varlemo {

// The four switches of the sound settings as a machine of its own: what a press or a Cancel
// makes of the settings, and what must happen to the sound. The window applies it.

// Switch numbers.
enum SoundSwitch : int {
  kMusicSwitch = 0,
  kSystemSoundSwitch = 1,
  kEffectSwitch = 2,
  kVoiceSwitch = 3
};

struct SoundSwitches {
  int16_t MusicOn = -1;
  int16_t SystemSoundOn = -1;
  int16_t SoundOn = -1;
  // The voice set in force, "00" the standard voices, "27" the dialect ones.
  bool dialect = false;
  // Per switch: pressed an odd number of times since the last OK or Cancel.
  std::array<int16_t, 4> ToggleChanged{};
  bool operator==(const SoundSwitches&) const = default;
};

struct SwitchOutcome {
  enum class Music { Unchanged, Start, Stop };
  SoundSwitches after;
  // What happens to the background music, which plays looped on the effect buffer.
  Music music = Music::Unchanged;
  // The voice set changed: all four players take `after.dialect`.
  bool voiceSetChanged = false;
  // A Cancel back to the dialect voices: each male player (sex byte exactly 1) gets back the
  // voice number drawn for him.
  bool restoreVoiceNumbers = false;
  // Switches whose picture follows the setting now.
  std::array<bool, 4> repaint{};
};

// A press on switch `index` (0..3): it turns its setting over and counts the press.
SwitchOutcome PressSwitch(const SoundSwitches& before, int index);
// Cancel: every switch pressed an odd number of times turns back, in the order 0..3; then no
// press counts any more.
SwitchOutcome CancelSwitches(const SoundSwitches& before);
// OK: the settings stay; no press counts any more.
SoundSwitches ConfirmSwitches(const SoundSwitches& before);

}  // namespace varlemo
