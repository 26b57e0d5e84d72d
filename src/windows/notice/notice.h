#pragma once

#include <string>

#include "windows/notice/notice_controls.h"

namespace varlemo {

class TableCore;

// The game-over and server-notice window frmOtherExit. The dispatcher has it shown and sends
// the leave packet itself; loading it marks the table closed.

// Load step: the buttons' sizes and pictures; the table counts as closed from now on.
void LoadNotice(TableCore& core, OtherExitDialog& notice);
// Shows the notice with the text, on top of every window and centred on the table window. The
// notice loads first if it is not loaded, which marks the table closed.
void ShowNotice(TableCore& core, OtherExitDialog& notice, const std::string& text);
// Whether the notice is open (loaded), so that its buttons can still be pressed.
bool NoticeOpen(const OtherExitDialog& notice);
// Closes the notice (unloads it), whether it shows or not.
void CloseNotice(OtherExitDialog& notice);
// Cancel: the table stays on view, closed (the start button later leaves it); the notice
// closes.
void StayToView(TableCore& core, OtherExitDialog& notice);

// Connects the window's load step and buttons.
void InstallNotice(TableCore& core, OtherExitDialog& notice);

}  // namespace varlemo
