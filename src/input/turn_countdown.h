#pragma once

namespace varlemo {

class Client;

// Stops the turn countdown: the full turn time is set back, the number and the clock go.
void StopTurnCountdown(Client& client);
// The turn countdown's next step comes a whole second from now.
void RestartTurnStep(Client& client);

}  // namespace varlemo
