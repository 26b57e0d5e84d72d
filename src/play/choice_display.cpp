/*
 * Starts the chi or kong choice countdown at half the turn time and shows it in green.
 */
#include "play/choice_display.h"

#include <string>

#include "core/table_core.h"
#include "platform/int_math.h"

namespace varlemo {

void StartChoiceCountdown(TableCore& client) {
  Countdowns& c = client.state.countdown;
  // A TurnSeconds of 20, for example, gives the choice 10 seconds.
  c.CountdownSeconds = static_cast<int16_t>(IntDiv(c.TurnSeconds, 2));
  c.TurnCountdownOn = true;
  Control& number = client.ui.Number;
  number.Caption = std::to_string(c.CountdownSeconds);
  number.ForeColor = kColorGreen;
  client.ui.Time_Img.Visible = true;
  number.Visible = true;
  // Image first, then number, so the number ends above the clock picture.
  client.ui.Time_Img.BringToFront();
  number.BringToFront();
}

}  // namespace varlemo
