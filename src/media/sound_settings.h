#pragma once

namespace varlemo {

class Client;

// The sound settings window VosSet: switches for the background music, the system sound, the
// effect sound and the voice set, each taking effect at once; OK keeps them, Cancel undoes the
// switches pressed since the last OK or Cancel.

// Load step: the OK and Cancel buttons and the four switches with their pictures.
void VosSet_Form_Load(Client& client);
// A press on switch `index` (0..3).
void VosSet_Command2_Click(Client& client, int index);
// OK (0) or Cancel (1): the window is hidden first.
void VosSet_Command1_Click(Client& client, int index);

// Connects the window's load step and buttons.
void InstallSoundSettings(Client& client);

}  // namespace varlemo
