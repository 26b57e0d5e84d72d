#pragma once

#include "windows/quit_dialog/quit_dialog_controls.h"

namespace varlemo {

class TableCore;
struct TableState;

// The quit dialog frmExit: OK hands the leave upward (its port), Cancel closes it.

// Load step: the buttons' pictures and the escape warning while a hand is being played.
void LoadQuitDialog(TableCore& core, QuitDialog& dialog);

// The escape warning shows while a hand is being played at the table, not while watching.
bool ShowsEscapeWarning(const TableState& state);

// Hides the dialog when it shows (false); otherwise loads and shows it, with the escape warning
// by the rule above, for the caller to place (true).
bool ToggleQuitDialog(TableCore& core, QuitDialog& dialog);
// Toggles the dialog and, when it opens, centres it on the table window (not over the table
// picture, not on top).
void ToggleQuitDialogOnWindow(TableCore& core, QuitDialog& dialog);
// Toggles the dialog and, when it opens, puts it topmost in the middle of the table picture.
void ToggleQuitDialogOverTable(TableCore& core, QuitDialog& dialog);

// Whether the dialog is open (loaded), so that its OK can still be pressed.
bool QuitDialogOpen(const QuitDialog& dialog);
// Closes the dialog (unloads it), whether it shows or not.
void CloseQuitDialog(QuitDialog& dialog);
// Closes the dialog when it shows; a hidden one stays as it is.
void CloseQuitDialogIfShown(QuitDialog& dialog);

// Connects the dialog's load step and buttons.
void InstallQuitDialog(TableCore& core, QuitDialog& dialog);

}  // namespace varlemo
