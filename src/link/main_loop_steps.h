#pragma once

namespace varlemo {

class Client;

// The link's steps of one main-loop tick, in the order the tick runs them; the table's steps
// run between them through the tick ports. Each ignores its errors statement by statement.
void SendStep(Client& client);
void ReceiveStep(Client& client);
void ConnectStep(Client& client);
void LinkCheckStep(Client& client);

}  // namespace varlemo
