#pragma once

namespace varlemo {

class Client;

// The quit dialog frmExit: OK leaves the table for the lobby, Cancel closes it.

// Load step: the buttons' pictures and the escape warning while a hand is being played.
void frmExit_Load(Client& client);
// OK: the leave packet when connected, the resets, the dialog unloaded, back to the lobby.
// While a leave is already running it does nothing.
void frmExit_pbCloseMe_Click(Client& client);
// Cancel: the dialog is unloaded and nothing else changes.
void frmExit_pbCancel_Click(Client& client);

// The escape warning shows while a hand is being played at the table, not while watching.
bool ShowsEscapeWarning(const Client& client);

// Hides the dialog when it shows (false); otherwise loads and shows it, with the escape warning
// by the rule above, for the caller to place (true).
bool ToggleQuitDialog(Client& client);

// Connects the dialog's load step and buttons.
void InstallQuitDialog(Client& client);

}  // namespace varlemo
