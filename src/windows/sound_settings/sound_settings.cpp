/*
 * Runs the sound settings window through the SoundSwitches model. CurrentSwitches copies the three
 * sound flags, the own seat's voice set and the window's ToggleChanged into a value. PressSwitch,
 * CancelSwitches or ConfirmSwitches turn that value into an outcome, and Apply writes the outcome
 * back to the sound state, the four players' voice sets and the switch pictures. ToggleChanged is
 * the window's state carried between presses and is cleared at each load. Music starts or stops
 * only when the outcome asks for it.
 */
#include "windows/sound_settings/sound_settings.h"

#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/sound.h"
#include "core/table_core.h"
#include "core/window_alpha.h"
#include "windows/sound_settings/sound_switches.h"
#include "windows/window_pictures.h"

namespace varlemo {
namespace {

constexpr long kOkPicture = 130;
constexpr long kCancelPicture = 132;
constexpr long kOffPicture = 134;  // 关闭: the setting is on and can be switched off
constexpr long kOnPicture = 135;   // 开启
constexpr long kStandardVoicePicture = 136;
constexpr long kDialectVoicePicture = 137;
constexpr const char* kStandardVoices = "00";
constexpr const char* kDialectVoices = "27";
constexpr const char* kRowLabels[] = {"sound_label_music", "sound_label_system",
                                      "sound_label_effect", "sound_label_dialect"};

SoundSwitches CurrentSwitches(const TableCore& client, const SoundSettingsWindow& window) {
  SoundSwitches s;
  s.MusicOn = client.sound.MusicOn;
  s.SystemSoundOn = client.sound.SystemSoundOn;
  s.SoundOn = client.sound.SoundOn;
  // Only seat 0 decides the voice switch, and any voice set other than "00" counts as dialect.
  s.dialect = client.state.pinfo[0].voiceLang != kStandardVoices;
  s.ToggleChanged = window.ToggleChanged;
  return s;
}

// The switch shows what a press would do: 关闭 while its setting is on, 开启 while it is off;
// the voice switch shows the voice set in force.
long SwitchPicture(const SoundSwitches& s, int index) {
  switch (index) {
    case kMusicSwitch:
      // A value of -1 means the setting is on and gets the switch-off picture; any other value
      // gets the switch-on picture.
      return s.MusicOn == -1 ? kOffPicture : kOnPicture;
    case kSystemSoundSwitch:
      return s.SystemSoundOn == -1 ? kOffPicture : kOnPicture;
    case kEffectSwitch:
      return s.SoundOn == -1 ? kOffPicture : kOnPicture;
    default:
      return s.dialect ? kDialectVoicePicture : kStandardVoicePicture;
  }
}

void StartMusic(TableCore& client) {
  PlayWave(client, client.sound.SoundFiles[SndMusic], -1);
  SetWaveVolume(client, 3000);
}

void Apply(TableCore& client, SoundSettingsWindow& window, const SwitchOutcome& out) {
  SoundState& sound = client.sound;
  TableState& s = client.state;
  const SoundSwitches& after = out.after;
  // The three flags and ToggleChanged are copied whole from the outcome, whichever switch was
  // pressed.
  sound.MusicOn = after.MusicOn;
  sound.SystemSoundOn = after.SystemSoundOn;
  sound.SoundOn = after.SoundOn;
  window.ToggleChanged = after.ToggleChanged;
  if (out.music == SwitchOutcome::Music::Start) StartMusic(client);
  if (out.music == SwitchOutcome::Music::Stop) StopWave(client);
  // All four seats get the same voice set. Restoring voice numbers touches only seats whose sex is
  // 1, which take their number from SavedVoiceNo.
  if (out.voiceSetChanged) {
    for (long pos = 0; pos <= 3; ++pos) {
      PlayerInfo& player = s.pinfo[pos];
      player.voiceLang = after.dialect ? kDialectVoices : kStandardVoices;
      if (out.restoreVoiceNumbers && player.sex == 1) player.voiceNo = s.voices.SavedVoiceNo[pos];
    }
  }
  // Only the switches the outcome marks are repainted, each with the picture the new switches call
  // for.
  for (int index = 0; index < 4; ++index)
    if (out.repaint[static_cast<size_t>(index)])
      LoadButtonPicture(client, window.Command2(index), SwitchPicture(after, index));
}

}  // namespace

void VosSet_Form_Load(TableCore& client, SoundSettingsWindow& window) {
  MakeDialogTranslucent(client.platform, window);
  LoadDesignPicture(client.pictures, window, "sound_panel");
  // Row label i takes kRowLabels[i], so that array fixes the rows' order.
  for (long i = 0; i <= 3; ++i) LoadDesignPicture(client.pictures, window.Image1(i), kRowLabels[i]);
  Control& ok = window.Command1(0);
  Control& cancel = window.Command1(1);
  LoadButtonPicture(client, ok, kOkPicture);
  LoadButtonPicture(client, cancel, kCancelPicture);
  ok.Move(28, 264);
  // Cancel's left edge is 1.4 of OK's widths right of OK's left edge: with OK 50 wide at 28, that
  // is 28 + 70 = 98, both on row 264.
  cancel.Move(ok.Left + ok.Width * 1.4, 264);
  for (Control* button : {&ok, &cancel, &window.Command2(0)}) GiveHandCursor(client, *button);
  for (long i = 1; i <= 3; ++i) {
    // The IsLoaded check keeps a second load of the form from loading a switch twice.
    if (!window.Command2.IsLoaded(i)) window.Command2.Load(i);
    window.Command2(i).Visible = true;
  }
  const SoundSwitches now = CurrentSwitches(client, window);
  for (int i = 0; i <= 3; ++i) {
    window.ToggleChanged[static_cast<size_t>(i)] = 0;
    Control& button = window.Command2(i);
    const Control& label = window.Image1(i);
    // Each switch sits 20 right of its row label and 3 below the label's top, sized 65 by 30.
    button.Move(label.Left + label.Width + 20, label.Top + 3, 65, 30);
    // At load the first three switches offer to switch off, as every setting starts on.
    LoadButtonPicture(client, button, i == kVoiceSwitch ? SwitchPicture(now, i) : kOffPicture);
  }
}

void VosSet_Command2_Click(TableCore& client, SoundSettingsWindow& window, int index) {
  // Each press rebuilds the switches from the live state, so the model sees what earlier presses
  // changed.
  Apply(client, window, PressSwitch(CurrentSwitches(client, window), index));
}

void VosSet_Command1_Click(TableCore& client, SoundSettingsWindow& window, int index) {
  window.Visible = false;
  if (index == 1) {
    Apply(client, window, CancelSwitches(CurrentSwitches(client, window)));
  } else {
    // OK changes no sound setting. It only replaces ToggleChanged with what ConfirmSwitches
    // returns, which limits what a later Cancel undoes.
    window.ToggleChanged = ConfirmSwitches(CurrentSwitches(client, window)).ToggleChanged;
  }
}

void ToggleSoundSettings(TableCore& client, SoundSettingsWindow& window) {
  window.Load();
  if (window.Visible) {
    window.Visible = false;
    return;
  }
  window.Visible = true;
  const Form& table = client.ui.MainForm;
  const Control& pic1 = client.ui.Pic1;
  // The window's bottom sits 0.35 of its height above Pic1's bottom: with the picture ending at
  // 600 and a window 200 high, the top is 600 - 270 = 330. The window is made visible before it is
  // placed.
  window.Top = table.Top + pic1.Top + pic1.Height - 1.35 * window.Height;
  window.Left = table.Left + pic1.Left + pic1.Width - 1.1 * window.Width;
}

void InstallSoundSettings(TableCore& client, SoundSettingsWindow& window) {
  TableCore* c = &client;
  SoundSettingsWindow* w = &window;
  window.onLoad = [c, w] { VosSet_Form_Load(*c, *w); };
  window.Command2.InstallEvents([c, w](Control& button) {
    const int index = button.Index();
    // Each switch's click carries that switch's own index from the control set.
    button.events.click = [c, w, index] {
      RunUntrapped(*c, "VosSet.Command2.Click", [=] { VosSet_Command2_Click(*c, *w, index); });
    };
  });
  for (int index = 0; index <= 1; ++index) {
    window.Command1(index).events.click = [c, w, index] {
      RunUntrapped(*c, "VosSet.Command1.Click", [=] { VosSet_Command1_Click(*c, *w, index); });
    };
  }
}

}  // namespace varlemo
