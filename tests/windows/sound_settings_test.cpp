/*
 * Tests the sound settings window, which command button 3 opens. Its switches 0 to 3 toggle
 * MusicOn, SystemSoundOn, SoundOn and the players' voice set. SoundSwitchMachine checks the switch
 * logic on its own: PressSwitch returns new switches and a music action, CancelSwitches turns back
 * what was pressed an odd number of times since the last confirm, and ConfirmSwitches keeps the
 * state and clears that record. The SettingsTable tests press the window's buttons and check the
 * sound flags, button pictures, voice sets and sounds played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sound.h"
#include "input/command_buttons.h"
#include "input/hand_tiles.h"
#include "windows/sound_settings/sound_switches.h"
#include "windows/window_table.h"

namespace varlemo {
namespace {

using testing::WindowTable;

// This is the index passed to AnNiu_Click to open or hide the settings window.
constexpr int kSettingsButton = 3;

// The settings window over a table whose sound started, every player on the standard voices.
struct SettingsTable : WindowTable {
  SettingsTable() {
    // Sound is started first so that music plays as at a real table. The event log is then
    // cleared, so Played sees only what the test's presses cause.
    StartSound(*client, client->ui.MainForm);
    platform.sound.events.clear();
    for (long pos = 0; pos <= 3; ++pos) state().pinfo[pos].voiceLang = "00";
  }
  SoundSettingsWindow& Window() { return client->windows.VosSet; }
  void Open() { AnNiu_Click(*client, kSettingsButton); }
  void Press(int i) { Click(Window().Command2(i)); }
  void Ok() { Click(Window().Command1(0)); }
  void Cancel() { Click(Window().Command1(1)); }
  int Picture(int i) { return Window().Command2(i).picture.resourceId; }
  std::vector<std::string> VoiceSets() {
    std::vector<std::string> out;
    for (long pos = 0; pos <= 3; ++pos) out.push_back(state().pinfo[pos].voiceLang);
    return out;
  }
  std::vector<std::string> Played() { return testing::PlayedSounds(*this); }
};

// Per-seat voice set codes: 00 is the standard set and 27 the dialect.
const std::vector<std::string> kStandard(4, "00");
const std::vector<std::string> kDialect(4, "27");

TEST(SoundSwitchMachine, CancelTurnsBackTheSwitchesPressedAnOddNumberOfTimes) {
  using Music = SwitchOutcome::Music;
  struct Case {
    bool dialect;
    std::vector<int> presses;
    SoundSwitches afterCancel;
    Music cancelMusic;
    bool restoreVoiceNumbers;
  };
  const SoundSwitches allOn;
  SoundSwitches dialect;
  dialect.dialect = true;
  SoundSwitches musicOff;
  musicOff.MusicOn = 0;
  // Music pressed twice leaves nothing for cancel to undo. Pressed once, cancel turns it back on
  // and starts the music. With 1 once, 2 twice and 3 once, cancel undoes only 1 and 3. Starting in
  // the dialect, cancelling the voice press returns to it and asks for the saved voice numbers.
  for (const Case& c : {
           Case{false, {0, 0}, allOn, Music::Unchanged, false},
           Case{false, {0}, allOn, Music::Start, false},
           Case{false, {1, 2, 2, 3}, allOn, Music::Unchanged, false},
           Case{true, {3}, dialect, Music::Unchanged, true},
       }) {
    SoundSwitches s;
    s.dialect = c.dialect;
    for (int i : c.presses) s = PressSwitch(s, i).after;
    const SwitchOutcome out = CancelSwitches(s);
    EXPECT_EQ(out.after, c.afterCancel);
    EXPECT_EQ(out.music, c.cancelMusic);
    EXPECT_EQ(out.restoreVoiceNumbers, c.restoreVoiceNumbers);
  }
  // OK keeps what the presses made and forgets them.
  SoundSwitches pressed = PressSwitch(SoundSwitches{}, 0).after;
  EXPECT_EQ(PressSwitch(SoundSwitches{}, 0).music, Music::Stop);
  // Confirm empties the press record, so a later cancel finds nothing to turn back and music stays
  // off.
  EXPECT_EQ(ConfirmSwitches(pressed), musicOff);
  EXPECT_EQ(CancelSwitches(ConfirmSwitches(pressed)).after, musicOff);
  // Switches run from 0 to 3, so index 4 throws.
  EXPECT_THROW(PressSwitch(SoundSwitches{}, 4), ClientError);
}

TEST(SoundSettings, LoadsItsButtonsAndOpensNearTheTablesBottomRightCorner) {
  SettingsTable t;
  t.Open();
  SoundSettingsWindow& w = t.Window();
  ASSERT_TRUE(w.Visible);
  EXPECT_FALSE(w.topMost);
  // 1.35 and 1.1 of its own size in from the table picture's bottom right corner.
  EXPECT_DOUBLE_EQ(w.Top, 905 + 300 + 11520 - 1.35 * 4950);
  EXPECT_DOUBLE_EQ(w.Left, 1510 + 120 + 15360 - 1.1 * 3300);
  EXPECT_EQ(w.Command1(0).picture.resourceId, 130);
  EXPECT_EQ(w.Command1(1).picture.resourceId, 132);
  EXPECT_DOUBLE_EQ(w.Command1(0).Left, 28);
  EXPECT_DOUBLE_EQ(w.Command1(1).Left, 126);
  EXPECT_DOUBLE_EQ(w.Command1(1).Top, 264);
  for (int i = 0; i <= 3; ++i) {
    Control& button = w.Command2(i);
    EXPECT_TRUE(button.Visible);
    EXPECT_DOUBLE_EQ(button.Left, 127);
    // The four switches stack 56 apart, at tops 43, 99, 155 and 211.
    EXPECT_DOUBLE_EQ(button.Top, 43 + 56 * i);
    EXPECT_DOUBLE_EQ(button.Width, 64);
    EXPECT_EQ(button.MousePointer, 99);
    // Freshly opened, the first three switches show 134 and the voice switch 136.
    EXPECT_EQ(t.Picture(i), i == 3 ? 136 : 134);
  }
  // Opening again hides the window.
  t.Open();
  EXPECT_FALSE(w.Visible);
}

TEST(SoundSettings, MusicPressedTwiceIsPlayingAgainAndCancelUndoesNothing) {
  SettingsTable t;
  t.Open();
  // Music off shows picture 135 and leaves nothing playing.
  t.Press(0);
  EXPECT_EQ(t->sound.MusicOn, 0);
  EXPECT_EQ(t.Picture(0), 135);
  EXPECT_TRUE(t.platform.sound.Playing().empty());
  // Music back on shows 134 and plays the music again from its beginning.
  t.Press(0);
  EXPECT_EQ(t->sound.MusicOn, -1);
  EXPECT_EQ(t.Picture(0), 134);
  EXPECT_EQ(t.Played(), std::vector<std::string>{"majiang.wav"});  // from its beginning
  // The two presses cancel each other, so cancel leaves music on and plays nothing more.
  t.Cancel();
  EXPECT_FALSE(t.Window().Visible);
  EXPECT_EQ(t->sound.MusicOn, -1);
  EXPECT_EQ(t.Played(), std::vector<std::string>{"majiang.wav"});
}

TEST(SoundSettings, MusicComesOnEvenWithTheEffectSoundOff) {
  SettingsTable t;
  // Even with both flags at 0, the music switch plays the music, and the last sound event sets its
  // volume.
  t->sound.SoundOn = 0;
  t->sound.MusicOn = 0;
  t.Open();
  t.Press(0);
  EXPECT_EQ(t.Played(), std::vector<std::string>{"majiang.wav"});
  EXPECT_EQ(t.platform.sound.events.back().kind, headless::SoundEvent::Volume);
}

TEST(SoundSettings, CancelUndoesASwitchPressedBeforeTheWindowWasHidden) {
  SettingsTable t;
  t.Open();
  t.Press(2);
  EXPECT_EQ(t->sound.SoundOn, 0);
  EXPECT_EQ(t.Picture(2), 135);
  Pic1_Click(*t);  // a click on the table hides it
  EXPECT_FALSE(t.Window().Visible);
  t.Open();
  // The press made before hiding is still recorded, so cancel after reopening sets SoundOn back to
  // -1 and the picture to 134.
  t.Cancel();
  EXPECT_EQ(t->sound.SoundOn, -1);
  EXPECT_EQ(t.Picture(2), 134);
}

TEST(SoundSettings, EffectSwitchStartsWithTheOffPictureWhateverTheSetting) {
  SettingsTable t;
  t->sound.SoundOn = 0;  // the sound start-up failed
  t.Open();
  // This picture doesn't follow SoundOn: it shows 134 while SoundOn is 0, and it still shows 134
  // after the press sets SoundOn to -1.
  EXPECT_EQ(t.Picture(2), 134);
  t.Press(2);
  EXPECT_EQ(t->sound.SoundOn, -1);
  EXPECT_EQ(t.Picture(2), 134);
  t.Press(1);
  EXPECT_EQ(t->sound.SystemSoundOn, 0);
  // OK clears the record, so the cancel after reopening keeps both changes.
  t.Ok();
  t.Open();
  t.Cancel();  // OK forgot the presses
  EXPECT_EQ(t->sound.SystemSoundOn, 0);
  EXPECT_EQ(t->sound.SoundOn, -1);
}

TEST(SoundSettings, TheVoiceSwitchChangesAllFourPlayersAndShowsTheSetInForce) {
  SettingsTable t;
  t.Open();
  // One press moves all four seats to 27 and shows picture 137.
  t.Press(3);
  EXPECT_EQ(t.VoiceSets(), kDialect);
  EXPECT_EQ(t.Picture(3), 137);
  t.Cancel();
  EXPECT_EQ(t.VoiceSets(), kStandard);
  EXPECT_EQ(t.Picture(3), 136);
  t.Open();
  // A second press returns to the standard set.
  t.Press(3);
  t.Press(3);
  EXPECT_EQ(t.VoiceSets(), kStandard);
  EXPECT_EQ(t.Picture(3), 136);
}

TEST(SoundSettings, CancelBackToTheDialectGivesMalePlayersTheirDrawnVoiceBack) {
  SettingsTable t;
  // Seats 0 and 3 have sex 1, while seats 1 and 2 have sex 0 and 2.
  const uint8_t sexes[4] = {1, 0, 2, 1};
  for (long pos = 0; pos <= 3; ++pos) {
    PlayerInfo& player = t.state().pinfo[pos];
    player.voiceLang = "27";
    player.sex = sexes[pos];
    player.voiceNo = "10";
    // The saved numbers, 30 to 33, differ from the current 10, so a restore can be seen.
    t.state().voices.SavedVoiceNo[pos] = "3" + std::to_string(pos);
  }
  t.Open();
  EXPECT_EQ(t.Picture(3), 137);
  t.Press(3);
  EXPECT_EQ(t.VoiceSets(), kStandard);
  t.Cancel();
  EXPECT_EQ(t.VoiceSets(), kDialect);
  std::vector<std::string> numbers;
  for (long pos = 0; pos <= 3; ++pos) numbers.push_back(t.state().pinfo[pos].voiceNo);
  // Seats 0 and 3 get 30 and 33 back, and seats 1 and 2 keep 10.
  EXPECT_EQ(numbers, (std::vector<std::string>{"30", "10", "10", "33"}));
}

}  // namespace
}  // namespace varlemo
