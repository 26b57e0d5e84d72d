#pragma once

#include <functional>

#include "platform/controls.h"
#include "windows/window_design.h"

namespace varlemo {

// What the quit dialog hands upward. WireClient fills it; unfilled, it does nothing.
struct QuitDialogPorts {
  // OK was clicked: the player leaves the table for the lobby.
  std::function<void()> leave = [] {};
};

// The quit confirmation frmExit, borderless, its controls in pixels. The escape warning shows
// while a hand is being played.
struct QuitDialog : Form {
  QuitDialog() : Form("frmExit") {
    Caption = "退出";
    PixelWindow(*this, 4800, 2700);
    for (Control* c : {&Label2, &Label1, &pbCloseMe, &pbCancel}) c->SetContainer(this);
    PlaceFromTwips(Label2, 480, 480, 3975, 330);
    DialogText(Label2, "游戏正在进行，逃跑会扣分！", true);
    Label2.Visible = false;
    PlaceFromTwips(Label1, 720, 960, 3495, 330);
    DialogText(Label1, "您真的要退出吗？", true);
    PlaceFromTwips(pbCloseMe, 900, 1650);
    PlaceFromTwips(pbCancel, 2760, 1680);
  }
  Control Label2{ControlKind::Label, "Label2"};        // the escape warning
  Control Label1{ControlKind::Label, "Label1"};        // the question
  Control pbCloseMe{ControlKind::Image, "pbCloseMe"};  // OK
  Control pbCancel{ControlKind::Image, "pbCancel"};    // Cancel
  QuitDialogPorts ports;
};

}  // namespace varlemo
