#pragma once

namespace varlemo {

class Client;

// The game-over and server-notice window frmOtherExit. The dispatcher fills its text, shows it
// and sends the leave packet itself; loading it marks the table closed.

// Load step: the buttons' sizes and pictures; the table counts as closed from now on.
void frmOtherExit_Load(Client& client);
// OK: the resets, the window unloaded, back to the lobby; nothing is sent. While a leave is
// running (the dispatcher's own among them) it does nothing.
void frmOtherExit_imgOK_Click(Client& client);
// Cancel: the table stays on view, closed; the start button later leaves it.
void frmOtherExit_imgCancel_Click(Client& client);

// Connects the window's load step and buttons.
void InstallOtherExitDialog(Client& client);

}  // namespace varlemo
