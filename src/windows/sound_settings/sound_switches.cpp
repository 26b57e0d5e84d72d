/*
 * Works out, without touching any window, what a press, a Cancel or an OK makes of the four sound
 * switches. Each entry point takes the settings by value and returns a new outcome. Turn flips one
 * setting and marks what must follow from it. PressSwitch also flips that switch's pending flag,
 * and CancelSwitches replays Turn on every flagged switch, which undoes its presses.
 */
#include "windows/sound_settings/sound_switches.h"

#include "platform/client_error.h"

namespace varlemo {
namespace {

// Any value other than -1, not only 0, becomes -1.
int16_t Inverted(int16_t flag) {
  return flag == -1 ? 0 : -1;
}

// Turns one switch over. The music is started again whenever it comes on, whatever the effect
// sound says.
void Turn(SwitchOutcome& out, int index) {
  SoundSwitches& s = out.after;
  out.repaint[static_cast<size_t>(index)] = true;
  switch (index) {
    case kMusicSwitch:
      s.MusicOn = Inverted(s.MusicOn);
      out.music = s.MusicOn == -1 ? SwitchOutcome::Music::Start : SwitchOutcome::Music::Stop;
      break;
    case kSystemSoundSwitch:
      s.SystemSoundOn = Inverted(s.SystemSoundOn);
      break;
    case kEffectSwitch:
      s.SoundOn = Inverted(s.SoundOn);
      break;
    case kVoiceSwitch:
      s.dialect = !s.dialect;
      out.voiceSetChanged = true;
      break;
    default:
      throw ClientError("no sound switch " + std::to_string(index));
  }
}

}  // namespace

SwitchOutcome PressSwitch(const SoundSwitches& before, int index) {
  SwitchOutcome out{before};
  Turn(out, index);
  int16_t& changed = out.after.ToggleChanged[static_cast<size_t>(index)];
  changed = Inverted(changed);
  return out;
}

SwitchOutcome CancelSwitches(const SoundSwitches& before) {
  SwitchOutcome out{before};
  for (int index = 0; index < 4; ++index) {
    // A flag of 0 means an even number of presses, so that setting already matches its state at
    // the last OK or Cancel.
    if (before.ToggleChanged[static_cast<size_t>(index)] == 0) continue;
    Turn(out, index);
    if (index == kVoiceSwitch) out.restoreVoiceNumbers = out.after.dialect;
  }
  out.after.ToggleChanged = {};
  return out;
}

SoundSwitches ConfirmSwitches(const SoundSwitches& before) {
  SoundSwitches after = before;
  after.ToggleChanged = {};
  return after;
}

}  // namespace varlemo
