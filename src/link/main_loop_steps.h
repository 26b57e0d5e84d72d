#pragma once

namespace varlemo {

class Client;

// The steps of one main-loop tick, in the order the tick runs them. Each ignores its errors
// statement by statement.
void SendStep(Client& client);
void ReceiveStep(Client& client);
void ConnectStep(Client& client);
void BlinkStep(Client& client);
void TurnCountdownStep(Client& client);
void ReadyCountdownStep(Client& client);
void LinkCheckStep(Client& client);
void BubbleStep(Client& client);

}  // namespace varlemo
