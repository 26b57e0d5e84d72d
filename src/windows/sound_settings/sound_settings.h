#pragma once

#include "windows/sound_settings/sound_settings_controls.h"

namespace varlemo {

class TableCore;

// The sound settings window VosSet: switches for the background music, the system sound, the
// effect sound and the voice set, each taking effect at once; OK keeps them, Cancel undoes the
// switches pressed since the last OK or Cancel.

// Load step: the OK and Cancel buttons and the four switches with their pictures.
void VosSet_Form_Load(TableCore& core, SoundSettingsWindow& window);
// A press on switch `index` (0..3).
void VosSet_Command2_Click(TableCore& core, SoundSettingsWindow& window, int index);
// OK (0) or Cancel (1): the window is hidden first.
void VosSet_Command1_Click(TableCore& core, SoundSettingsWindow& window, int index);

// The command bar's settings button: hides the window when it shows; otherwise loads and shows
// it near the table picture's bottom right corner.
void ToggleSoundSettings(TableCore& core, SoundSettingsWindow& window);

// Connects the window's load step and buttons.
void InstallSoundSettings(TableCore& core, SoundSettingsWindow& window);

}  // namespace varlemo
