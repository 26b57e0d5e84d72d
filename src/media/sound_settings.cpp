/*
 * Runs the sound settings window VosSet. A switch press reads the settings into a SoundSwitches
 * value and lets PressSwitch work out the outcome. Apply then writes it back: the three sound
 * flags, the ToggleChanged marks, starting or stopping the music, the voice set of all four seats
 * and the pictures of the switches marked for repaint. Cancel applies CancelSwitches to undo the
 * presses since the last OK or Cancel, while OK only stores the marks that ConfirmSwitches
 * returns. The load step places and pictures the buttons.
 */
#include "media/sound_settings.h"

#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/sound.h"
#include "core/window_alpha.h"
#include "link/client.h"
#include "media/sound_switches.h"
#include "windows/window_pictures.h"

namespace varlemo {
namespace {

constexpr long kOkPicture = 130;
constexpr long kCancelPicture = 132;
constexpr long kOffPicture = 134;  // 关闭: the setting is on and can be switched off
constexpr long kOnPicture = 135;   // 开启
constexpr long kStandardVoicePicture = 136;
constexpr long kDialectVoicePicture = 137;
// These are voice set codes kept in each seat's voiceLang. Any code other than kStandardVoices
// counts as the dialect set.
constexpr const char* kStandardVoices = "00";
constexpr const char* kDialectVoices = "27";
constexpr const char* kRowLabels[] = {"sound_label_music", "sound_label_system",
                                      "sound_label_effect", "sound_label_dialect"};

SoundSwitches CurrentSwitches(const Client& client) {
  SoundSwitches s;
  s.MusicOn = client.sound.MusicOn;
  s.SystemSoundOn = client.sound.SystemSoundOn;
  s.SoundOn = client.sound.SoundOn;
  // Only the own seat is read. Apply always writes all four seats together, so one seat stands for
  // all.
  s.dialect = client.state.pinfo[0].voiceLang != kStandardVoices;
  s.ToggleChanged = client.dialogs.VosSet.ToggleChanged;
  return s;
}

// The switch shows what a press would do: 关闭 while its setting is on, 开启 while it is off;
// the voice switch shows the voice set in force.
long SwitchPicture(const SoundSwitches& s, int index) {
  switch (index) {
    case kMusicSwitch:
      // A setting counts as on only when its flag is -1; any other value counts as off.
      return s.MusicOn == -1 ? kOffPicture : kOnPicture;
    case kSystemSoundSwitch:
      return s.SystemSoundOn == -1 ? kOffPicture : kOnPicture;
    case kEffectSwitch:
      return s.SoundOn == -1 ? kOffPicture : kOnPicture;
    // The default covers kVoiceSwitch and any other index.
    default:
      return s.dialect ? kDialectVoicePicture : kStandardVoicePicture;
  }
}

void StartMusic(Client& client) {
  // The music plays on the effect buffer, so the StopWave in Apply silences it.
  PlayWave(client, client.sound.SoundFiles[SndMusic], -1);
  SetWaveVolume(client, 3000);
}

void Apply(Client& client, const SwitchOutcome& out) {
  SoundState& sound = client.sound;
  TableState& s = client.state;
  const SoundSwitches& after = out.after;
  sound.MusicOn = after.MusicOn;
  sound.SystemSoundOn = after.SystemSoundOn;
  sound.SoundOn = after.SoundOn;
  client.dialogs.VosSet.ToggleChanged = after.ToggleChanged;
  if (out.music == SwitchOutcome::Music::Start) StartMusic(client);
  if (out.music == SwitchOutcome::Music::Stop) StopWave(client);
  // Voices change only when the voice set changed. Every seat gets the new set. With
  // restoreVoiceNumbers, each seat whose sex is 1 gets back its SavedVoiceNo, and the others keep
  // their voiceNo.
  if (out.voiceSetChanged) {
    for (long pos = 0; pos <= 3; ++pos) {
      PlayerInfo& player = s.pinfo[pos];
      player.voiceLang = after.dialect ? kDialectVoices : kStandardVoices;
      if (out.restoreVoiceNumbers && player.sex == 1) player.voiceNo = s.voices.SavedVoiceNo[pos];
    }
  }
  // Only switches marked in repaint get a new picture, chosen from the state after the press.
  for (int index = 0; index < 4; ++index)
    if (out.repaint[static_cast<size_t>(index)])
      LoadButtonPicture(client, client.dialogs.VosSet.Command2(index), SwitchPicture(after, index));
}

}  // namespace

void VosSet_Form_Load(Client& client) {
  SoundSettingsWindow& window = client.dialogs.VosSet;
  MakeDialogTranslucent(client.platform, window);
  LoadDesignPicture(client.pictures, window, "sound_panel");
  for (long i = 0; i <= 3; ++i) LoadDesignPicture(client.pictures, window.Image1(i), kRowLabels[i]);
  Control& ok = window.Command1(0);
  Control& cancel = window.Command1(1);
  LoadButtonPicture(client, ok, kOkPicture);
  LoadButtonPicture(client, cancel, kCancelPicture);
  ok.Move(28, 264);
  // Cancel sits on OK's line, 0.4 of OK's width to the right of OK's right edge. With OK 65 wide
  // at 28, Cancel's Left is 28 + 91 = 119.
  cancel.Move(ok.Left + ok.Width * 1.4, 264);
  for (Control* button : {&ok, &cancel, &window.Command2(0)}) GiveHandCursor(client, *button);
  // Switches 1 to 3 are array members. IsLoaded keeps Load from running for a member that exists
  // already.
  for (long i = 1; i <= 3; ++i) {
    if (!window.Command2.IsLoaded(i)) window.Command2.Load(i);
    window.Command2(i).Visible = true;
  }
  const SoundSwitches now = CurrentSwitches(client);
  for (int i = 0; i <= 3; ++i) {
    // Clearing the marks at load means presses made before this load no longer count as changed.
    window.ToggleChanged[static_cast<size_t>(i)] = 0;
    Control& button = window.Command2(i);
    const Control& label = window.Image1(i);
    // Each switch sits 20 to the right of its label and 3 below the label's top, sized 65 by 30.
    button.Move(label.Left + label.Width + 20, label.Top + 3, 65, 30);
    // At load the first three switches offer to switch off, as every setting starts on.
    LoadButtonPicture(client, button, i == kVoiceSwitch ? SwitchPicture(now, i) : kOffPicture);
  }
}

void VosSet_Command2_Click(Client& client, int index) {
  Apply(client, PressSwitch(CurrentSwitches(client), index));
}

void VosSet_Command1_Click(Client& client, int index) {
  SoundSettingsWindow& window = client.dialogs.VosSet;
  // The window is hidden before either outcome is applied.
  window.Visible = false;
  if (index == 1) {
    Apply(client, CancelSwitches(CurrentSwitches(client)));
  } else {
    // OK changes no setting; it only stores the ToggleChanged marks that ConfirmSwitches gives
    // back.
    window.ToggleChanged = ConfirmSwitches(CurrentSwitches(client)).ToggleChanged;
  }
}

void InstallSoundSettings(Client& client) {
  Client* c = &client;
  SoundSettingsWindow& window = client.dialogs.VosSet;
  window.onLoad = [c] { VosSet_Form_Load(*c); };
  // The index is captured by value, so each switch's handler presses its own switch.
  window.Command2.InstallEvents([c](Control& button) {
    const int index = button.Index();
    button.events.click = [c, index] {
      RunUntrapped(*c, "VosSet.Command2.Click", [=] { VosSet_Command2_Click(*c, index); });
    };
  });
  for (int index = 0; index <= 1; ++index) {
    window.Command1(index).events.click = [c, index] {
      RunUntrapped(*c, "VosSet.Command1.Click", [=] { VosSet_Command1_Click(*c, index); });
    };
  }
}

}  // namespace varlemo
