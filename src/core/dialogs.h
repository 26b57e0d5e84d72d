#pragma once

#include "platform/controls.h"

namespace varlemo {

// The small windows of the table: the quit dialog, the game-over notice, the sound settings
// and the player card. Each holds here the controls that more than one subsystem touches;
// what the windows do (loading, buttons, placement) is built in src/media, which grows the
// rest of their controls when they load.
struct QuitDialog : Form {
  QuitDialog() : Form("frmExit") {
    Label2.SetContainer(this);
    Label2.Caption = "游戏正在进行，逃跑会扣分！";
    Label2.Visible = false;
  }
  // The escape warning, shown while a hand is being played.
  Control Label2{ControlKind::Label, "Label2"};
};

// The game-over and server-notice window; its label carries the text of the notice.
struct OtherExitDialog : Form {
  OtherExitDialog() : Form("frmOtherExit") {
    Width = 4785;
    Height = 2700;
    Label1.SetContainer(this);
  }
  Control Label1{ControlKind::Label, "Label1"};
};

struct SoundSettingsWindow : Form {
  SoundSettingsWindow() : Form("VosSet") {}
};

struct PlayerCardWindow : Form {
  PlayerCardWindow() : Form("Information") {}
};

struct Dialogs {
  QuitDialog frmExit;
  OtherExitDialog frmOtherExit;
  SoundSettingsWindow VosSet;
  PlayerCardWindow Information;
};

}  // namespace varlemo
