#pragma once

#include <functional>

#include "platform/controls.h"
#include "windows/window_design.h"

namespace varlemo {

// What the notice window hands upward. WireClient fills it; unfilled, it does nothing.
struct NoticePorts {
  // OK was clicked: back to the lobby, nothing sent (the dispatcher has sent its leave).
  std::function<void()> backToLobby = [] {};
  // Cancel was clicked: the table stays on view, closed, and the link stops checking itself.
  std::function<void()> stayToView = [] {};
};

// The game-over and server-notice window frmOtherExit, borderless, its controls in pixels;
// its label carries the text of the notice.
struct OtherExitDialog : Form {
  OtherExitDialog() : Form("frmOtherExit") {
    Caption = "退出";
    PixelWindow(*this, 4785, 2700);
    for (Control* c : {&Label1, &imgOK, &imgCancel}) c->SetContainer(this);
    // The text wraps within the label's width and grows downwards; it has the room down to
    // the buttons, four lines.
    PlaceFromTwips(Label1, 465, 600, 3885, 1860 - 600);
    DialogText(Label1, "", false);
    PlaceFromTwips(imgOK, 1140, 1860);
    imgOK.Stretch = true;
    PlaceFromTwips(imgCancel, 2700, 1860);
  }
  Control Label1{ControlKind::Label, "Label1"};        // the notice
  Control imgOK{ControlKind::Image, "imgOK"};          // back to the hall
  Control imgCancel{ControlKind::Image, "imgCancel"};  // stay and view the game
  NoticePorts ports;
};

}  // namespace varlemo
