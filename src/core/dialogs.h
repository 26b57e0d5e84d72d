#pragma once

#include <array>
#include <string>

#include "core/window_design.h"
#include "platform/control_set.h"
#include "platform/controls.h"

namespace varlemo {

// The small windows of the table: the game-over notice, the sound settings
// and the player card, each with the controls of its design. What the windows do (loading,
// buttons, placement) is built in src/media. All of them are borderless, stay out of the
// taskbar and measure their controls in pixels.

// The game-over and server-notice window; its label carries the text of the notice.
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
};

// The sound settings: four rows, each a label picture and a switch, and OK and Cancel.
struct SoundSettingsWindow : Form {
  SoundSettingsWindow() : Form("VosSet") {
    Caption = "音效设置";
    PixelWindow(*this, 3300, 4950);
    for (long i = 0; i <= 3; ++i) {
      Image1(i).SetContainer(this);
      Image1(i).Move(16, 40 + 56 * i, 91, 35);
    }
    Command2(0).SetContainer(this);
    for (long i = 0; i <= 1; ++i) Command1(i).SetContainer(this);
    Command1(0).Move(28, 264);
    Command1(1).Move(126, 264);
  }
  ControlSet<0, 3> Image1{ControlKind::Image, "Image1"};  // the rows' labels
  // The switches of music, system sound, effect sound and voice set; 1..3 grow at load.
  ControlArray<> Command2{ControlKind::Image, "Command2"};
  ControlSet<0, 1> Command1{ControlKind::Image, "Command1"};  // OK, Cancel
  // Per switch: -1 when pressed an odd number of times since the load or the last OK or
  // Cancel.
  std::array<int16_t, 4> ToggleChanged{};
};

// The player card: nine rows of a player's public record, a caption and a value each.
struct PlayerCardWindow : Form {
  static constexpr std::array<const char*, 9> kRowCaptions = {"玩家昵称", "性    别", "所 在 地",
                                                              "积    分", "信 用 度", "登录次数",
                                                              "掉线次数", "胜场次数", "败场次数"};

  PlayerCardWindow() : Form("Information") {
    PixelWindow(*this, 3300, 4950);
    BackColor = 0x808000;
    for (long row = 0; row <= 8; ++row) {
      const double top = 600 + 480 * row;
      Control& caption = Title(row);
      caption.SetContainer(this);
      PlaceFromTwips(caption, row == 0 ? 330 : 360, top);
      caption.Caption = kRowCaptions[static_cast<size_t>(row)];
      caption.AutoSize = true;
      caption.BackTransparent = true;
      caption.font = Font{"隶书", 14.25, true};
      caption.ForeColor = 0x80FFFF;
      Control& value = Inf(row);
      value.SetContainer(this);
      PlaceFromTwips(value, 1920, top, 1020, 225);
      value.ForeColor = kColorWhite;
    }
  }
  ControlSet<0, 8> Title{ControlKind::Label, "Title"};  // the rows' captions
  ControlSet<0, 8> Inf{ControlKind::Label, "Inf"};      // the rows' values
};

struct Dialogs {
  OtherExitDialog frmOtherExit;  // the game-over and notice window
  SoundSettingsWindow VosSet;    // the sound settings
  PlayerCardWindow Information;  // the player card
};

}  // namespace varlemo
