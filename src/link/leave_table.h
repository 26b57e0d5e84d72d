#pragma once

namespace varlemo {

class Client;

// Takes the client back to the state of a fresh start after leaving a table.
void ResetSession(Client& client);

}  // namespace varlemo
