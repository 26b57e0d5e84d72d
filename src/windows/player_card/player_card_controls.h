#pragma once

#include <array>

#include "platform/control_set.h"
#include "platform/controls.h"
#include "windows/window_design.h"

namespace varlemo {

// The player card Information, borderless, its controls in pixels: nine rows of a player's
// public record, a caption and a value each.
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

}  // namespace varlemo
