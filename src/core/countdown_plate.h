#pragma once

#include <cstdint>
#include <string>

#include "core/table_core.h"

namespace varlemo {

// Starts showing a countdown on the plate under the wild-tile panel: the seconds to count
// from, in green, with the plate and then the number brought to the front.
inline void ShowCountdownPlate(TableCore& client, int16_t seconds) {
  TableControls& ui = client.ui;
  client.state.countdown.CountdownSeconds = seconds;
  ui.Number.Caption = std::to_string(seconds);
  ui.Number.ForeColor = kColorGreen;
  ui.Number.Visible = true;
  ui.Time_Img.Visible = true;
  ui.Time_Img.BringToFront();
  ui.Number.BringToFront();
}

}  // namespace varlemo
