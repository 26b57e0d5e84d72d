#pragma once

#include "windows/quit_dialog/quit_dialog_controls.h"

namespace varlemo {

// The windows around the table, each from its own folder under src/windows. Referring to a
// window loads it (its onLoad runs once) without showing it.
struct TableWindows {
  QuitDialog frmExit;  // the quit dialog
};

}  // namespace varlemo
