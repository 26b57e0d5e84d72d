/*
 * Stops and re-times the own turn's countdown held in the table state's countdowns.
 */
#include "input/turn_countdown.h"

#include "link/client.h"

namespace varlemo {

void StopTurnCountdown(Client& client) {
  Countdowns& c = client.state.countdown;
  c.CountdownSeconds = c.TurnSeconds;
  c.TurnCountdownOn = false;
  client.ui.Number.Visible = false;
  client.ui.Time_Img.Visible = false;
}

void RestartTurnStep(Client& client) {
  // The loop's time of day in seconds, as a float.
  client.state.countdown.TurnStepTime = static_cast<float>(client.Loop().TimeOfDaySeconds());
}

}  // namespace varlemo
